// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

namespace velmora::standings {

// The letter of the group at 0-based `index` in feed order: "A" to "Z", then "AA", "AB", … so
// that a draw of any size keeps every group told apart.
std::string groupLetter(std::size_t index);

} // namespace velmora::standings
