// SPDX-License-Identifier: MIT
#include "text/split.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace velmora::text {
namespace {

using Pieces = std::vector<std::string>;

struct SplitCase {
    const char* text;
    const char* separator;
    Pieces pieces;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class Split : public ::testing::TestWithParam<SplitCase> {};

// "a," gives "a" and an empty last piece, and an empty text gives one empty piece, not an empty
// list.
TEST_P(Split, GivesEveryPieceBetweenSeparators) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(split(c.text, c.separator), c.pieces)
        << '"' << c.text << "\" at \"" << c.separator << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Split,
    ::testing::Values(SplitCase{"a,,b", ",", {"a", "", "b"}},
                      SplitCase{"no separator here", ",", {"no separator here"}},
                      SplitCase{"", ",", {""}}, SplitCase{"a,", ",", {"a", ""}},
                      SplitCase{",a", ",", {"", "a"}},
                      SplitCase{"Kane | 12 | 90'", " | ", {"Kane", "12", "90'"}},
                      // Multi-byte separators are matched whole, not byte by byte.
                      SplitCase{"a, b,c", ", ", {"a", "b,c"}},
                      // "%(" is the escaped opening parenthesis.
                      SplitCase{"Hugo Lloris (Tottenham)", "%(", {"Hugo Lloris ", "Tottenham)"}},
                      SplitCase{"100%", "%%", {"100", ""}},
                      SplitCase{"2018-12-11", "-", {"2018", "12", "11"}},
                      SplitCase{"x--y", "-", {"x", "", "y"}}));

// An empty separator matches nowhere, so the text comes back as a single piece.
TEST(Split, EmptySeparatorGivesTheWholeText) {
    EXPECT_EQ(split("abc", ""), Pieces{"abc"});
}

// An empty prefix matches every text, and a prefix longer than the text is a mismatch.
TEST(Starts, ComparesBytesFromTheBeginning) {
    EXPECT_TRUE(starts("Octavos de Final - Ida", "Octavos"));
    EXPECT_TRUE(starts("anything", ""));
    EXPECT_TRUE(starts("", ""));
    EXPECT_FALSE(starts("Octavos", "octavos"));
    EXPECT_FALSE(starts("Oct", "Octavos"));
    EXPECT_FALSE(starts("x Octavos", "Octavos"));
}

} // namespace
} // namespace velmora::text
