// SPDX-License-Identifier: MIT
#pragma once

#include "platform/platform.h"

namespace velmora::platform {

// Runs the app in a phone-shaped, resizable desktop window on the real clock until the window
// closes or the app quits. Returns the event loop's exit code.
int runWindow(Platform& platform);

} // namespace velmora::platform
