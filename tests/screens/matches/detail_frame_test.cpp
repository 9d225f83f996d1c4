// SPDX-License-Identifier: MIT
#include "screens/matches/detail_frame.h"
#include "support/detail_screen_test.h"

#include <gtest/gtest.h>

namespace velmora::matches {
namespace {

constexpr QPointF kCanvasCentre{platform::Canvas::kWidth / 2, platform::Canvas::kHeight / 2};

// A frame of its own over the app, holding only what the frame draws.
class Frame : public testing::DetailScreenTest {
protected:
    void build(DetailFrameOptions options = {}) {
        // What belongs to an earlier app goes before that app does.
        frame_.reset();
        beneath_.reset();
        touchesBeneath_ = 0;
        startIn("en");
        frame_ = std::make_unique<DetailFrame>(harness_->platform(), harness_->app().limites(),
                                               std::move(options));
    }
    void open(const std::function<void()>& onReturn) {
        frame_->open([this] { frame_->slideOut(); }, onReturn);
        frame_->addBackButton("Back");
        frame_->slideIn();
    }
    // Something of the screen beneath that answers every touch.
    int* touchCounterBeneath() {
        auto& display = harness_->platform().display();
        beneath_ = display.newRect(&display.root(), kCanvasCentre.x(), kCanvasCentre.y(),
                                   platform::Canvas::kWidth, platform::Canvas::kHeight);
        beneath_->setTouchHandler([this](const platform::TouchEvent& event) {
            touchesBeneath_ += event.phase == platform::TouchPhase::Began;
            return true;
        });
        return &touchesBeneath_;
    }

    std::unique_ptr<DetailFrame> frame_;
    std::shared_ptr<platform::RectNode> beneath_;
    int touchesBeneath_ = 0;
};

TEST_F(Frame, TheBackdropStopsTouchesOnlyWhenAskedTo) {
    for (const bool catches : {false, true}) {
        DetailFrameOptions options;
        options.backdropCatchesTouches = catches;
        build(options);
        const int* beneath = touchCounterBeneath();
        open(countReturns());
        harness_->advance(700);
        harness_->tap(kCanvasCentre.x(), kCanvasCentre.y());
        EXPECT_EQ(*beneath, catches ? 0 : 1) << catches;
        EXPECT_TRUE(frame_->isOpen());
    }
}

TEST_F(Frame, TheSlideInTakesTheTimeItIsGiven) {
    for (const int slideInMs : {600, 700}) {
        DetailFrameOptions options;
        options.slideInMs = slideInMs;
        build(options);
        open(countReturns());
        // 650 lies between the two durations: the slide of 600 has come to rest at 0 while the one
        // of 700 is still moving. Another 100 takes both past their end.
        harness_->advance(650);
        EXPECT_EQ(frame_->group().x() == 0, slideInMs < 650) << slideInMs;
        harness_->advance(100);
        EXPECT_EQ(frame_->group().x(), 0) << slideInMs;
    }
}

TEST_F(Frame, AFadingScreenIsSeeThroughWhileItSlidesOutAndReturnsOnce) {
    for (const bool fades : {false, true}) {
        DetailFrameOptions options;
        options.fadeOut = fades;
        build(options);
        // The count belongs to the fixture and would otherwise carry over from the first round.
        returns_ = 0;
        open(countReturns());
        harness_->advance(700);
        tapBack();
        // Part of the way out: the screen is still open and to the right of its resting place, and
        // the return has not been called yet.
        harness_->advance(200);
        ASSERT_TRUE(frame_->isOpen());
        EXPECT_GT(frame_->group().x(), 0);
        EXPECT_EQ(frame_->group().alpha() < 1, fades) << fades;
        EXPECT_EQ(returns_, 0);
        harness_->advance(DetailFrame::kSlideOutMs);
        EXPECT_FALSE(frame_->isOpen());
        EXPECT_EQ(returns_, 1) << fades;
    }
}

TEST_F(Frame, ADeafBackButtonNeitherSlidesTheScreenNorReturns) {
    build();
    open(countReturns());
    harness_->advance(700);
    frame_->setBackEnabled(false);
    tapBack();
    // Called directly as well, because the switch has to hold back slideOut() itself and not just
    // taps on the button.
    frame_->slideOut();
    harness_->advance(1000);
    EXPECT_TRUE(frame_->isOpen());
    EXPECT_EQ(frame_->group().x(), 0);
    EXPECT_EQ(returns_, 0);

    frame_->setBackEnabled(true);
    tapBack();
    harness_->advance(1000);
    EXPECT_EQ(returns_, 1);
}

TEST_F(Frame, AnOpeningOverASlidingOutScreenKeepsOnlyTheNewReturn) {
    build();
    int firstReturns = 0;
    open([&firstReturns] { ++firstReturns; });
    harness_->advance(700);
    tapBack();
    harness_->advance(200);
    // Opens again without waiting for the slide out to finish. The first return is dropped for
    // good, not merely delayed, so its count is still 0 at the end.
    open(countReturns());
    // The first slide-out would have ended by now; it must not take the new screen with it.
    harness_->advance(700);
    EXPECT_TRUE(frame_->isOpen());
    EXPECT_EQ(frame_->group().x(), 0);
    tapBack();
    harness_->advance(1000);
    EXPECT_FALSE(frame_->isOpen());
    EXPECT_EQ(firstReturns, 0);
    EXPECT_EQ(returns_, 1);
}

} // namespace
} // namespace velmora::matches
