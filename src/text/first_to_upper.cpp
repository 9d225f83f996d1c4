// SPDX-License-Identifier: MIT
#include "text/first_to_upper.h"

#include "text/ascii_case.h"

#include <algorithm>

namespace velmora::text {

std::string firstToUpperFirstLetter(std::string_view text) {
    std::string result(text);
    const auto letter = std::find_if(result.begin(), result.end(),
                                     [](char c) { return isLowerAscii(c) || isUpperAscii(c); });
    // Text with no ASCII letter, such as "12" or an empty one, comes back unchanged.
    if (letter != result.end()) {
        *letter = upperAscii(*letter);
    }
    return result;
}

std::string firstToUpperLeadingLetter(std::string_view text) {
    std::string result(text);
    if (!result.empty()) {
        result.front() = upperAscii(result.front());
    }
    return result;
}

} // namespace velmora::text
