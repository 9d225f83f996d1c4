// SPDX-License-Identifier: MIT
#include "platform/log/console_log.h"
#include "platform/widgets/widget_button.h"
#include "widget_fixture.h"

#include <algorithm>

namespace velmora::testing {
namespace {

// A 200 x 80 button centred at (384, 500): it covers x 284..484, y 460..540.
class WidgetButtonTest : public WidgetTest {
protected:
    static WidgetButtonOptions centred(std::string id, std::string defaultFile,
                                       std::string overFile) {
        WidgetButtonOptions options;
        options.id = std::move(id);
        options.defaultFile = std::move(defaultFile);
        options.overFile = std::move(overFile);
        options.x = 384;
        options.y = 500;
        return options;
    }

    std::shared_ptr<WidgetButton> makeButton() {
        WidgetButtonOptions options =
            centred("sugerencia", "images/btn.png", "images/btn_over.png");
        options.label = "Suggestion";
        options.onRelease = [this](const TouchEvent& e, WidgetButton& button) {
            released.push_back(button.id());
            releasePhases.push_back(e.phase);
        };
        return WidgetButton::create(context, &display.root(), options);
    }

    // A listening layer under everything, to see which touches the button lets through.
    void addBackdrop() {
        auto backdrop = display.newRect(&display.root(), 384, 512, 768, 1024);
        backdrop->setTouchHandler([this](const TouchEvent& e) {
            // Counts touches by their first phase, so a whole tap adds 1 and not one for each
            // event.
            backdropTouches += e.phase == TouchPhase::Began ? 1 : 0;
            return true;
        });
        // Children are drawn in order, so index 0 puts it behind a button even if that was added
        // first.
        display.root().insertAt(0, backdrop);
    }

    std::vector<std::string> released;
    std::vector<TouchPhase> releasePhases;
    int backdropTouches = 0;
};

const std::vector<std::string> kAtRest{"images/btn.png"};
// The default picture stays in the group during a press but is not drawn, hence a single entry.
const std::vector<std::string> kPressed{"images/btn_over.png"};

TEST_F(WidgetButtonTest, PressedImageFollowsTheFingerAndReleaseInsideCallsTheHandler) {
    auto button = makeButton();
    EXPECT_EQ(drawnImages(), kAtRest);
    touch(TouchPhase::Began, {384, 500});
    EXPECT_EQ(drawnImages(), kPressed);
    touch(TouchPhase::Moved, {600, 500}); // off the button
    EXPECT_EQ(drawnImages(), kAtRest);
    // Inside by 16 units across and 10 down: the press comes back without a new touch.
    touch(TouchPhase::Moved, {300, 470}); // back on it
    EXPECT_EQ(drawnImages(), kPressed);
    EXPECT_TRUE(released.empty()) << "nothing happens before the finger lifts";
    touch(TouchPhase::Ended, {300, 470});
    EXPECT_EQ(released, std::vector<std::string>{"sugerencia"});
    EXPECT_EQ(releasePhases, std::vector<TouchPhase>{TouchPhase::Ended});
    EXPECT_EQ(drawnImages(), kAtRest);
}

struct ReleaseCase {
    QPointF point;
    bool calls;
};

// The corners (284, 460) and (484, 540) still belong to the button, while 283 and 541, one unit
// further, do not. The touch starts inside in each case, so just the place of the lift decides.
TEST_F(WidgetButtonTest, OnlyAReleaseOverTheButtonCountsEdgesIncluded) {
    auto button = makeButton();
    const std::vector<ReleaseCase> cases{
        {{384, 500}, true},  {{284, 460}, true},  {{484, 540}, true},
        {{283, 500}, false}, {{384, 541}, false}, {{700, 900}, false},
    };
    for (const ReleaseCase& c : cases) {
        released.clear();
        touch(TouchPhase::Began, {384, 500});
        touch(TouchPhase::Moved, c.point);
        touch(TouchPhase::Ended, c.point);
        EXPECT_EQ(released.size(), c.calls ? 1u : 0u) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(drawnImages(), kAtRest);
    }
}

TEST_F(WidgetButtonTest, ButtonHoldsItsTouchSoAReleaseElsewhereReachesNobodyElse) {
    addBackdrop();
    auto button = makeButton();
    touch(TouchPhase::Began, {384, 500});
    // 300 units down, well past the lower edge at 540, but the button keeps hearing the touch it
    // holds.
    touch(TouchPhase::Moved, {384, 800});
    touch(TouchPhase::Ended, {384, 800});
    EXPECT_EQ(backdropTouches, 0);
    EXPECT_TRUE(released.empty());
}

TEST_F(WidgetButtonTest, TouchTakenAwayCallsNoHandler) {
    auto button = makeButton();
    auto taker = display.newRect(&display.root(), 0, 0, 1, 1);
    touch(TouchPhase::Began, {384, 500});
    // The new holder gets the rest of the touch, so the lift below, though over the button, calls
    // nothing.
    input.handOver(*taker);
    EXPECT_EQ(drawnImages(), kAtRest);
    touch(TouchPhase::Ended, {384, 500});
    EXPECT_TRUE(released.empty());
}

TEST_F(WidgetButtonTest, TurnedOffButtonIgnoresTouchesAndShowsNotListening) {
    addBackdrop();
    auto button = makeButton();
    button->setEnabled(false);
    // Switching off takes the handler away, and the tap below then passes to the backdrop.
    EXPECT_FALSE(button->group().hasTouchHandler());
    forEachDrawn(display.root(), display.canvas().visibleArea(), [](const DrawnNode& d) {
        if (d.node.kind() == NodeKind::Image) {
            EXPECT_FALSE(d.listening);
        }
    });
    tap({384, 500});
    EXPECT_TRUE(released.empty());
    EXPECT_EQ(backdropTouches, 1) << "the touch goes through to what lies beneath";

    button->setEnabled(true);
    tap({384, 500});
    EXPECT_EQ(released.size(), 1u);
    EXPECT_EQ(backdropTouches, 1);
}

TEST_F(WidgetButtonTest, TurningOffMidPressShowsItReleasedAndCallsNothing) {
    auto button = makeButton();
    touch(TouchPhase::Began, {384, 500});
    // The press is under way, so switching off has to end it at once and not wait for the lift.
    button->setEnabled(false);
    EXPECT_EQ(drawnImages(), kAtRest);
    touch(TouchPhase::Ended, {384, 500});
    EXPECT_TRUE(released.empty());
}

TEST_F(WidgetButtonTest, SamePictureForBothStatesOnlySwallowsTheTouch) {
    addBackdrop();
    // No onRelease is set, so the lift must cope with having nothing to call.
    auto layer = WidgetButton::create(context, &display.root(),
                                      centred("dimming", "images/btn.png", "images/btn.png"));
    touch(TouchPhase::Began, {384, 500});
    EXPECT_EQ(drawnImages(), kAtRest);
    touch(TouchPhase::Ended, {384, 500});
    EXPECT_EQ(backdropTouches, 0);
}

TEST_F(WidgetButtonTest, MissingPictureGetsAPlaceholderThatStillWorks) {
    // In place before the button is created, since the message comes during creation.
    LogCapture log;
    WidgetButtonOptions options = centred("ghost", "images/missing.png", "");
    int calls = 0;
    options.onRelease = [&](const TouchEvent&, WidgetButton&) { ++calls; };
    auto button = WidgetButton::create(context, &display.root(), options);
    EXPECT_TRUE(log.contains("Button ghost: cannot load image images/missing.png"));
    // The placeholder is not an image node, so the list is empty though something is drawn.
    EXPECT_TRUE(drawnImages().empty());
    tap({384, 500});
    EXPECT_EQ(calls, 1);
}

// The pressed picture is there only while the finger is down: at rest the button holds its
// default picture and label alone, and while pressed the pressed picture lies between the two.
TEST_F(WidgetButtonTest, PressedPictureIsMadeOnlyWhilePressedUnderTheLabel) {
    auto button = makeButton();
    // Names the children in drawing order, back to front, whether or not they are drawn.
    const auto parts = [&] {
        std::vector<std::string> files;
        for (const auto& child : button->group().children()) {
            files.push_back(child->kind() == NodeKind::Image
                                ? static_cast<const ImageNode&>(*child).file()
                            : child->kind() == NodeKind::Text ? "label"
                                                              : "other");
        }
        return files;
    };
    const std::vector<std::string> atRest{"images/btn.png", "label"};
    const std::vector<std::string> pressed{"images/btn.png", "images/btn_over.png", "label"};
    EXPECT_EQ(parts(), atRest);
    // The second round shows that the pressed picture, once taken out, is put back in the same
    // place.
    for (int press = 0; press < 2; ++press) {
        touch(TouchPhase::Began, {384, 500});
        EXPECT_EQ(parts(), pressed);
        EXPECT_EQ(drawnImages(), kPressed);
        touch(TouchPhase::Moved, {600, 500}); // off the button
        EXPECT_EQ(parts(), atRest);
        touch(TouchPhase::Moved, {384, 500});
        EXPECT_EQ(parts(), pressed);
        touch(TouchPhase::Ended, {384, 500});
        EXPECT_EQ(parts(), atRest);
        EXPECT_EQ(drawnImages(), kAtRest);
    }
    EXPECT_EQ(released.size(), 2u);
}

// A pressed picture that does not load says so once, at the first press, and a placeholder
// stands in for it while pressed, as for a missing default picture.
TEST_F(WidgetButtonTest, MissingPressedPictureIsReportedOnceAndStandsInAsAPlaceholder) {
    LogCapture log;
    WidgetButtonOptions options = centred("ghost", "images/btn.png", "images/gone_over.png");
    int calls = 0;
    options.onRelease = [&](const TouchEvent&, WidgetButton&) { ++calls; };
    auto button = WidgetButton::create(context, &display.root(), options);
    const std::string missing = "Button ghost: cannot load image images/gone_over.png";
    // Creating the button must not report the pressed picture yet.
    EXPECT_FALSE(log.contains(missing));
    for (int press = 1; press <= 2; ++press) {
        touch(TouchPhase::Began, {384, 500});
        EXPECT_TRUE(drawnImages().empty()) << "the placeholder shows instead of the picture";
        const auto& children = button->group().children();
        // An assertion that ends the test, as children[1] below must not be read if the
        // placeholder is missing.
        ASSERT_EQ(children.size(), 2u);
        EXPECT_EQ(children[1]->kind(), NodeKind::Rect);
        touch(TouchPhase::Ended, {384, 500});
        EXPECT_EQ(calls, press);
        EXPECT_EQ(drawnImages(), kAtRest);
    }
    // Compares whole lines, so a repeat at the second press would make this 2.
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), missing), 1);
}

TEST_F(WidgetButtonTest, HandlerMayDropTheScreenThatHoldsTheButton) {
    auto screen = display.newGroup(&display.root());
    WidgetButtonOptions options = centred("back", "images/btn.png", "images/btn_over.png");
    // Declared before the handler, which captures it by reference, and filled in once the button
    // exists.
    std::shared_ptr<WidgetButton> button;
    options.onRelease = [&](const TouchEvent&, WidgetButton&) {
        // This runs from inside the button's own touch handling and drops the references held by
        // the tree and the test. The button has to stay valid until the handler returns, or touch
        // nothing of its own afterwards.
        screen->removeFromParent();
        screen.reset();
        button.reset();
    };
    button = WidgetButton::create(context, screen.get(), options);
    tap({384, 500});
    EXPECT_FALSE(button);
    EXPECT_TRUE(drawnImages().empty());
}

} // namespace
} // namespace velmora::testing
