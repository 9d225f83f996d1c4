// SPDX-License-Identifier: MIT
#include "feed/huge_numbers.h"

#include <charconv>
#include <cstdint>

namespace velmora::feed {
namespace {

bool isNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// Whether the parser cannot hold `literal`; a literal that is no number at all is left to the
// parser to refuse.
bool tooLarge(std::string_view literal) {
    const char* begin = literal.data();
    const char* end = begin + literal.size();
    // With no point or exponent the literal is an integer: a negative one has to fit 64 signed
    // bits, any other 64 unsigned ones, so 18446744073709551615 passes and 18446744073709551616
    // does not.
    if (literal.find_first_of(".eE") == std::string_view::npos) {
        std::errc error{};
        if (literal.front() == '-') {
            std::int64_t n = 0;
            error = std::from_chars(begin, end, n).ec;
        } else {
            std::uint64_t n = 0;
            error = std::from_chars(begin, end, n).ec;
        }
        return error == std::errc::result_out_of_range;
    }
    double d = 0;
    return std::from_chars(begin, end, d).ec == std::errc::result_out_of_range;
}

} // namespace

std::optional<std::string> withHugeNumbersCapped(std::string_view body) {
    std::string out;
    bool changed = false;
    // Everything in `body` before this position is already in `out`, as it was or replaced.
    std::size_t copied = 0;
    for (std::size_t i = 0; i < body.size();) {
        const char c = body[i];
        if (c == '"') {
            for (++i; i < body.size() && body[i] != '"'; ++i) {
                // A backslash takes the next byte with it, so an escaped quote does not end the
                // text.
                i += body[i] == '\\';
            }
            ++i;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < body.size() && isNumberChar(body[end])) {
            ++end;
        }
        if (tooLarge(body.substr(i, end - i))) {
            out.append(body.substr(copied, i - copied));
            out.append(c == '-' ? "-1e308" : "1e308");
            copied = end;
            changed = true;
        }
        i = end;
    }
    if (!changed) {
        return std::nullopt;
    }
    out.append(body.substr(copied));
    return out;
}

} // namespace velmora::feed
