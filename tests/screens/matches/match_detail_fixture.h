// SPDX-License-Identifier: MIT
#pragma once

#include "feed/feed_lists.h"
#include "feed/records.h"

#include <string>

namespace velmora::testing {

// A small match list with one match per case the detail tells apart. Match indexes (1-based):
enum FixtureMatch {
    kShootOut = 1,     // league, FINISHED 1-1 on penalties, 5 kicks against 4
    kOwnGoalAndRed,    // FINISHED 2-1: own goal, penalty, red card, changes, away prefix "X-"
    kTimed,            // TIMED, no line-ups
    kPostponed,        // POSTPONED
    kTbd,              // TBD
    kGoallessNoEvents, // FINISHED 0-0 without events
    kScoreNoEvents,    // FINISHED 2-1 without events
    kLiveLineups,      // LIVE with a 4-4-2 and a 4-2-3-1
    kEmptyEvents,      // cup, FINISHED, events present but empty
    kHomeLineupOnly,   // FINISHED, a four-part home line-up and no away one
};

inline constexpr const char* kLineup442 =
    "Alisson/Alexander-Arnold,Gomez,Van Dijk,Robertson/Henderson,Wijnaldum,Milner,Keita/"
    "Salah,Mane";
inline constexpr const char* kLineup4231 =
    "De Gea/Young,Smalling,Lindelof,Shaw/Matic,Herrera/Lingard,Pogba,Martial/Rashford";

feed::Partido fixtureMatch(FixtureMatch which);
// Fills the match list with every fixture match in index order.
void fillFixture(feed::FeedLists& feed);

} // namespace velmora::testing
