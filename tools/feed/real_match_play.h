// SPDX-License-Identifier: MIT
#pragma once

// One real match as it stands a given time after its kick-off: the real half-time, full-time and
// extra-time scores reached by then, invented scorers, changes and line-ups around them.

#include "tools/feed/people.h"
#include "tools/feed/real_matches.h"

namespace velmora::feedgen {

// Sets the status, score and timeline of `fixture` (teams, kick-off and stage set) at
// `elapsed` seconds after its kick-off. The same match and seed always play the same way, so a
// later look only adds to an earlier one.
void playRealMatch(Fixture& fixture, const RealMatch& match, const Roster& home, const Roster& away,
                   Instant elapsed, std::uint64_t seed);

// Seconds after kick-off at which a match is over: two halves with their break and stoppage,
// plus extra time where it was played.
Instant realMatchLength(const RealMatch& match);

} // namespace velmora::feedgen
