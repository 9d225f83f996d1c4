/*
 * Builds a number digit by digit from a fixed-width field, so "45" goes from 4 to 4 * 10 + 5.
 */
#include "text/fixed_digits.h"

namespace velmora::text {

std::optional<int> fixedDigits(std::string_view text, std::size_t at, std::size_t count) {
    // Without this, substr would quietly shorten a field that runs past the end.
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
