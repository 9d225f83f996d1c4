// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/display.h"
#include "platform/input/input.h"

#include <QPointF>
#include <functional>
#include <string>

namespace velmora::platform {

// The surface of the dialogs drawn on the canvas (alerts, share sheet).
inline constexpr Color kDialogPanel{0.15f, 0.2f, 0.25f, 1};

struct DialogButton {
    QPointF centre;
    double width = 0;
    double height = 0;
    std::string label;
    Color labelColour;
    std::function<void()> onPress;
};

// A row button of a dialog, with a divider along its top edge. It keeps the touch it began, looks
// pressed while the finger stays over it and acts only when the finger is lifted there, so
// sliding off and letting go elsewhere presses nothing.
void addDialogButton(Display& display, Input& input, Group& parent, DialogButton button);

} // namespace velmora::platform
