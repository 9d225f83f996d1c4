// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"
#include "screens/matches/list/date_window.h"

#include <cstddef>
#include <memory_resource>
#include <span>
#include <vector>

namespace velmora::matches {

// The matches of the days in a date window, filed under their day and stage of the feed's day
// list: each stage's in list order. The day list is sorted by date, so the window's days are
// found by halving it; the match list need not be, since a quiet refresh moves a match to its
// new day in place. A match whose day or stage the day list lacks is not filed.
class WindowMatches {
public:
    WindowMatches(const std::pmr::vector<feed::DiaPartidos>& days,
                  const std::pmr::vector<feed::Partido>& matches, const DateWindow& window);

    // The window's days, as [firstDay, lastDay) of the day list.
    std::size_t firstDay() const { return firstDay_; }
    std::size_t lastDay() const { return lastDay_; }
    // How many matches were filed in all, and how many stages the window's days have.
    std::size_t size() const { return order_.size(); }
    std::size_t stages() const { return stageBase_.back(); }
    // The places in the match list of the matches of stage `stage` of day `day`, which lies in
    // the window.
    std::span<const std::size_t> of(std::size_t day, std::size_t stage) const;

private:
    std::size_t firstDay_ = 0;
    std::size_t lastDay_ = 0;
    // Where each window day's stages start among all the window's stages, and one past the last.
    std::vector<std::size_t> stageBase_;
    // Where each of those stages' matches start in `order_`, and one past the last.
    std::vector<std::size_t> start_;
    std::vector<std::size_t> order_;
};

} // namespace velmora::matches
