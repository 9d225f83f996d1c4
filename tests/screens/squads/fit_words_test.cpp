// SPDX-License-Identifier: MIT
#include "screens/matches/list_parts.h"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

using platform::TextAlign;
using platform::TextNode;
using platform::TextStyle;

double oneLineWidth(const std::string& text, TextStyle style) {
    // Without a wrap width the text stays on one line, so the result is its full width. The style
    // is a copy, and the caller's keeps its wrap width.
    style.wrapWidth = 0;
    return TextNode(text, style).width();
}

TEST(FitWords, NamesWhoseWordsFitKeepTheirSize) {
    const TextStyle style{"Helvetica", 17, 135, TextAlign::Left, {1, 1, 1, 1}};
    for (const std::string name : {"LIVERPOOL", "MANCHESTER UNITED", "WEST HAM UNITED", ""}) {
        EXPECT_DOUBLE_EQ(screens::fitWords(name, style, 12).size, 17) << name;
    }
}

TEST(FitWords, AWordWiderThanTheBoxShrinksTheTextUntilItFits) {
    const TextStyle style{"Helvetica", 17, 135, TextAlign::Left, {1, 1, 1, 1}};
    ASSERT_GT(oneLineWidth("WOLVERHAMPTON", style), 135);
    const TextStyle fitted = screens::fitWords("WOLVERHAMPTON", style, 12);
    EXPECT_LT(fitted.size, 17);
    EXPECT_LE(oneLineWidth("WOLVERHAMPTON", fitted), 135);
    // One size larger would not have fitted: it shrinks no more than it must.
    TextStyle larger = fitted;
    larger.size += 1;
    EXPECT_GT(oneLineWidth("WOLVERHAMPTON", larger), 135);
}

TEST(FitWords, NeverBelowTheSmallestSize) {
    const TextStyle style{"Helvetica", 17, 40, TextAlign::Left, {1, 1, 1, 1}};
    // The smallest size wins over fitting: the word is still wider than 40 at size 12.
    EXPECT_DOUBLE_EQ(screens::fitWords("HUDDERSFIELD", style, 12).size, 12);
}

} // namespace
} // namespace velmora::testing
