// SPDX-License-Identifier: MIT
#pragma once

namespace velmora::app {

// The app's name: the title of its alerts and of the suggestion mail.
inline constexpr const char* kAppName = "Velmora";

} // namespace velmora::app
