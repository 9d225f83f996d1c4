// SPDX-License-Identifier: MIT
#include "text/display_names.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace velmora::text {
namespace {

struct DisplayCase {
    const char* name;
    const char* formA;
    const char* formB;
    const char* formC;
    const char* formD;
};

void PrintTo(const DisplayCase& c, std::ostream* os) {
    *os << '"' << c.name << '"';
}

class DisplayForms : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayForms, EachFormTouchesItsOwnLetters) {
    const DisplayCase& c = GetParam();
    EXPECT_EQ(replaceCharsA(c.name), c.formA) << c.name;
    EXPECT_EQ(replaceCharsB(c.name), c.formB) << c.name;
    EXPECT_EQ(replaceCharsC(c.name), c.formC) << c.name;
    EXPECT_EQ(replaceCharsD(c.name), c.formD) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Names, DisplayForms,
    ::testing::Values(
        // A stored name keeps the feed's lower-case accent; the display forms raise it.
        DisplayCase{"MéXICO", "MÉXICO", "MÉXICO", "MÉXICO", "MÉXICO"},
        // Small o with stroke: only A and D raise it; upper-casing never touches it.
        DisplayCase{"bodø/glimt", "BODØ/GLIMT", "BODø/GLIMT", "bodø/glimt", "bodØ/glimt"},
        // Capital O with stroke: B and C lower it on purpose.
        DisplayCase{"BODØ", "BODØ", "BODø", "BODø", "BODØ"},
        DisplayCase{"köln", "KÖLN", "KöLN", "köln", "kÖln"},
        // "ș"/"Ș": A raises it, B and C turn it into a plain s (then B upper-cases it).
        DisplayCase{"Ștefan ș", "ȘTEFAN Ș", "STEFAN S", "stefan s", "Ștefan Ș"},
        DisplayCase{"españa", "ESPAÑA", "ESPAÑA", "espaÑa", "espaÑa"},
        // The "zpor" fix belongs to form A only, and runs before the upper-casing.
        DisplayCase{"golzpor", "GOLPOR", "GOLZPOR", "golzpor", "golzpor"},
        DisplayCase{"ZPOR", "ZPOR", "ZPOR", "ZPOR", "ZPOR"}, DisplayCase{"", "", "", "", ""}));

} // namespace
} // namespace velmora::text
