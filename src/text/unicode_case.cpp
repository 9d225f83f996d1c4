#include "text/unicode_case.h"

#include <cstdint>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace velmora::text {

std::string toUpperUnicode(std::string_view text) {
    // The root locale: a team's name is capitalised alike whatever language the app speaks.
    icu::UnicodeString wide = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    std::string result;
    wide.toUpper(icu::Locale::getRoot()).toUTF8String(result);
    return result;
}

} // namespace velmora::text
