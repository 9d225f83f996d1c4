// SPDX-License-Identifier: MIT
#pragma once

// The match row's message band, "images/partido_message.png": the pictures tool draws the pill
// into it and the match row keeps the pill clear of the team names, so both read its place here.
// Picture units, from the picture's top-left corner.
namespace velmora::style {

struct BandArea {
    double left, top, width, height;
};

inline constexpr double kMessageBandWidth = 320;
inline constexpr double kMessageBandHeight = 84;
// Only the lower part is filled, behind the message line: the result above stays readable.
inline constexpr BandArea kMessagePill{6, 56, 308, 27};

} // namespace velmora::style
