// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace velmora::text {

// The number written by the `count` characters of `text` from `at`, which must all be decimal
// digits: the fixed-width fields of the feed's date and time texts. Nothing when the text is too
// short or any of them is not a digit. Every kick-off of a download is read through here, so it
// stays where the compiler can see it.
inline std::optional<int> fixedDigits(std::string_view text, std::size_t at, std::size_t count) {
    if (text.size() < at + count) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text.substr(at, count)) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace velmora::text
