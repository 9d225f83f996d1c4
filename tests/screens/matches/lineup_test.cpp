// SPDX-License-Identifier: MIT
#include "screens/matches/lineup.h"

#include <gtest/gtest.h>

namespace velmora::matches {
namespace {

// Width of the pitch in canvas units. Centred on x 384, it runs from 104 to 664, the same edges
// the name room below uses.
constexpr double kPitch = 560;

// A function that returns a value cannot use ASSERT, so an unreadable caption is reported by
// EXPECT and an empty Lineup lets the test run on.
Lineup lineup(const char* caption) {
    auto a = readLineup(caption);
    EXPECT_TRUE(a) << caption;
    return a.value_or(Lineup{});
}

TEST(LineupText, FormationLabelCountsEachLine) {
    // Slashes part the lines and commas the players; the first part is the goalkeeper and stays
    // out of the label. "GK/a,b,c,d/e,f/g,h,i/j" has five parts and gives 4-2-3-1.
    const std::pair<const char*, const char*> cases[] = {
        {"GK/a,b,c,d/e,f,g,h/i,j", "4-4-2"},
        {"GK/a,b,c,d/e,f/g,h,i/j", "4-2-3-1"},
        {"GK/a,b,c/d,e,f,g,h/i,j", "3-5-2"},
        // Six parts are read as four: the extra ones are not drawn.
        {"GK/a,b,c,d/e,f,g,h/i,j/k/l", "4-4-2"},
        // Empty names are not players.
        {"GK/a,,b,c,d/e,f,g,h/i,j,", "4-4-2"},
    };
    for (const auto& [caption, label] : cases) {
        EXPECT_EQ(formationText(lineup(caption)), label) << caption;
    }
    EXPECT_EQ(lineup("Alisson/a,b,c,d/e,f,g,h/i,j").goalkeeper, "Alisson");
}

// A drawable caption needs the goalkeeper and three lines; with less, readLineup() returns nothing
// rather than a partial line-up.
TEST(LineupText, FewerThanFourPartsCannotBeDrawn) {
    for (const char* caption : {"", "GK", "GK/a,b,c,d", "GK/a,b,c,d/e,f,g,h"}) {
        EXPECT_FALSE(readLineup(caption)) << caption;
    }
}

// xs holds one centre for each of the n players, in player order.
struct XCase {
    Line line;
    int n;
    std::vector<double> xs;
};

TEST(LineupPlaces, HorizontalCentresByLineAndSize) {
    // The line matters as well as its size: two players stand at 290 and 477 in the first midfield
    // but at 250 and 520 in the second. An even spread puts each player in the middle of an equal
    // slot: for two, slots of 560 / 2 = 280 give 104 + 140 = 244 and 104 + 420 = 524.
    const XCase cases[] = {
        {Line::Defence, 3, {235, 385, 535}},
        {Line::Defence, 4, {190, 320, 450, 580}},
        {Line::Defence, 5, {173, 278, 383, 488, 593}},
        {Line::Midfield, 4, {190, 320, 450, 580}},
        {Line::FirstMidfield, 1, {384}},
        {Line::FirstMidfield, 2, {290, 477}},
        {Line::FirstMidfield, 3, {235, 385, 535}},
        {Line::SecondMidfield, 1, {384}},
        {Line::SecondMidfield, 2, {250, 520}},
        {Line::SecondMidfield, 3, {200, 384, 570}},
        {Line::SecondMidfield, 4, {190, 320, 450, 580}},
        {Line::SecondMidfield, 5, {173, 278, 383, 488, 593}},
        {Line::Attack, 1, {384}},
        {Line::Attack, 2, {290, 477}},
        {Line::Attack, 3, {235, 385, 535}},
        {Line::Attack, 4, {173, 278, 383, 488}},
        // Sizes without a rule of their own are spread evenly across the pitch.
        {Line::Defence, 2, {244, 524}},
        {Line::Midfield, 1, {384}},
        {Line::Attack, 5, {160, 272, 384, 496, 608}},
        {Line::Defence, 7, {144, 224, 304, 384, 464, 544, 624}},
    };
    for (const auto& c : cases) {
        for (int i = 1; i <= c.n; ++i) {
            EXPECT_DOUBLE_EQ(centreX(c.line, c.n, i, kPitch), c.xs[static_cast<std::size_t>(i - 1)])
                << static_cast<int>(c.line) << " n=" << c.n << " i=" << i;
        }
    }
}

// line is the index offsetY() takes, and local is true for the home team.
struct YCase {
    const char* caption;
    std::size_t line;
    bool local;
    std::vector<double> offsets;
};

TEST(LineupPlaces, VerticalOffsetsBelowTheReferenceName) {
    // The number of parts sets the base distance: the inner defenders hang 60 down with four parts
    // and 45 with five. A home midfield of four has 105 and 90 where the away one has 95 and 80,
    // but a midfield of five is the same for both.
    const YCase cases[] = {
        // Back four: the outer two stand 10 lower.
        {"G/a,b,c,d/e,f,g/h,i", 0, true, {70, 60, 60, 70}},
        {"G/a,b,c,d/e,f/g,h,i/j", 0, true, {55, 45, 45, 55}},
        {"G/a,b,c/e,f,g/h,i", 0, true, {60, 60, 60}},
        {"G/a,b,c/e,f/g,h,i/j", 0, true, {45, 45, 45}},
        // Four-part midfield, home and away.
        {"G/a,b,c,d/e,f,g/h,i", 1, true, {90, 75, 90}},
        {"G/a,b,c,d/e,f,g,h/i,j", 1, true, {105, 90, 90, 105}},
        {"G/a,b,c,d/e,f,g,h/i,j", 1, false, {95, 80, 80, 95}},
        {"G/a,b,c/e,f,g,h,i/j,k", 1, true, {105, 90, 90, 90, 105}},
        {"G/a,b,c/e,f,g,h,i/j,k", 1, false, {105, 90, 90, 90, 105}},
        {"G/a,b,c,d,e/f,g/h,i,j", 1, true, {90, 90}},
        // Five-part midfield lines, both hanging from the defence.
        {"G/a,b,c,d/e,f,g/h,i/j", 1, true, {60, 45, 60}},
        {"G/a,b,c,d/e,f/h,i,j/k", 1, true, {50, 50}},
        {"G/a,b,c,d/e,f/h,i,j/k", 2, true, {160, 170, 160}},
        {"G/a,b,c,d/e,f/h,i/k", 2, true, {170, 170}},
        // Forwards.
        {"G/a,b,c,d/e,f/h,i,j/k", 3, true, {60}},
        {"G/a,b,c,d/e,f/h,i/k,l", 3, true, {50, 50}},
        {"G/a,b,c,d/e,f,g,h/i,j", 2, true, {85, 85}},
        {"G/a,b,c/e,f,g,h,i/j,k", 2, false, {80, 80}},
        {"G/a,b,c,d/e,f,g/h,i,j", 2, true, {100, 100, 100}},
    };
    for (const auto& c : cases) {
        const Lineup a = lineup(c.caption);
        for (std::size_t i = 1; i <= c.offsets.size(); ++i) {
            EXPECT_DOUBLE_EQ(offsetY(a, c.line, static_cast<int>(i), c.local), c.offsets[i - 1])
                << c.caption << " line " << c.line << " player " << i;
        }
    }
}

TEST(LineupPlaces, EachLineHangsFromItsReference) {
    const Lineup fourParts = lineup("G/a/b/c");
    EXPECT_EQ(referenceLine(fourParts, 0), -1);
    EXPECT_EQ(referenceLine(fourParts, 1), 0);
    EXPECT_EQ(referenceLine(fourParts, 2), 1);
    const Lineup fiveParts = lineup("G/a/b/c/d");
    EXPECT_EQ(referenceLine(fiveParts, 1), 0);
    EXPECT_EQ(referenceLine(fiveParts, 2), 0);
    EXPECT_EQ(referenceLine(fiveParts, 3), 2);
}

TEST(LineupNameRoom, EachBoxIsCentredUnderItsShirtAndClearOfItsNeighboursAndTheEdges) {
    // Left edge, right edge, widest box and gap. A box is as wide as the tightest limit allows:
    // shirts 130 apart leave 130 - 8 = 122, a shirt at 120 leaves 2 * (120 - 104) = 32, and one at
    // 100 would come out negative, so it gets 0.
    const NameRoom room{104, 664, 170, 8};
    const struct {
        std::vector<double> centres;
        std::vector<double> widths;
    } cases[] = {
        {{384}, {170}},                                    // alone: the widest wrap
        {{190, 320, 450, 580}, {122, 122, 122, 122}},      // a back four: the spacing less the gap
        {{173, 278, 383, 488, 593}, {97, 97, 97, 97, 97}}, // a back five
        {{120, 384}, {32, 170}},                           // a shirt near the edge
        {{300, 310}, {2, 2}},                              // shirts closer than the gap
        {{100}, {0}},                                      // a shirt off the room
    };
    for (const auto& c : cases) {
        const std::vector<double> widths = nameWidths(c.centres, room);
        ASSERT_EQ(widths.size(), c.widths.size());
        for (std::size_t k = 0; k < widths.size(); ++k) {
            EXPECT_DOUBLE_EQ(widths[k], c.widths[k]) << "centre " << c.centres[k];
        }
    }
}

} // namespace
} // namespace velmora::matches
