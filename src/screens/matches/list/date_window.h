// SPDX-License-Identifier: MIT
#pragma once

#include "platform/device/device.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora::matches {

// The local calendar date of an instant, YYYY-MM-DD.
std::string localDate(const platform::Device& device, std::int64_t epochSeconds);

// The days the match list draws: those whose `fecha` lies strictly between `from` and `to`,
// compared as texts.
struct DateWindow {
    std::string from;
    std::string to;

    bool contains(std::string_view fecha) const { return fecha > from && fecha < to; }
};

// The near window (13 days back to 33 ahead) or, once the user asked for more, the wide one
// (181 days each way), around `now`.
DateWindow dateWindow(const platform::Device& device, std::int64_t now, bool wide);

} // namespace velmora::matches
