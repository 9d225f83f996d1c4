// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora::text {

// `string.split`: the pieces between occurrences of the separator, always at least one (an
// empty text gives one empty piece; adjacent separators give an empty piece between them). In
// the separator a "%" escapes the character after it, so "%(" splits at "(".
std::vector<std::string> split(std::string_view text, std::string_view separator);

// `string.starts`: whether the text begins with the prefix, byte for byte.
bool starts(std::string_view text, std::string_view prefix);

} // namespace velmora::text
