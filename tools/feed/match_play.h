// SPDX-License-Identifier: MIT
#pragma once

// Plays one match far enough for its state: the score, the timeline of events, possession and
// line-ups as the feed writes them.

#include "tools/feed/people.h"
#include "tools/feed/season.h"

namespace velmora::feedgen {

struct PlayState {
    enum class Phase { NotStarted, InPlay, Finished };
    Phase phase = Phase::NotStarted;
    int minute = 0;            // match minute reached, for a match in play
    bool levelAfter90 = false; // extra time and shoot-outs need a draw
    bool shootout = false;     // a finished match decided on penalties gets its kick list
};

// Strength between 0 and 1 that tilts results towards the big clubs.
double strengthOf(std::string_view team);

void playMatch(Fixture& fixture, const Roster& home, const Roster& away, const PlayState& state,
               Random& random);

} // namespace velmora::feedgen
