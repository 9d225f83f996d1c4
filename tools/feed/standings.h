// SPDX-License-Identifier: MIT
#pragma once

#include "tools/feed/season.h"

#include <span>

namespace velmora::feedgen {

// True once the match has a final score that counts for the table.
bool countsForTable(const Fixture& fixture);

// One table over `teams` from the finished fixtures among `fixtures`, in ranking order: points,
// goal difference, goals scored, then name. `statedDifference` equals the real difference.
std::vector<StandingRow> tableOf(std::span<const std::string> teams,
                                 std::span<const Fixture> fixtures);

// The same table ranked as the cup ranks a group: clubs level on points are ordered by the
// matches between them (points, goal difference, goals, away goals), then by goal difference
// and goals over all matches.
std::vector<StandingRow> groupTableOf(std::span<const std::string> teams,
                                      std::span<const Fixture> fixtures);

} // namespace velmora::feedgen
