// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/group.h"
#include "screens/matches/painter.h"

#include <string>

namespace velmora::matches {

// A translated notice in the match view, centred. Draws into the view's content from `top` and
// returns the bottom edge of what it drew.
double drawNotice(Painter& d, platform::Group* g, double top, const std::string& notice);

} // namespace velmora::matches
