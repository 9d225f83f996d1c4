// SPDX-License-Identifier: MIT
#include "platform/display/display.h"
#include "platform/input/input.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmora::platform {
namespace {

// A 768 x 1024 screen shows the whole canvas, so canvas points are easy to reason about.
class TouchTest : public ::testing::Test {
protected:
    // Declared before the input, which is constructed from it: members are built in this order and
    // destroyed in reverse.
    Display display{"", "", QSize(768, 1024)};
    Input input{display};
    std::vector<std::string> log;

    // The position is the centre of the 100 x 100 rectangle, so one at 200, 200 spans 150..250 on
    // both axes. Passing false for handles still logs the touch but lets it fall through.
    std::shared_ptr<RectNode> listeningRect(Group* parent, const std::string& name, double x,
                                            double y, bool handles = true) {
        auto rect = display.newRect(parent, x, y, 100, 100);
        rect->setName(name);
        rect->setTouchHandler([this, name, handles](const TouchEvent& e) {
            log.push_back(name + ":" + phaseName(e.phase));
            return handles;
        });
        return rect;
    }

    void tap(double x, double y) {
        input.touch(TouchPhase::Began, {x, y});
        input.touch(TouchPhase::Ended, {x, y});
    }
};

TEST_F(TouchTest, TopMostNodeGetsTheTouchAndStopsItWhenHandled) {
    listeningRect(&display.root(), "below", 100, 100);
    listeningRect(&display.root(), "above", 120, 120);
    // The point lies in both rectangles, 50..150 and 70..170; the one added later is on top and is
    // asked first.
    input.touch(TouchPhase::Began, {110, 110});
    EXPECT_EQ(log, (std::vector<std::string>{"above:began"}));
}

TEST_F(TouchTest, UnhandledTouchFallsThroughToTheNodeBeneath) {
    listeningRect(&display.root(), "below", 100, 100);
    listeningRect(&display.root(), "above", 120, 120, false);
    input.touch(TouchPhase::Began, {110, 110});
    EXPECT_EQ(log, (std::vector<std::string>{"above:began", "below:began"}));
}

// The three other rectangles are added after "under" and cover the same spot, so they would be
// asked first if their own visibility, their own alpha or their group's alpha did not rule them
// out.
TEST_F(TouchTest, HiddenTransparentAndTransparentGroupContentGetNoTouches) {
    listeningRect(&display.root(), "under", 300, 300);
    auto hidden = listeningRect(&display.root(), "hidden", 300, 300);
    hidden->setVisible(false);
    auto clear = listeningRect(&display.root(), "clear", 300, 300);
    clear->setAlpha(0);
    auto group = display.newGroup(&display.root());
    group->setAlpha(0);
    listeningRect(group.get(), "inTransparentGroup", 300, 300);
    tap(300, 300);
    EXPECT_EQ(log, (std::vector<std::string>{"under:began", "under:ended"}));
}

TEST_F(TouchTest, NearlyTransparentNodeStillGetsTouches) {
    auto faint = listeningRect(&display.root(), "faint", 300, 300);
    faint->setAlpha(0.01);
    tap(300, 300);
    EXPECT_EQ(log.front(), "faint:began");
}

TEST_F(TouchTest, PointOutsideAClipReachesNothingInside) {
    auto clipped = display.newGroup(&display.root());
    clipped->setClip(QRectF(0, 0, 200, 200));
    listeningRect(clipped.get(), "row", 200, 200); // spans 150..250, half outside the clip
    // 230 is inside the row but beyond the clip's edge at 200, while 170 below is inside both.
    tap(230, 230);
    EXPECT_TRUE(log.empty());
    tap(170, 170);
    EXPECT_EQ(log.front(), "row:began");
}

TEST_F(TouchTest, TransformedGroupsAreHitInTheirOwnCoordinates) {
    auto group = display.newGroup(&display.root());
    group->setPosition(400, 0);
    group->setScale(2, 2);
    listeningRect(group.get(), "scaled", 50, 50); // canvas 400..600 x 0..200
    // Taken back into the group, the point is (590 - 400) / 2 = 95 and 190 / 2 = 95, just inside
    // the rectangle's 0..100.
    tap(590, 190);
    EXPECT_EQ(log.front(), "scaled:began");
}

TEST_F(TouchTest, FocusHolderGetsTheRestOfTheTouchAlone) {
    auto holder = display.newRect(&display.root(), 100, 100, 100, 100);
    holder->setTouchHandler([&](const TouchEvent& e) {
        log.push_back(std::string("holder:") + phaseName(e.phase));
        if (e.phase == TouchPhase::Began) {
            // Taking the focus while the touch begins ties its later phases to this node. Without
            // it, the move to 500, 500 would land on "elsewhere".
            input.setFocus(holder.get(), e.id);
        }
        return true;
    });
    listeningRect(&display.root(), "elsewhere", 500, 500);
    input.touch(TouchPhase::Began, {100, 100});
    input.touch(TouchPhase::Moved, {500, 500});
    input.touch(TouchPhase::Ended, {500, 500});
    EXPECT_EQ(log, (std::vector<std::string>{"holder:began", "holder:moved", "holder:ended"}));
}

TEST_F(TouchTest, HandingTheTouchOverCancelsItForThePreviousHolder) {
    auto scroller = listeningRect(&display.root(), "scroller", 300, 300);
    auto row = display.newRect(&display.root(), 300, 300, 80, 40);
    row->setTouchHandler([&](const TouchEvent& e) {
        log.push_back(std::string("row:") + phaseName(e.phase));
        if (e.phase == TouchPhase::Began) {
            input.setFocus(row.get(), e.id);
        }
        // The distance is measured from where the touch began: 305 is 5 away and stays with the
        // row, 320 is 20 away and hands over. The move that triggers this is not repeated to the
        // scroller, whose first event is the one at 330.
        if (e.phase == TouchPhase::Moved && std::abs(e.pos.y() - e.start.y()) > 10) {
            input.handOver(*scroller, e.id);
        }
        return true;
    });
    input.touch(TouchPhase::Began, {300, 300});
    input.touch(TouchPhase::Moved, {300, 305});
    input.touch(TouchPhase::Moved, {300, 320});
    input.touch(TouchPhase::Moved, {300, 330});
    input.touch(TouchPhase::Ended, {300, 330});
    EXPECT_EQ(log, (std::vector<std::string>{"row:began", "row:moved", "row:moved", "row:cancelled",
                                             "scroller:moved", "scroller:ended"}));
}

TEST_F(TouchTest, TouchInTheOverlayNeverReachesTheApp) {
    listeningRect(&display.root(), "app", 384, 512);
    listeningRect(&display.overlay(), "modal", 384, 512);
    tap(384, 512);
    EXPECT_EQ(log, (std::vector<std::string>{"modal:began", "modal:ended"}));
}

TEST_F(TouchTest, KeyListenersDecideWhetherTheKeyIsHandled) {
    // The listener accepts just the release of "back", so the press and other keys report
    // unhandled. The returned handle is what removes it again, after which the same release is
    // unhandled too.
    const int handle = input.addKeyListener(
        [](const KeyEvent& key) { return key.name == "back" && key.phase == KeyPhase::Up; });
    EXPECT_FALSE(input.key("back", KeyPhase::Down));
    EXPECT_TRUE(input.key("back", KeyPhase::Up));
    EXPECT_FALSE(input.key("volumeUp", KeyPhase::Up));
    input.removeKeyListener(handle);
    EXPECT_FALSE(input.key("back", KeyPhase::Up));
}

TEST(Canvas, VisibleAreaFollowsTheScreenShape) {
    struct Case {
        QSize screen;
        QRectF visible;
    };
    const Case cases[] = {
        {{1080, 1920}, {96, 0, 576, 1024}},
        {{768, 1024}, {0, 0, 768, 1024}},
        {{1536, 2048}, {0, 0, 768, 1024}},
        {{1024, 768}, {0, 224, 768, 576}},
        // Taller than 9:16: the width laid out stays, the area grows below the canvas.
        {{1080, 2340}, {96, 0, 576, 1248}},
    };
    for (const Case& c : cases) {
        const Canvas canvas(c.screen);
        const QRectF v = canvas.visibleArea();
        EXPECT_NEAR(v.x(), c.visible.x(), 1e-9) << c.screen.width() << "x" << c.screen.height();
        EXPECT_NEAR(v.y(), c.visible.y(), 1e-9);
        EXPECT_NEAR(v.width(), c.visible.width(), 1e-9);
        EXPECT_NEAR(v.height(), c.visible.height(), 1e-9);
    }
}

TEST(Canvas, ScreenPointsMapBackToCanvasUnits) {
    const Canvas canvas(QSize(1080, 1920));
    EXPECT_DOUBLE_EQ(canvas.scale(), 1.875);
    const QPointF centre = canvas.toCanvas({540, 960});
    EXPECT_DOUBLE_EQ(centre.x(), 384);
    EXPECT_DOUBLE_EQ(centre.y(), 512);
    // The screen's left edge is not canvas 0 but the start of the visible part, 96; the centre
    // above is 96 + 540 / 1.875 = 384.
    EXPECT_DOUBLE_EQ(canvas.toCanvas({0, 0}).x(), 96);
}

} // namespace
} // namespace velmora::platform
