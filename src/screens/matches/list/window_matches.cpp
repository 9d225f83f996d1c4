// SPDX-License-Identifier: MIT
#include "screens/matches/list/window_matches.h"

#include <algorithm>
#include <numeric>
#include <string_view>

namespace velmora::matches {
namespace {

constexpr std::size_t kNotFiled = static_cast<std::size_t>(-1);

// Two views of the lists' texts, which stand still meanwhile: the records of one download share
// one copy of each stage, so those are mostly told equal without reading them.
bool sameText(std::string_view a, std::string_view b) {
    return (a.data() == b.data() && a.size() == b.size()) || a == b;
}

// Finds the day and stage each match is filed under, remembering the last answer: the list runs
// day by day, and a day's matches mostly come a stage at a time.
class Filer {
public:
    Filer(const std::pmr::vector<feed::DiaPartidos>& days, std::size_t firstDay, std::size_t endDay,
          const DateWindow& window)
        : days_(days), firstDay_(firstDay), endDay_(endDay), window_(window) {}

    // The window day of `partido`, or kNotFiled.
    std::size_t day(const feed::Partido& partido) {
        const std::string_view fecha = partido.fecha;
        if (!looked_ || !sameText(fecha, lastFecha_)) {
            looked_ = true;
            lastFecha_ = fecha;
            foundDay_ = nextDayIs(fecha) ? foundDay_ + 1 : findDay(fecha);
        }
        return foundDay_;
    }

    // The stage of `partido` in the day `day` found for it, or kNotFiled.
    std::size_t stage(const feed::Partido& partido, std::size_t day) {
        const std::string_view fase = partido.fase;
        if (day != stageDay_ || !sameText(fase, lastFase_)) {
            stageDay_ = day;
            lastFase_ = fase;
            const auto& stages = days_[day].fase;
            const auto found = std::find_if(stages.begin(), stages.end(), [&](const auto& s) {
                return std::string_view(s.stage) == fase;
            });
            foundStage_ = found == stages.end() ? kNotFiled
                                                : static_cast<std::size_t>(found - stages.begin());
        }
        return foundStage_;
    }

private:
    // The list is sorted by kick-off, so a new date is mostly the window's next day.
    bool nextDayIs(std::string_view fecha) const {
        return foundDay_ != kNotFiled && foundDay_ + 1 < endDay_ &&
               std::string_view(days_[foundDay_ + 1].fecha) == fecha;
    }

    std::size_t findDay(std::string_view fecha) const {
        if (!window_.contains(fecha)) {
            return kNotFiled;
        }
        const auto first = days_.begin() + static_cast<std::ptrdiff_t>(firstDay_);
        const auto last = days_.begin() + static_cast<std::ptrdiff_t>(endDay_);
        const auto found = std::lower_bound(first, last, fecha, [](const auto& d, auto f) {
            return std::string_view(d.fecha) < f;
        });
        if (found == last || std::string_view(found->fecha) != fecha) {
            return kNotFiled;
        }
        return static_cast<std::size_t>(found - days_.begin());
    }

    const std::pmr::vector<feed::DiaPartidos>& days_;
    std::size_t firstDay_;
    std::size_t endDay_;
    const DateWindow& window_;
    bool looked_ = false;
    std::string_view lastFecha_;
    std::size_t foundDay_ = kNotFiled;
    std::size_t stageDay_ = kNotFiled;
    std::string_view lastFase_;
    std::size_t foundStage_ = kNotFiled;
};

} // namespace

WindowMatches::WindowMatches(const std::pmr::vector<feed::DiaPartidos>& days,
                             const std::pmr::vector<feed::Partido>& matches,
                             const DateWindow& window) {
    const auto afterFrom = std::partition_point(days.begin(), days.end(), [&](const auto& d) {
        return std::string_view(d.fecha) <= window.from;
    });
    const auto beforeTo = std::partition_point(afterFrom, days.end(), [&](const auto& d) {
        return std::string_view(d.fecha) < window.to;
    });
    firstDay_ = static_cast<std::size_t>(afterFrom - days.begin());
    lastDay_ = static_cast<std::size_t>(beforeTo - days.begin());

    stageBase_.reserve(lastDay_ - firstDay_ + 1);
    stageBase_.push_back(0);
    for (std::size_t d = firstDay_; d < lastDay_; ++d) {
        stageBase_.push_back(stageBase_.back() + days[d].fase.size());
    }

    // Each filed match's stage among the window's, then a counting sort by it, which keeps list
    // order within a stage.
    struct Filed {
        std::size_t stage;
        std::size_t position;
    };
    std::vector<Filed> filed;
    filed.reserve(matches.size());
    start_.assign(stageBase_.back() + 1, 0);
    Filer filer(days, firstDay_, lastDay_, window);
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const std::size_t day = filer.day(matches[i]);
        if (day == kNotFiled) {
            continue;
        }
        const std::size_t stage = filer.stage(matches[i], day);
        if (stage == kNotFiled) {
            continue;
        }
        const std::size_t at = stageBase_[day - firstDay_] + stage;
        filed.push_back({at, i});
        ++start_[at + 1];
    }
    std::partial_sum(start_.begin(), start_.end(), start_.begin());
    order_.resize(filed.size());
    std::vector<std::size_t> next(start_.begin(), start_.end() - 1);
    for (const Filed& f : filed) {
        order_[next[f.stage]++] = f.position;
    }
}

std::span<const std::size_t> WindowMatches::of(std::size_t day, std::size_t stage) const {
    const std::size_t at = stageBase_[day - firstDay_] + stage;
    return {order_.data() + start_[at], start_[at + 1] - start_[at]};
}

} // namespace velmora::matches
