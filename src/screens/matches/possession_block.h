// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/group.h"
#include "screens/matches/painter.h"

#include <optional>
#include <string_view>

namespace velmora::matches {

// The match view's two percentages and the two-colour bar; without readable data "-" for both
// figures and one grey bar, since any figure shown would be made up. Draws into the view's
// content from `top` and returns the bottom edge of what it drew.
double drawPossession(Painter& d, platform::Group* g, double top,
                      const std::optional<std::string_view>& posesion);

} // namespace velmora::matches
