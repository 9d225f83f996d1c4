// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/canvas.h"
#include "platform/display/node.h"

namespace velmora::platform {

// Makes a layer sized for the whole canvas (a backdrop picture, a dimming rect) cover the canvas's
// whole area instead: centred on it and zoomed evenly, so a picture is never stretched. On a screen
// up to 9:16 the whole area is the canvas and the layer is left at the canvas centre, unscaled.
void coverWholeArea(Node& layer, const Canvas& canvas);

} // namespace velmora::platform
