#pragma once

#include "tools/feed/season.h"

#include <span>

namespace velmora::feedgen {

// About twenty scorers ranked by goals, with assists, minutes and shots that fit the goals.
// The list always ends with a player still without a goal and one without a shot.
std::vector<Scorer> scorersOf(std::span<const Fixture> fixtures, std::uint64_t seed);

// The club name as scorer tables often print it: some clubs with " FC" after the name.
std::string scorerClubName(std::string_view team);

} // namespace velmora::feedgen
