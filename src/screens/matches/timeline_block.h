// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"
#include "platform/display/group.h"
#include "screens/matches/painter.h"

namespace velmora::matches {

// The match view's events: one slot per readable event in array order, home left and away
// right of the centre line. Draws into the view's content from `top` and returns the bottom
// edge of what it drew.
double drawTimeline(Painter& d, platform::Group* g, double top, const feed::EventList& eventos);

} // namespace velmora::matches
