// SPDX-License-Identifier: MIT
#pragma once

namespace velmora::platform {

// Colours as fractions of full red, green, blue and opacity, as the screens write them.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

} // namespace velmora::platform
