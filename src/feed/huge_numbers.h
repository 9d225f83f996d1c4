// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora::feed {

// The parser refuses a whole document over one number it cannot hold (an integer beyond 64
// bits, a double beyond its range). This copy of `body` writes each such number, outside
// texts, as the largest double of its sign, which every reader refuses as out of range like
// any other. Nothing when `body` holds no such number.
std::optional<std::string> withHugeNumbersCapped(std::string_view body);

} // namespace velmora::feed
