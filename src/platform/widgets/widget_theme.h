// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/color.h"

namespace velmora::platform::theme {

// The dark theme shared by the drawn widgets.
inline constexpr Color kAccentGreen{0.1f, 0.79f, 0.44f, 1};
inline constexpr Color kTrackOff{0.23f, 0.27f, 0.31f, 1};
inline constexpr Color kOutline{0.7f, 0.73f, 0.75f, 1};
inline constexpr Color kKnob{0.96f, 0.97f, 0.98f, 1};
inline constexpr Color kShadow{0, 0, 0, 0.35f};
inline constexpr Color kPlaceholder{0.2f, 0.24f, 0.28f, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

} // namespace velmora::platform::theme
