// SPDX-License-Identifier: MIT
#include "i18n/phrase_pattern.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace velmora::i18n {
namespace {

struct PatternCase {
    const char* pattern;
    const char* text;
    const char* replaced;
};

void PrintTo(const PatternCase& c, std::ostream* os) {
    *os << '"' << c.pattern << "\" in \"" << c.text << '"';
}

class PatternReplace : public ::testing::TestWithParam<PatternCase> {};

// The search goes on after the end of each match: "aa" in "aaaaa" takes bytes 0-1 and 2-3 and
// leaves the last "a". Comparing the result with the original text is a fair check of the returned
// flag, because no case matches a piece that is already "<>".
TEST_P(PatternReplace, ReplacesEveryMatchWithoutOverlap) {
    const PatternCase& c = GetParam();
    std::string text = c.text;
    const bool changed = PhrasePattern::compile(c.pattern).replaceAll(text, "<>");
    EXPECT_EQ(text, c.replaced);
    EXPECT_EQ(changed, text != c.text);
}

// With "xa-" nothing follows the repetition, so it stops at zero and only the "x" is replaced.
// With "a-b" it must grow to three to reach the first "b", and takes none for the lone "b" after
// the space.
INSTANTIATE_TEST_SUITE_P(
    Cases, PatternReplace,
    ::testing::Values(PatternCase{"Ida", "Ida y Ida", "<> y <>"},
                      PatternCase{"aa", "aaaaa", "<><>a"}, PatternCase{"ida", "Ida", "Ida"},
                      PatternCase{"a.c", "abc a\nc ac", "<> <> ac"},
                      // Lazy repetition stops as soon as the rest matches.
                      PatternCase{"xa-", "xaaa", "<>aaa"}, PatternCase{"a-b", "aaab b", "<> <>"},
                      PatternCase{".-b", "aab", "<>"},
                      // A "-" with nothing before it is an ordinary byte.
                      PatternCase{"-x", "a-x", "a<>"},
                      // A pattern that can only match nothing never applies.
                      PatternCase{"a-", "bab", "bab"}, PatternCase{"ó", "Jornadó", "Jornad<>"},
                      PatternCase{"abc", "", ""}));

// Compiled, the "." would also take the "X" of "PremX", and the "-" would repeat the 8 and never
// match the hyphen in the text.
TEST(PatternLiteral, TakesSpecialCharactersAsThemselves) {
    std::string text = "Prem. League 2018-19 / PremX League 2018-19";
    PhrasePattern::literal("Prem. League 2018-19").replaceAll(text, "<>");
    EXPECT_EQ(text, "<> / PremX League 2018-19");
}

// Only a false answer is final. "Prom Goles" passes although the pattern cannot match it, because
// the "." requires no particular byte, while "Prom Gole" fails for want of an "s".
TEST(PatternPrefilter, SkipsTextsMissingARequiredByte) {
    const auto pattern = PhrasePattern::compile("Prom. Goles");
    EXPECT_TRUE(pattern.mayOccurIn(bytesOf("Prom. Goles")));
    EXPECT_TRUE(pattern.mayOccurIn(bytesOf("Prom Goles")));
    EXPECT_FALSE(pattern.mayOccurIn(bytesOf("Prom Gole")));
    // Optional bytes are not required.
    EXPECT_TRUE(PhrasePattern::compile("half-time").mayOccurIn(bytesOf("haltime")));
}

} // namespace
} // namespace velmora::i18n
