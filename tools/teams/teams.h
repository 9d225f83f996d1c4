// SPDX-License-Identifier: MIT
#pragma once

// The teams that the sample feed names: league and cup clubs, national teams and the clubs of the
// other competitions that share the cup document. The feed generator takes names and stadiums
// from here and the picture tool draws one shirt per entry in its kit colours, so both always
// agree on who exists and how each name is written.

#include <cstdint>
#include <span>
#include <string_view>

namespace velmora::teams {

struct Rgb {
    std::uint8_t r, g, b;
};

enum class Kind { LeagueClub, CupClub, NationalTeam, OtherClub };

struct Team {
    std::string_view name; // as the feed writes it, e.g. "Manchester City", "México"
    Kind kind;
    Rgb primary;              // shirt body
    Rgb secondary;            // sleeves/trim
    std::string_view stadium; // "" when unknown
    std::string_view city;
    std::string_view country; // English name of the country the team plays in
    bool inCup;               // plays the European cup (true for every CupClub, some LeagueClubs)
};

// Every team once, league clubs first (in alphabetical order), then the cup clubs of other
// countries, the national teams and the other clubs.
std::span<const Team> allTeams();

// Exact, case-sensitive match on the feed's spelling; nullptr when the name is unknown.
const Team* findTeam(std::string_view name);

} // namespace velmora::teams
