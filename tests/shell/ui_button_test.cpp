// SPDX-License-Identifier: MIT
#include "platform/log/console_log.h"
#include "shell/ui_button.h"
#include "support/app_harness.h"

#include <gtest/gtest.h>

namespace velmora::shell {
namespace {

using platform::TouchEvent;
using platform::TouchPhase;

// The menu button of the top bar: 90 x 90 with a distinct pressed picture.
class UiButtonTest : public ::testing::Test {
protected:
    testing::AppHarness harness;
    // The order of these members matters: platform needs harness, and button needs platform and
    // the counter. Members are destroyed in reverse, so the button goes before the harness it
    // draws on.
    platform::Platform& platform = harness.platform();
    int releases = 0;
    std::shared_ptr<UiButton> button = UiButton::create(
        platform, &platform.display().root(),
        {"images/btn_menu.png", "images/btn_menu_over.png", [this](const TouchEvent& e) {
             // The handler must be called with the release and with no other phase, so every test
             // that reaches it checks this too.
             EXPECT_EQ(e.phase, TouchPhase::Ended);
             ++releases;
             return true;
         }});

    void SetUp() override { button->group().setPosition(300, 300); }
    void touch(TouchPhase phase, double x, double y) { platform.input().touch(phase, {x, y}); }
    bool pressedShown() const { return harness.showsImage("images/btn_menu_over.png"); }
    bool defaultShown() const { return harness.showsImage("images/btn_menu.png"); }
};

TEST_F(UiButtonTest, TapShowsPressedWhileDownAndCallsTheHandlerOnRelease) {
    touch(TouchPhase::Began, 300, 300);
    EXPECT_TRUE(pressedShown());
    EXPECT_FALSE(defaultShown());
    touch(TouchPhase::Ended, 300, 300);
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(defaultShown());
    EXPECT_FALSE(pressedShown());
    EXPECT_FALSE(button->hasFocus());
}

TEST_F(UiButtonTest, DraggingOffShowsItReleasedAndReleasingOutsideCallsNothing) {
    touch(TouchPhase::Began, 300, 300);
    // 500 is 200 units from where the button was placed, more than its whole width of 90, while
    // 310 further down is back on it. The pressed picture returns there, so leaving the button
    // does not end its hold on the touch.
    touch(TouchPhase::Moved, 500, 300);
    EXPECT_TRUE(defaultShown());
    EXPECT_FALSE(pressedShown());
    touch(TouchPhase::Moved, 310, 300);
    EXPECT_TRUE(pressedShown());
    touch(TouchPhase::Moved, 500, 300);
    touch(TouchPhase::Ended, 500, 300);
    EXPECT_EQ(releases, 0);
    EXPECT_TRUE(defaultShown());
}

TEST_F(UiButtonTest, ReleaseOnTheEdgeCountsAsInside) {
    const QRectF bounds = button->group().canvasBounds();
    touch(TouchPhase::Began, 300, 300);
    // right() and bottom() of a QRectF are x + width and y + height, so this point lies exactly on
    // the far corner. A test that leaves out the border would miss it.
    touch(TouchPhase::Ended, bounds.right(), bounds.bottom());
    EXPECT_EQ(releases, 1);
}

TEST_F(UiButtonTest, CancelledTouchCallsNoHandler) {
    touch(TouchPhase::Began, 300, 300);
    // The finger is still on the button, so it is the phase, not the position, that keeps the
    // handler from running.
    touch(TouchPhase::Cancelled, 300, 300);
    EXPECT_EQ(releases, 0);
    EXPECT_TRUE(defaultShown());
    EXPECT_FALSE(button->hasFocus());
}

TEST_F(UiButtonTest, ButtonWithItsListenerRemovedIgnoresTouchesUntilAddedBack) {
    button->removeListener();
    touch(TouchPhase::Began, 300, 300);
    touch(TouchPhase::Ended, 300, 300);
    EXPECT_EQ(releases, 0);
    EXPECT_TRUE(defaultShown());
    button->addListener();
    touch(TouchPhase::Began, 300, 300);
    touch(TouchPhase::Ended, 300, 300);
    EXPECT_EQ(releases, 1);
}

TEST_F(UiButtonTest, SamePictureForBothStatesAndNoHandlerOnlySwallowsTheTouch) {
    // Added to the same root after the menu button, so it lies above it and gets the touch first.
    auto layer = UiButton::create(platform, &platform.display().root(),
                                  {"images/fondo_alpha.png", "images/fondo_alpha.png", nullptr});
    layer->group().setPosition(384, 512);
    touch(TouchPhase::Began, 300, 300);
    EXPECT_TRUE(harness.showsImage("images/fondo_alpha.png"));
    touch(TouchPhase::Ended, 300, 300);
    EXPECT_EQ(releases, 0); // the menu button beneath never saw the touch
}

// Most buttons are never pressed, so the pressed picture is only looked for at the first press:
// a missing one is reported then, and the default picture comes back when the finger lifts.
TEST_F(UiButtonTest, MissingPressedPictureIsReportedAtTheFirstPress) {
    // Capture starts before the button is created, so the first check below also covers whatever
    // creation logs.
    platform::LogCapture log;
    auto refresh = UiButton::create(platform, &platform.display().root(),
                                    {"images/btn_actualizar.png", "images/btn_gone_over.png",
                                     [](const TouchEvent&) { return true; }});
    refresh->group().setPosition(600, 600);
    EXPECT_FALSE(log.contains("Button image missing: images/btn_gone_over.png"));
    touch(TouchPhase::Began, 600, 600);
    EXPECT_TRUE(log.contains("Button image missing: images/btn_gone_over.png"));
    // While the finger is down the default picture is hidden, even though there is no pressed
    // picture to take its place.
    EXPECT_FALSE(harness.showsImage("images/btn_actualizar.png"));
    touch(TouchPhase::Ended, 600, 600);
    EXPECT_TRUE(harness.showsImage("images/btn_actualizar.png"));
}

} // namespace
} // namespace velmora::shell
