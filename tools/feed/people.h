// SPDX-License-Identifier: MIT
#pragma once

// Every team's players, by position, and the starting line-ups drawn from them.

#include "tools/feed/random.h"

#include <string>
#include <vector>

namespace velmora::feedgen {

struct Roster {
    std::string team;
    std::vector<std::string> goalkeepers;
    std::vector<std::string> defenders;
    std::vector<std::string> midfielders;
    std::vector<std::string> forwards;
    std::vector<int> shape; // players per line after the goalkeeper, e.g. {4, 2, 3, 1}
};

struct LineUp {
    std::string text; // "Keeper/D,D,D,D/M,M,M,M/F,F": four or five parts
    std::vector<std::string> outfield;
    std::vector<std::string> bench;
};

// The same team always gets the same players for a given seed.
Roster rosterFor(std::string_view team, std::uint64_t seed);
// The same, with invented players: common first names and made-up surnames.
Roster inventedRosterFor(std::string_view team, std::uint64_t seed);
using RosterSource = Roster (*)(std::string_view team, std::uint64_t seed);
LineUp startingLineUp(const Roster& roster, Random& random);

// The national team's call-up, each entry "Name (Club)".
const Roster& nationalSquad();

} // namespace velmora::feedgen
