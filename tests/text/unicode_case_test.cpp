// SPDX-License-Identifier: MIT
#include "text/ascii_case.h"
#include "text/display_names.h"
#include "text/text_case.h"
#include "text/unicode_case.h"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

// A stored name (upper-cased in ASCII by the feed), the display form A the screens and the
// translator compare, and what the user reads.
struct CapitalCase {
    const char* stored;
    const char* key;
    const char* drawn;
};

TEST(UnicodeUpperCase, NamesReadInFullCapitalsWhileTheirKeysKeepTheAsciiForm) {
    const CapitalCase cases[] = {
        {"BAYERN MüNCHEN", "BAYERN MüNCHEN", "BAYERN MÜNCHEN"},
        {"FC KöLN", "FC KÖLN", "FC KÖLN"},
        {"ATLéTICO MADRID", "ATLÉTICO MADRID", "ATLÉTICO MADRID"},
        {"ESPAñA", "ESPAÑA", "ESPAÑA"},
        {"VIKTORIA PLZEň", "VIKTORIA PLZEň", "VIKTORIA PLZEŇ"},
        {"BRøNDBY", "BRØNDBY", "BRØNDBY"},
        {"GROßKROTZENBURG", "GROßKROTZENBURG", "GROSSKROTZENBURG"},
        {"AJAX", "AJAX", "AJAX"},
        {"", "", ""},
    };
    // "VIKTORIA PLZEň" shows why both steps are checked: form A leaves the "ň" in the key, and
    // only the Unicode step raises it. "ß" grows to "SS", so the drawn text can have more letters
    // than the key.
    for (const auto& c : cases) {
        const std::string key = text::replaceCharsA(c.stored);
        EXPECT_EQ(key, c.key) << c.stored;
        EXPECT_EQ(text::toUpperUnicode(key), c.drawn) << c.stored;
        EXPECT_EQ(text::toUpperAscii(c.stored), c.stored) << "the ASCII step leaves " << c.stored;
    }
}

// Form B lowers "Ø" to "ø", and the Unicode step has to undo that.
TEST(UnicodeUpperCase, FormBsSmallLettersAreCapitalisedWhenDrawn) {
    const TextCase cases[] = {{"brøndby", "BRØNDBY"},
                              {"BRØNDBY", "BRØNDBY"},
                              {"köln", "KÖLN"},
                              {"bayern münchen", "BAYERN MÜNCHEN"}};
    for (const auto& c : cases) {
        EXPECT_EQ(text::toUpperUnicode(text::replaceCharsB(c.input)), c.expected) << c.input;
    }
}

} // namespace
} // namespace velmora::testing
