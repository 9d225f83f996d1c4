// SPDX-License-Identifier: MIT
#include "text/image_names.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace velmora::text {
namespace {

struct ImageCase {
    const char* name;
    const char* form1;
    const char* form2;
    const char* form3;
};

void PrintTo(const ImageCase& c, std::ostream* os) {
    *os << '"' << c.name << '"';
}

class ImageForms : public ::testing::TestWithParam<ImageCase> {};

TEST_P(ImageForms, GiveTheFileNameOfEachScreen) {
    const ImageCase& c = GetParam();
    EXPECT_EQ(replaceCharsImage1(c.name), c.form1) << c.name;
    EXPECT_EQ(replaceCharsImage2(c.name), c.form2) << c.name;
    EXPECT_EQ(replaceCharsImage3(c.name), c.form3) << c.name;
    // The selector has to agree with the direct calls, so a form wired to the wrong enum value
    // fails on the rows where the forms differ, such as "ESPAÑA".
    EXPECT_EQ(replaceCharsImage(ImageNameForm::Form1, c.name), c.form1);
    EXPECT_EQ(replaceCharsImage(ImageNameForm::Form2, c.name), c.form2);
    EXPECT_EQ(replaceCharsImage(ImageNameForm::Form3, c.name), c.form3);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ImageForms,
    ::testing::Values(ImageCase{"MéXICO", "mexico", "mexico", "mexico"},
                      // Form 2 has no final lower-casing, so the "N" made from "Ñ" stays.
                      ImageCase{"ESPAÑA", "espana", "espaNa", "espana"},
                      ImageCase{"BRIGHTON AND HOVE", "brighton-and-hove", "brighton-and-hove",
                                "brighton-and-hove"},
                      ImageCase{"ATHLETIC D'ARGENT", "athletic-d-argent", "athletic-d-argent",
                                "athletic-d-argent"},
                      // Form 3 leaves the accented capitals other than "Ú" in place.
                      ImageCase{"ÁNGEL ÉDER ÍÑIGO ÓSCAR ÚRSULA", "angel-eder-inigo-oscar-ursula",
                                "angel-eder-iNigo-oscar-ursula", "Ángel-Éder-Ínigo-Óscar-ursula"},
                      ImageCase{"LEóN", "leon", "leon", "leon"},
                      // Form 3 fixes "zpor" before lower-casing, so an upper-case ZPOR survives it.
                      ImageCase{"GOL ZPOR", "gol-por", "gol-por", "gol-zpor"},
                      ImageCase{"", "", "", ""}));

// Capitals, accented letters and single dots all pass; it is two dots in a row that the next test
// refuses, even inside a name such as "a..b".
TEST(SafeImageName, AcceptsOrdinaryConvertedNames) {
    for (const char* name : {"brighton-and-hove", "espaNa", "Ángel-Éder", "st.-pauli", "1.-fc"}) {
        EXPECT_TRUE(isSafeImageName(name)) << name;
    }
}

TEST(SafeImageName, RejectsAnythingThatCouldLeaveTheFolder) {
    // The length is given because a string built from the literal alone would end at the NUL and
    // hold just "ars".
    const std::string withNul("ars\0enal", 8);
    for (const std::string& name :
         {std::string("../../etc/passwd"), std::string(".."), std::string("a..b"),
          std::string("team/shirt"), std::string("team\\shirt"), withNul, std::string("tab\there"),
          std::string("line\nbreak"), std::string("del\x7f")}) {
        EXPECT_FALSE(isSafeImageName(name)) << name;
    }
}

} // namespace
} // namespace velmora::text
