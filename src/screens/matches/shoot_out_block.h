// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"
#include "platform/display/group.h"
#include "screens/matches/painter.h"

namespace velmora::matches {

// The match view's shoot-out rows, then the band with "Match events". Draws into the view's
// content from `top` and returns the bottom edge of what it drew.
double drawShootOut(Painter& d, platform::Group* g, double top, const feed::Penalties& penalties);

} // namespace velmora::matches
