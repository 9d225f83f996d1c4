// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

namespace velmora::feedgen {

// The 32 clubs of the 2018-19 draw, group A to H, each group in its order of the draw; the
// generated cup plays exactly these groups.
extern const std::array<std::array<std::string_view, 4>, 8> kCupGroups;

} // namespace velmora::feedgen
