// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace velmora::text {

// Case conversion that touches the letters A-Z and a-z only. Every other byte, and so every
// accented letter of a UTF-8 text, passes unchanged: the names shown and the image files named
// depend on exactly that.
std::string toUpperAscii(std::string_view text);
std::string toLowerAscii(std::string_view text);

constexpr bool isLowerAscii(char c) {
    return c >= 'a' && c <= 'z';
}
constexpr bool isUpperAscii(char c) {
    return c >= 'A' && c <= 'Z';
}
constexpr char upperAscii(char c) {
    return isLowerAscii(c) ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char lowerAscii(char c) {
    return isUpperAscii(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace velmora::text
