// SPDX-License-Identifier: MIT
#include "platform/widgets/spinner.h"
#include "widget_fixture.h"

namespace velmora::testing {
namespace {

class SpinnerTest : public WidgetTest {
protected:
    std::shared_ptr<Spinner> makeSpinner() {
        return Spinner::create(context, &display.root(), {384, 412});
    }
};

TEST_F(SpinnerTest, DefaultSpinnerFitsEightyUnitsAroundItsCentre) {
    auto spinner = makeSpinner();
    const QRectF bounds = spinner->group().canvasBounds();
    EXPECT_TRUE(QRectF(344, 372, 80, 80).contains(bounds)) << bounds.width();
    EXPECT_GT(bounds.width(), 70);
    EXPECT_NEAR(bounds.center().x(), 384, 1);
    EXPECT_NEAR(bounds.center().y(), 412, 1);
}

TEST_F(SpinnerTest, TurnsOnlyWhileStarted) {
    auto spinner = makeSpinner();
    runtime.advance(500);
    EXPECT_DOUBLE_EQ(spinner->group().rotation(), 0);

    spinner->start();
    runtime.advance(Spinner::kTurnMs / 4);
    EXPECT_NEAR(spinner->group().rotation(), 90, 7) << "a quarter turn, to within a frame";
    runtime.advance(Spinner::kTurnMs);
    // 450 degrees in all, which has to read as 90 again.
    EXPECT_NEAR(spinner->group().rotation(), 90, 7) << "a full turn more wraps round";

    spinner->stop();
    const double stoppedAt = spinner->group().rotation();
    runtime.advance(600);
    EXPECT_DOUBLE_EQ(spinner->group().rotation(), stoppedAt);
    EXPECT_EQ(runtime.pendingTimers(), 0u);

    spinner->start();
    runtime.advance(Spinner::kTurnMs / 4);
    // stoppedAt is near 90, so the sum stays near 180 and needs no wrapping at 360.
    EXPECT_NEAR(spinner->group().rotation(), stoppedAt + 90, 7) << "carries on from where it stood";
}

TEST_F(SpinnerTest, StartingTwiceDoesNotSpinFaster) {
    auto spinner = makeSpinner();
    spinner->start();
    spinner->start();
    // The second start must not add a timer beside the first, which would turn the group twice as
    // far.
    EXPECT_EQ(runtime.pendingTimers(), 1u);
    runtime.advance(Spinner::kTurnMs / 4);
    EXPECT_NEAR(spinner->group().rotation(), 90, 7);
}

TEST_F(SpinnerTest, RotationNeverFiresAfterTheSpinnerIsGone) {
    auto spinner = makeSpinner();
    // This reference keeps the drawn group alive after the spinner is destroyed, so a late turn
    // would still show in its angle.
    std::shared_ptr<Group> drawn = spinner->node();
    spinner->start();
    runtime.advance(100);
    const double last = drawn->rotation();
    drawn->removeFromParent();
    spinner.reset();
    runtime.advance(1000);
    EXPECT_DOUBLE_EQ(drawn->rotation(), last);
    EXPECT_EQ(runtime.pendingTimers(), 0u);
}

} // namespace
} // namespace velmora::testing
