// SPDX-License-Identifier: MIT
#pragma once

#include "screens/matches/painter.h"

#include <optional>
#include <string>

namespace velmora::matches {

// Where the pitch lies in the line-up view's content. The names keep inside the part of it
// that is on screen, from `left` to `right`.
struct Pitch {
    double top = 0;
    double width = 0;
    double left = 0;
    double right = 0;
};

// Draws one team's formation into `group`: the formation text, the goalkeeper and the outfield
// lines by the position tables, each player in the team's shirt with the name under it, fitted
// to the room between its neighbours. A line-up that cannot be drawn gets the notice instead.
// Returns whether it could be drawn.
bool drawFormation(Painter& d, platform::Group* group,
                   const std::optional<std::string_view>& caption, const std::string& equipo,
                   bool local, const Pitch& pitch);

// The notice shown where a line-up is missing, `y` being its centre.
void noLineupNotice(Painter& d, platform::Group* group, double y);

} // namespace velmora::matches
