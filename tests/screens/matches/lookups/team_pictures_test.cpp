// SPDX-License-Identifier: MIT
#include "screens/matches/lookups/team_pictures.h"

#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace velmora::matches {
namespace {

using text::ImageNameForm;

// Stands in for the image loader: knows a few files and records every path it was asked.
class FakeImages {
public:
    explicit FakeImages(std::set<std::string> files) : files_(std::move(files)) {}

    // The returned function holds a pointer to this object, so the FakeImages must outlive it.
    // Paths are recorded before the lookup, which means misses show up in asked() too.
    ImageLoadable loader() {
        return [this](const std::string& path) {
            asked_.push_back(path);
            return files_.count(path) > 0;
        };
    }
    const std::vector<std::string>& asked() const { return asked_; }

private:
    std::set<std::string> files_;
    std::vector<std::string> asked_;
};

TEST(TeamPicture, ThisAppDrawsShirtsAtHalfSize) {
    EXPECT_EQ(getEscudo(), "shirts/F");
    EXPECT_DOUBLE_EQ(getSizeEscudo(), 0.5);
}

TEST(TeamPicture, UsesTheScreensImageNameForm) {
    // Both spellings of the Spanish file exist, so a wrong form returns the other file and not
    // just the fallback. Form1 turns "ESPAÑA" into "espana", Form2 into "espaNa", and Form3 puts
    // hyphens where the spaces were.
    FakeImages images({"images/shirts/Fespana.png", "images/shirts/FespaNa.png",
                       "images/shirts/Fbrighton-and-hove.png"});
    EXPECT_EQ(teamPicturePath("ESPAÑA", ImageNameForm::Form1, images.loader()),
              "images/shirts/Fespana.png");
    EXPECT_EQ(teamPicturePath("ESPAÑA", ImageNameForm::Form2, images.loader()),
              "images/shirts/FespaNa.png");
    EXPECT_EQ(teamPicturePath("BRIGHTON AND HOVE", ImageNameForm::Form3, images.loader()),
              "images/shirts/Fbrighton-and-hove.png");
}

TEST(TeamPicture, MissingFileGivesTheNoShieldPicture) {
    FakeImages images({});
    EXPECT_EQ(teamPicturePath("ARSENAL", ImageNameForm::Form1, images.loader()),
              "images/shields/noShield.png");
    // Only the shirt was asked for: the fallback path is returned without checking that it loads.
    EXPECT_EQ(images.asked(), std::vector<std::string>{"images/shirts/Farsenal.png"});
    EXPECT_EQ(teamPicturePath("ARSENAL", ImageNameForm::Form1, nullptr),
              "images/shields/noShield.png");
}

TEST(TeamPicture, OtherFoldersKeepTheirOwnFallback) {
    FakeImages images({"images/shirts/Fchelsea.png"});
    EXPECT_EQ(picturePath("shirts/F", "chelsea", "images/shirts/noLineup.png", images.loader()),
              "images/shirts/Fchelsea.png");
    EXPECT_EQ(picturePath("shirts/F", "fulham", "images/shirts/noLineup.png", images.loader()),
              "images/shirts/noLineup.png");
}

// The label becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores, so the team text itself cannot serve.
struct HostileName {
    const char* label;
    std::string team;
};

// GoogleTest calls this to print a parameter; the label keeps control characters out of the test
// output.
void PrintTo(const HostileName& c, std::ostream* os) {
    *os << c.label;
}

class UnsafeTeamName : public ::testing::TestWithParam<HostileName> {};

// Names come from the network: nothing that could step out of the picture folder may reach
// the file system, in any image-name form.
TEST_P(UnsafeTeamName, NeverReachesTheLoader) {
    for (const auto form : {ImageNameForm::Form1, ImageNameForm::Form2, ImageNameForm::Form3}) {
        FakeImages images({});
        EXPECT_EQ(teamPicturePath(GetParam().team, form, images.loader()), kNoShieldPicture);
        // This is the decisive check, because with no files known the fallback would come back
        // even if the loader had been asked. The front() call runs only on failure, when the list
        // has an element.
        EXPECT_TRUE(images.asked().empty()) << images.asked().front();
    }
}

// The Nul case passes its length, 7 letters plus the zero byte plus "X" making 9; without it the
// string would end at "ARSENAL".
INSTANTIATE_TEST_SUITE_P(Names, UnsafeTeamName,
                         ::testing::Values(HostileName{"ParentFolder", "../../../etc/passwd"},
                                           HostileName{"DotsOnly", ".."},
                                           HostileName{"Slash", "LIVERPOOL/FC"},
                                           HostileName{"Backslash", "LIVERPOOL\\FC"},
                                           HostileName{"Nul", std::string("ARSENAL\0X", 9)},
                                           HostileName{"Newline", "ARSENAL\nX"},
                                           HostileName{"Tab", "ARSENAL\tX"},
                                           HostileName{"Escape", "ARSENAL\x1b[2J"}),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace velmora::matches
