// SPDX-License-Identifier: MIT
#include "screens/list_layout.h"

#include <gtest/gtest.h>

namespace velmora::screens {
namespace {

// A button 60 high, a header 40, three rows 100, a header 40, one row 100: ends at 540.
ListLayout sample() {
    ListLayout layout;
    for (double height : {60.0, 40.0, 100.0, 100.0, 100.0, 40.0, 100.0}) {
        layout.append(height);
    }
    return layout;
}

TEST(ListLayout, EntriesFollowEachOtherWithoutGaps) {
    const ListLayout layout = sample();
    EXPECT_DOUBLE_EQ(layout.top(0), 0);
    EXPECT_DOUBLE_EQ(layout.top(2), 100);
    EXPECT_DOUBLE_EQ(layout.top(5), 400);
    EXPECT_DOUBLE_EQ(layout.top(6), 440);
    EXPECT_DOUBLE_EQ(layout.length(), 540);
    EXPECT_DOUBLE_EQ(ListLayout().length(), 0);
}

TEST(ListLayout, OverlappingFindsTheEntriesThatReachIntoTheStretch) {
    struct Case {
        double from, to;
        std::size_t first, last;
    };
    const Case cases[] = {
        {0, 540, 0, 7},    // all of it
        {-500, 10, 0, 1},  // from above the list into the button
        {100, 200, 2, 3},  // exactly one row: its neighbours only touch its edges
        {99, 201, 1, 4},   // a unit into each neighbour
        {150, 160, 2, 3},  // inside one row
        {530, 2000, 6, 7}, // past the end
        {540, 2000, 7, 7}, // wholly below: nothing
        {-300, -1, 0, 0},  // wholly above: nothing
        {300, 300, 0, 0},  // empty stretch
    };
    const ListLayout layout = sample();
    for (const Case& c : cases) {
        const ListLayout::Span span = layout.overlapping(c.from, c.to);
        if (c.first == c.last) {
            EXPECT_EQ(span.first, span.last) << c.from << ".." << c.to;
            continue;
        }
        EXPECT_EQ(span.first, c.first) << c.from << ".." << c.to;
        EXPECT_EQ(span.last, c.last) << c.from << ".." << c.to;
    }
}

TEST(ListLayout, ResizeMovesOnlyTheEntriesBelow) {
    ListLayout layout = sample();
    EXPECT_DOUBLE_EQ(layout.resize(3, 130), 30);
    EXPECT_DOUBLE_EQ(layout.top(3), 200);
    EXPECT_DOUBLE_EQ(layout.height(3), 130);
    EXPECT_DOUBLE_EQ(layout.top(4), 330);
    EXPECT_DOUBLE_EQ(layout.top(6), 470);
    EXPECT_DOUBLE_EQ(layout.length(), 570);
    EXPECT_DOUBLE_EQ(layout.top(2), 100);
    // And back: shrinking moves them up again.
    EXPECT_DOUBLE_EQ(layout.resize(3, 100), -30);
    EXPECT_DOUBLE_EQ(layout.top(6), 440);
    EXPECT_EQ(layout.overlapping(300, 301).first, 4u);
}

} // namespace
} // namespace velmora::screens
