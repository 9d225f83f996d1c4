// SPDX-License-Identifier: MIT
#include "platform/widgets/scroll_view.h"
#include "widget_fixture.h"

#include <optional>
#include <ostream>

namespace velmora::testing {
namespace {

// The shapes of the app's vertical lists, over a banner whose top edge is at 944 (or none).
struct RoomCase {
    const char* what;
    double parentY;     // where the list's parent group sits (a detail screen's band)
    double top, height; // the list's frame in its parent
    double ownRoom;     // the space the screen leaves after its rows
    double contentHeight;
    std::optional<double> bannerTop;
    double lastRowBottom; // on the canvas at full scroll
};

// The case's own words, so that a test's full name stays the same from one build to the next
// (its bytes would hold the address of `what`).
void PrintTo(const RoomCase& c, std::ostream* os) {
    *os << c.what;
}

class BannerRoomTest : public WidgetTest, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(BannerRoomTest, LastRowEndsAboveTheBannerAtFullScroll) {
    const RoomCase& c = GetParam();
    display.setFooterTop(c.bannerTop);
    auto parent = display.newGroup(&display.root());
    parent->setY(c.parentY);
    ScrollViewOptions options;
    options.left = 96;
    options.top = c.top;
    options.width = 576;
    options.height = c.height;
    options.bottomPadding = c.ownRoom;
    auto view = ScrollView::create(context, parent.get(), options);
    auto rows = display.newRect(&view->content(), 288, c.contentHeight / 2, 576, c.contentHeight);

    view->scrollTo(1e9, 0);
    EXPECT_DOUBLE_EQ(rows->canvasBounds().bottom(), c.lastRowBottom);
    if (c.bannerTop) {
        EXPECT_LE(rows->canvasBounds().bottom(), *c.bannerTop);
    }
    // A drag past the end stops at the same place.
    drag({384, 700}, {384, 100}, 10, 16, 200);
    runtime.advance(2000);
    EXPECT_DOUBLE_EQ(rows->canvasBounds().bottom(), c.lastRowBottom);
}

INSTANTIATE_TEST_SUITE_P(
    ListShapes, BannerRoomTest,
    ::testing::Values(
        // The match list: to the foot of the screen with no room of its own.
        RoomCase{"match list", 0, 209, 815, 0, 3000, 944.0, 944},
        // Teams, scorers, squads: a room larger than the banner is kept as it is.
        RoomCase{"own room larger", 0, 209, 815, 120, 3000, 944.0, 904},
        RoomCase{"own room smaller", 0, 209, 815, 40, 3000, 944.0, 944},
        // The team detail: a list in a screen group, under a band.
        RoomCase{"inside a moved group", 100, 200, 724, 0, 3000, 944.0, 944},
        // Rows that fit the frame but end under the banner may still be brought above it.
        RoomCase{"short list under the banner", 0, 209, 815, 0, 780, 944.0, 944},
        RoomCase{"short list above the banner", 0, 209, 815, 0, 500, 944.0, 709},
        // A list that ends above the banner, or a screen with no banner, gets no extra room.
        RoomCase{"frame above the banner", 0, 209, 700, 0, 3000, 944.0, 909},
        RoomCase{"no banner", 0, 209, 815, 0, 3000, std::nullopt, 1024}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::erase(name, ' ');
        return name;
    });

TEST_F(WidgetTest, SidewaysStripGetsNoRoomForTheBanner) {
    display.setFooterTop(944);
    ScrollViewOptions options;
    options.left = 96;
    options.top = 940;
    options.width = 576;
    options.height = 84;
    options.direction = ScrollDirection::Horizontal;
    auto strip = ScrollView::create(context, &display.root(), options);
    display.newRect(&strip->content(), 400, 42, 800, 84);
    EXPECT_DOUBLE_EQ(strip->maxScrollPosition(), 800 - 576);
}

} // namespace
} // namespace velmora::testing
