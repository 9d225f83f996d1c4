// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::feed {

// One knock-out tie as the cup fixtures tell it: the team that was at home in the first leg
// comes first.
struct BracketTie {
    std::string first;
    std::string second;
    // Where the legs sit in the match list, in kick-off order; none when not drawn yet.
    std::vector<std::size_t> legs;
    // Goals over every leg, once a leg has a score.
    std::optional<int> firstGoals;
    std::optional<int> secondGoals;
    // 1 when `first` goes through, 2 when `second` does, 0 while undecided.
    int winner = 0;
    bool onAwayGoals = false;
};

struct BracketRound {
    // The stage's name as the feed writes it ("Octavos de Final", …, "Final").
    std::string name;
    // Always the round's full number of ties; a tie not drawn yet has no teams.
    std::vector<BracketTie> ties;
};

// The cup's knock-out rounds in play order, round of 16 to final.
inline constexpr std::array<std::string_view, 4> kKnockoutRounds{
    "Octavos de Final", "Cuartos de Final", "Semifinales", "Final"};

// The bracket drawn from the cup fixtures (those whose stage names `cup`). A tie of a later
// round sits where the ties its teams came from lead, so the tree reads across; a round not
// drawn yet keeps its places empty.
std::vector<BracketRound> knockoutBracket(std::span<const Partido> matches, std::string_view cup);

} // namespace velmora::feed
