// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"
#include "store/follow_tables.h"

#include <string>
#include <vector>

namespace velmora::feed {

enum class AlertKind { KickOff, Goal, GoalDisallowed, RedCard, FullTime };

// One event of a followed team's match worth telling the user about, with the score it left.
struct MatchAlert {
    AlertKind kind = AlertKind::Goal;
    int home = 0;
    int away = 0;
    // The minute the feed gave the event ("23"), empty when it gave none.
    std::string minute;
};

// What identifies a fixture across downloads: both teams and the stage.
std::string matchKey(const Partido& partido);

// The parts of a match the alerts compare, as the store keeps them.
store::SeenMatch seenNow(const Partido& partido);

// What the alerts hold of a match after a look at `now`: its parts, except that a finished match
// stays finished and a score does not drop outside play, so that a stale or muddled copy of a
// document neither alerts nor sets what the next copy is compared with back.
store::SeenMatch seenAfter(const store::SeenMatch& seen, const Partido& now);

// What happened between what was last seen of a match and the record now, in the order a
// viewer would have seen it: the kick-off, each goal one by one (home goals first when one
// refresh brings goals on both sides, since the feed does not order them), a goal taken back
// when a score falls in play, each new red card, and the end; nothing that goes back.
std::vector<MatchAlert> alertsSince(const store::SeenMatch& seen, const Partido& now);

} // namespace velmora::feed
