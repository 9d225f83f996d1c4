// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/display.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"

namespace velmora::platform {

// What every widget works with: the display it draws into, the clock its animations run on and
// the touch input it takes focus from. All three outlive the widgets made with them.
struct WidgetContext {
    Display& display;
    Runtime& runtime;
    Input& input;
};

} // namespace velmora::platform
