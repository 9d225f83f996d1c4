// SPDX-License-Identifier: MIT
#pragma once

#include "tools/feed/fixture_setup.h"

namespace velmora::feedgen {

inline constexpr std::string_view kCupLabel = "Champions League";

struct CupSeason {
    std::vector<Fixture> fixtures; // group stage, then each knock-out round once it is drawn
    std::vector<std::vector<StandingRow>> groups;
    std::vector<Tie> bracket;
};

// The 32 clubs of the 2018-19 draw in eight groups of four, six matchdays, then two-legged
// rounds of 16, quarter-finals and semi-finals and a one-match final. A knock-out round appears
// once the round before it is over, as a real feed publishes it.
CupSeason cupSeason(Instant now, Rosters& rosters, Random& random);

// A few fixtures of another competition that share the cup document.
std::vector<Fixture> otherCompetitionFixtures(Instant now, Rosters& rosters, Random& random);

} // namespace velmora::feedgen
