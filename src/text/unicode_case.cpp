// SPDX-License-Identifier: MIT
#include "text/unicode_case.h"

#include "text/ascii_case.h"

#include <algorithm>
#include <cstdint>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace velmora::text {

std::string toUpperUnicode(std::string_view text) {
    // Most names are plain ASCII, which needs no round trip through UTF-16.
    if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return toUpperAscii(text);
    }
    // The root locale: a team's name is capitalised alike whatever language the app speaks.
    icu::UnicodeString wide = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    std::string result;
    wide.toUpper(icu::Locale::getRoot()).toUTF8String(result);
    return result;
}

} // namespace velmora::text
