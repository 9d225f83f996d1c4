// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"
#include "platform/display/group.h"
#include "screens/matches/painter.h"

#include <string>

namespace velmora::matches {

// The match view's information band and its lines: channel (Spanish only), date, time,
// stadium. Draws into the view's content from `top` and returns the bottom edge of what it drew.
double drawInformation(Painter& d, platform::Group* g, double top, const feed::Partido& partido,
                       const std::string& estadio, const std::string& language);

} // namespace velmora::matches
