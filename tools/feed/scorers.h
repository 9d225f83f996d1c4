// SPDX-License-Identifier: MIT
#pragma once

#include "tools/feed/people.h"
#include "tools/feed/season.h"

#include <span>

namespace velmora::feedgen {

// About twenty scorers ranked by goals, with assists, minutes and shots that fit the goals.
// The list always ends with a player still without a goal and one without a shot.
// The two closing players come from the first fixture's home team as `source` makes it.
std::vector<Scorer> scorersOf(std::span<const Fixture> fixtures, std::uint64_t seed,
                              RosterSource source = rosterFor);

// The club name as scorer tables often print it: some clubs with " FC" after the name.
std::string scorerClubName(std::string_view team);

} // namespace velmora::feedgen
