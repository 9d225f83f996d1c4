#include "feed/calendar.h"

#include "feed/local_time.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <string_view>
#include <utility>

namespace velmora::feed {
namespace {

std::uint64_t stageHash(std::string_view fecha, std::string_view stage) {
    const std::uint64_t day = std::hash<std::string_view>{}(fecha);
    const std::uint64_t text = std::hash<std::string_view>{}(stage);
    return day ^ (text + 0x9e3779b97f4a7c15ULL + (day << 6) + (day >> 2));
}

// A record's `fecha` and `hora` as one number (YYYYMMDDHHMMSS), whose order is their text
// order; nothing when either is not in the fixed-width form the decoder writes.
std::optional<std::uint64_t> kickoffKey(const Partido& partido) {
    const auto f = readDateAndTime(partido.fecha, partido.hora);
    if (!f) {
        return std::nullopt;
    }
    std::uint64_t key = 0;
    for (const int field : {f->year, f->month, f->day, f->hour, f->minute, f->second}) {
        key = key * 100 + static_cast<std::uint64_t>(field);
    }
    return key;
}

// Each record's kick-off key paired with its place, or nothing when some record's texts are
// not in the fixed-width form. The place breaks ties, so pair order is the stable order.
std::optional<std::vector<std::pair<std::uint64_t, std::size_t>>>
keyedPlaces(const std::vector<Partido>& partidos) {
    std::vector<std::pair<std::uint64_t, std::size_t>> keyed;
    keyed.reserve(partidos.size());
    for (std::size_t i = 0; i < partidos.size(); ++i) {
        const auto key = kickoffKey(partidos[i]);
        if (!key) {
            return std::nullopt;
        }
        keyed.emplace_back(*key, i);
    }
    return keyed;
}

} // namespace

bool kicksOffBefore(const Partido& a, const Partido& b) {
    if (a.fecha != b.fecha) {
        return a.fecha < b.fecha;
    }
    return a.hora < b.hora;
}

Calendar::Calendar(FeedLists& lists, DateTexts& texts)
    : dias_(lists.retornarPartidos().cat_fecha), partidos_(lists.retornarPartidos().partido),
      texts_(texts), firstNew_(partidos_.size()) {
    for (std::size_t i = 0; i < dias_.size(); ++i) {
        dayIndex_.emplace(dias_[i].fecha, i);
        for (std::size_t j = 0; j < dias_[i].fase.size(); ++j) {
            stageIndex_.emplace(stageHash(dias_[i].fecha, dias_[i].fase[j].stage), j);
        }
    }
}

void Calendar::place(const std::tm& local) {
    const Partido& partido = partidos_.back();
    // A document lists a stage's matches together, so most records share the last one's day
    // and stage and need no lookup.
    if (lastDay_ < dias_.size() && dias_[lastDay_].fecha == partido.fecha) {
        const auto& fases = dias_[lastDay_].fase;
        if (!fases.empty() && fases.back().stage == partido.fase) {
            return;
        }
    } else {
        lastDay_ = dayFor(partido, local);
    }
    fileStage(lastDay_, partido.fase);
}

std::size_t Calendar::dayFor(const Partido& partido, const std::tm& local) {
    const auto [day, added] = dayIndex_.try_emplace(partido.fecha, dias_.size());
    if (added) {
        dias_.push_back({partido.fecha, texts_.fechaFormato(local), {}});
    }
    return day->second;
}

void Calendar::fileStage(std::size_t day, const std::string& stage) {
    auto& fases = dias_[day].fase;
    const std::uint64_t hash = stageHash(dias_[day].fecha, stage);
    const auto [first, last] = stageIndex_.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        if (it->second < fases.size() && fases[it->second].stage == stage) {
            return;
        }
    }
    stageIndex_.emplace(hash, fases.size());
    fases.push_back({stage});
}

void Calendar::sort() {
    // Records are large, so the order is worked out on their places and each record then moves
    // once.
    const std::size_t count = partidos_.size();
    std::vector<std::size_t> order(count);
    const auto firstNew = static_cast<std::ptrdiff_t>(firstNew_);
    // Comparing texts dominated the sort, so each record's texts become one number first.
    if (auto keyed = keyedPlaces(partidos_)) {
        std::sort(keyed->begin() + firstNew, keyed->end());
        std::inplace_merge(keyed->begin(), keyed->begin() + firstNew, keyed->end());
        std::transform(keyed->begin(), keyed->end(), order.begin(),
                       [](const auto& entry) { return entry.second; });
    } else {
        std::iota(order.begin(), order.end(), std::size_t{0});
        const auto before = [this](std::size_t a, std::size_t b) {
            return kicksOffBefore(partidos_[a], partidos_[b]);
        };
        std::stable_sort(order.begin() + firstNew, order.end(), before);
        std::inplace_merge(order.begin(), order.begin() + firstNew, order.end(), before);
    }
    // Follows each cycle of the permutation, so no record is copied and no second list is
    // allocated.
    for (std::size_t start = 0; start < count; ++start) {
        if (order[start] == start) {
            continue;
        }
        Partido held = std::move(partidos_[start]);
        std::size_t at = start;
        while (order[at] != start) {
            partidos_[at] = std::move(partidos_[order[at]]);
            const std::size_t next = order[at];
            order[at] = at;
            at = next;
        }
        partidos_[at] = std::move(held);
        order[at] = at;
    }
    firstNew_ = count;
    std::sort(dias_.begin(), dias_.end(),
              [](const DiaPartidos& a, const DiaPartidos& b) { return a.fecha < b.fecha; });
    for (std::size_t i = 0; i < dias_.size(); ++i) {
        dayIndex_[dias_[i].fecha] = i;
    }
}

} // namespace velmora::feed
