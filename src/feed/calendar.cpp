// SPDX-License-Identifier: MIT
#include "feed/calendar.h"

#include "feed/short_text_hash.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string_view>
#include <utility>

namespace velmora::feed {
namespace {

std::uint64_t stageHash(std::string_view fecha, std::string_view stage) {
    const std::uint64_t day = shortTextHash(fecha);
    const std::uint64_t text = shortTextHash(stage);
    return day ^ (text + 0x9e3779b97f4a7c15ULL + (day << 6) + (day >> 2));
}

// Each record's kick-off instant paired with its place, or nothing when some record has none.
// The place breaks ties, so pair order is the stable order.
std::optional<std::vector<std::pair<std::int64_t, std::size_t>>>
instantPlaces(const std::pmr::vector<Partido>& matches) {
    std::vector<std::pair<std::int64_t, std::size_t>> keyed;
    keyed.reserve(matches.size());
    for (std::size_t i = 0; i < matches.size(); ++i) {
        if (!matches[i].kickoffUtc) {
            return std::nullopt;
        }
        keyed.emplace_back(*matches[i].kickoffUtc, i);
    }
    return keyed;
}

// Text order of the fixed-width local texts is time order, but for the hour a clock change
// repeats.
bool textsBefore(const Partido& a, const Partido& b) {
    if (a.fecha != b.fecha) {
        return a.fecha < b.fecha;
    }
    return a.hora < b.hora;
}

// How many records along a cycle of the sort's permutation are fetched before they are moved.
constexpr int kFetchAhead = 8;

// Asks for a record's cache lines ahead of its move.
void fetch(const Partido& partido) {
    const auto* bytes = reinterpret_cast<const char*>(&partido);
    constexpr std::size_t kLine = 64;
    for (std::size_t at = 0; at < sizeof(Partido); at += kLine) {
        __builtin_prefetch(bytes + at, 1);
    }
}

} // namespace

Calendar::Calendar(FeedLists& lists, DateTexts& texts)
    : days_(lists.retornarPartidos().cat_fecha), matches_(lists.retornarPartidos().partido),
      texts_(texts), firstNew_(matches_.size()) {
    for (std::size_t i = 0; i < days_.size(); ++i) {
        dayIndex_.emplace(std::string(days_[i].fecha), i);
        for (std::size_t j = 0; j < days_[i].fase.size(); ++j) {
            stageIndex_.emplace(stageHash(days_[i].fecha, days_[i].fase[j].stage), j);
        }
    }
}

void Calendar::place(const std::tm& local) {
    const Partido& partido = matches_.back();
    // A document lists a stage's matches together, so most records share the last one's day
    // and stage and need no lookup; a round that goes back and forth between its days finds
    // its stage last on each of them.
    if (lastDay_ >= days_.size() || !sameShortText(days_[lastDay_].fecha, partido.fecha)) {
        lastDay_ = dayFor(partido, local);
    }
    const auto& stages = days_[lastDay_].fase;
    if (!stages.empty() && sameShortText(stages.back().stage, partido.fase)) {
        return;
    }
    fileStage(lastDay_, partido.fase);
}

std::size_t Calendar::dayFor(const Partido& partido, const std::tm& local) {
    if (const auto day = dayIndex_.find(partido.fecha.view()); day != dayIndex_.end()) {
        return day->second;
    }
    dayIndex_.emplace(partido.fecha, days_.size());
    days_.emplace_back(partido.fecha, texts_.formattedDate(local));
    return days_.size() - 1;
}

void Calendar::fileStage(std::size_t day, std::string_view stage) {
    auto& stages = days_[day].fase;
    const std::uint64_t hash = stageHash(days_[day].fecha, stage);
    const auto [first, last] = stageIndex_.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        if (it->second < stages.size() && stages[it->second].stage == stage) {
            return;
        }
    }
    stageIndex_.emplace(hash, stages.size());
    stages.emplace_back(stage);
}

bool Calendar::inInstantOrder() const {
    std::int64_t previous = 0;
    for (std::size_t i = 0; i < matches_.size(); ++i) {
        const auto& instant = matches_[i].kickoffUtc;
        if (!instant || (i >= firstNew_ && i > 0 && *instant < previous)) {
            return false;
        }
        previous = *instant;
    }
    return true;
}

void Calendar::sort() {
    // A document that lists its matches in kick-off order, after the lists of earlier ones,
    // needs no place worked out and moves no record.
    if (!inInstantOrder()) {
        sortMatches();
    }
    firstNew_ = matches_.size();
    const auto dayBefore = [](const DiaPartidos& a, const DiaPartidos& b) {
        return a.fecha < b.fecha;
    };
    // A document in time order adds its days in order, and then no day moves.
    if (std::is_sorted(days_.begin(), days_.end(), dayBefore)) {
        return;
    }
    std::sort(days_.begin(), days_.end(), dayBefore);
    for (std::size_t i = 0; i < days_.size(); ++i) {
        dayIndex_.find(std::string_view(days_[i].fecha))->second = i;
    }
}

void Calendar::sortMatches() {
    // Records are large, so the order is worked out on their places and each record then moves
    // once.
    const std::size_t count = matches_.size();
    std::vector<std::size_t> order(count);
    const auto firstNew = static_cast<std::ptrdiff_t>(firstNew_);
    if (auto keyed = instantPlaces(matches_)) {
        // A document mostly lists its matches in time order, and after the lists of earlier
        // ones, so each step is often found done.
        const auto newBegin = keyed->begin() + firstNew;
        if (!std::is_sorted(newBegin, keyed->end())) {
            std::sort(newBegin, keyed->end());
        }
        if (newBegin != keyed->begin() && newBegin != keyed->end() && *newBegin < *(newBegin - 1)) {
            std::inplace_merge(keyed->begin(), newBegin, keyed->end());
        }
        std::transform(keyed->begin(), keyed->end(), order.begin(),
                       [](const auto& entry) { return entry.second; });
    } else {
        // Instants and texts cannot be mixed in one order, so the whole list goes by its texts,
        // its earlier part too, which a sort by instant may have left out of text order.
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
            return textsBefore(matches_[a], matches_[b]);
        });
    }
    // Follows each cycle of the permutation, so no record is copied and no second list is
    // allocated. A document that repeats its dates (one season after another) puts the records
    // of one instant far apart, so each step would wait on memory for the record it takes: the
    // records a few steps further along the cycle are fetched while the step moves its own.
    for (std::size_t start = 0; start < count; ++start) {
        if (order[start] == start) {
            continue;
        }
        Partido held = std::move(matches_[start]);
        std::size_t at = start;
        std::size_t ahead = start;
        for (int step = 0; step < kFetchAhead && order[ahead] != start; ++step) {
            ahead = order[ahead];
            fetch(matches_[ahead]);
        }
        while (order[at] != start) {
            if (order[ahead] != start) {
                ahead = order[ahead];
                fetch(matches_[ahead]);
            }
            matches_[at] = std::move(matches_[order[at]]);
            const std::size_t next = order[at];
            order[at] = at;
            at = next;
        }
        matches_[at] = std::move(held);
        order[at] = at;
    }
}

} // namespace velmora::feed
