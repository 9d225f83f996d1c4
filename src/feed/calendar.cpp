#include "feed/calendar.h"

#include <algorithm>
#include <numeric>

namespace velmora::feed {
namespace {

std::string stageKey(const std::string& fecha, const std::string& stage) {
    std::string key;
    key.reserve(fecha.size() + 1 + stage.size());
    key.append(fecha).append(1, '\n').append(stage);
    return key;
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
        for (const FaseDia& fase : dias_[i].fase) {
            stages_.insert(stageKey(dias_[i].fecha, fase.stage));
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
        auto day = dayIndex_.find(partido.fecha);
        if (day == dayIndex_.end()) {
            day = dayIndex_.emplace(partido.fecha, dias_.size()).first;
            dias_.push_back({partido.fecha, texts_.fechaFormato(local), {}});
        }
        lastDay_ = day->second;
    }
    if (stages_.insert(stageKey(partido.fecha, partido.fase)).second) {
        dias_[lastDay_].fase.push_back({partido.fase});
    }
}

void Calendar::sort() {
    // Records are large, so the order is worked out on their positions and each record then
    // moves once.
    const std::size_t count = partidos_.size();
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto before = [this](std::size_t a, std::size_t b) {
        return kicksOffBefore(partidos_[a], partidos_[b]);
    };
    const auto middle = order.begin() + static_cast<std::ptrdiff_t>(firstNew_);
    std::stable_sort(middle, order.end(), before);
    std::inplace_merge(order.begin(), middle, order.end(), before);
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
