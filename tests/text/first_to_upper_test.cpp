// SPDX-License-Identifier: MIT
#include "text/first_to_upper.h"

#include <gtest/gtest.h>
#include <ostream>

namespace velmora::text {
namespace {

struct FirstUpperCase {
    const char* text;
    const char* firstLetter;
    const char* leadingLetter;
};

void PrintTo(const FirstUpperCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class FirstToUpper : public ::testing::TestWithParam<FirstUpperCase> {};

TEST_P(FirstToUpper, ChangesAtMostOneAsciiLetter) {
    const FirstUpperCase& c = GetParam();
    EXPECT_EQ(firstToUpperFirstLetter(c.text), c.firstLetter) << c.text;
    EXPECT_EQ(firstToUpperLeadingLetter(c.text), c.leadingLetter) << c.text;
}

// In "1. fc köln" the search passes "1. " and raises the "f".
INSTANTIATE_TEST_SUITE_P(
    Texts, FirstToUpper,
    ::testing::Values(FirstUpperCase{"manchester city", "Manchester city", "Manchester city"},
                      FirstUpperCase{"1. fc köln", "1. Fc köln", "1. fc köln"},
                      // The first ASCII letter of "Ángel" is the n after the accented capital.
                      FirstUpperCase{"Ángel", "ÁNgel", "Ángel"},
                      FirstUpperCase{"éder", "éDer", "éder"},
                      FirstUpperCase{"Arsenal", "Arsenal", "Arsenal"},
                      FirstUpperCase{"12 - 3", "12 - 3", "12 - 3"}, FirstUpperCase{"", "", ""}));

} // namespace
} // namespace velmora::text
