// SPDX-License-Identifier: MIT
#include "platform/display/group.h"
#include "platform/display/rect_node.h"
#include "platform/runtime/runtime.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace velmora::platform {
namespace {

TEST(RuntimeTimers, OneShotFiresOnceAtItsDelay) {
    Runtime runtime(0);
    int fired = 0;
    runtime.addTimer(100, [&] { ++fired; });
    // 90 and then 110 ms lie on either side of the delay, since the frame that fires the timer
    // need not fall on 100 exactly.
    runtime.advance(90);
    EXPECT_EQ(fired, 0);
    runtime.advance(20);
    EXPECT_EQ(fired, 1);
    runtime.advance(1000);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(runtime.pendingTimers(), 0u);
}

TEST(RuntimeTimers, RepeatingWithoutLimitKeepsFiringUntilCancelled) {
    Runtime runtime(0);
    int fired = 0;
    // The number after the callback is how often the timer fires; 0 means no limit.
    const TimerId id = runtime.addTimer(
        1000, [&] { ++fired; }, 0);
    // The extra 10 ms leave room for the fifth firing, due at 5000, to land on a frame slightly
    // later.
    runtime.advance(5010);
    EXPECT_EQ(fired, 5);
    runtime.cancelTimer(id);
    runtime.advance(5000);
    EXPECT_EQ(fired, 5);
}

TEST(RuntimeTimers, CancelledTimerNeverFires) {
    Runtime runtime(0);
    bool fired = false;
    const TimerId id = runtime.addTimer(50, [&] { fired = true; });
    runtime.cancelTimer(id);
    runtime.advance(500);
    EXPECT_FALSE(fired);
}

TEST(RuntimeTimers, TimerWhoseOwnerIsGoneNeverFires) {
    Runtime runtime(0);
    bool fired = false;
    auto owner = std::make_shared<Group>();
    runtime.addTimer(
        50, [&] { fired = true; }, 1, owner);
    // Lets go of the only reference the test holds. The timer must not keep its owner alive, or it
    // would still fire.
    owner.reset();
    runtime.advance(500);
    EXPECT_FALSE(fired);
    EXPECT_EQ(runtime.pendingTimers(), 0u);
}

TEST(RuntimeTimers, TimerCancelledByAnEarlierOneInTheSameFrameDoesNotFire) {
    Runtime runtime(0);
    bool secondFired = false;
    TimerId second = 0;
    // second is captured by reference and still 0 here; it holds the real id by the time the
    // callback runs.
    runtime.addTimer(10, [&] { runtime.cancelTimer(second); });
    second = runtime.addTimer(12, [&] { secondFired = true; });
    runtime.advance(100);
    EXPECT_FALSE(secondFired);
}

TEST(RuntimeClocks, WallClockAdvancesWithTheVirtualClock) {
    Runtime runtime(1'544'560'260'000); // 2018-12-11T20:31:00Z
    runtime.advance(90 * 60 * 1000);
    // The constructor takes milliseconds and this returns seconds: 5,400,000 ms on top of the
    // start make 5400 seconds more.
    EXPECT_EQ(runtime.wallClockSeconds(), 1'544'560'260 + 90 * 60);
    // timeMs counts from 0 whatever the wall clock starts at. The tolerance covers rounding from
    // adding up many frames.
    EXPECT_NEAR(runtime.timeMs(), 90 * 60 * 1000, 1e-6);
}

// Crossing idle frames in one go must land every timer on the very frame, to the last bit of
// the clock, that stepping frame by frame lands it on: scripts and their clocks depend on it.
TEST(RuntimeClocks, SkippingIdleFramesFiresEveryTimerWhenSteppingWould) {
    // The minus sign and the added 0.5 and 0.25 mark which timer wrote a value, so two timers
    // changing places shows up even at equal times. The callbacks refer to the runtime and the
    // list passed in, so both must outlive the run.
    const auto schedule = [](Runtime& runtime, std::vector<double>& fired) {
        runtime.addTimer(
            1000, [&] { fired.push_back(runtime.timeMs()); }, 0);
        runtime.addTimer(0, [&] { fired.push_back(-runtime.timeMs()); });
        runtime.addTimer(12'345, [&] {
            fired.push_back(runtime.timeMs());
            runtime.addTimer(777, [&] { fired.push_back(runtime.timeMs() + 0.5); });
        });
        runtime.addTimer(
            333, [&] { fired.push_back(runtime.timeMs() + 0.25); }, 3);
    };
    constexpr double kSpan = 100'000.5;
    Runtime stepped(0);
    std::vector<double> steppedFires;
    schedule(stepped, steppedFires);
    stepped.advance(kSpan);

    Runtime skipping(0);
    std::vector<double> skippingFires;
    schedule(skipping, skippingFires);
    double left = kSpan;
    int steps = 0;
    while (left > 1e-9) {
        // Returns the time still to go after the idle frames. The step below then runs the frame
        // in which something is due.
        left = skipping.skipIdleFrames(left);
        if (left <= 1e-9) {
            break;
        }
        // The last step may be shorter than a frame, so that the total comes to kSpan.
        const double dt = std::min(Runtime::kFrameMs, left);
        skipping.step(dt);
        ++steps;
        left -= dt;
    }
    EXPECT_EQ(skippingFires, steppedFires);
    EXPECT_EQ(skipping.timeMs(), stepped.timeMs());
    // At most 106 firings fit in the span: 100 from the repeating timer, 3 from the one limited to
    // three, and one each from the other three.
    EXPECT_LT(steps, 120) << "one step per due timer, not one per frame";
}

TEST(RuntimeClocks, NextTimerDueIsTheEarliestOrNoneAtAll) {
    Runtime runtime(0);
    // With no timer pending the answer is infinity, so a caller can take a minimum without a
    // special case.
    EXPECT_TRUE(std::isinf(runtime.nextTimerDueMs()));
    runtime.addTimer(500, [] {});
    const TimerId soon = runtime.addTimer(200, [] {});
    EXPECT_EQ(runtime.nextTimerDueMs(), 200);
    runtime.cancelTimer(soon);
    EXPECT_EQ(runtime.nextTimerDueMs(), 500);
}

struct EasingCase {
    QEasingCurve::Type easing;
    const char* name;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of EasingCase;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const EasingCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenEasing : public ::testing::TestWithParam<EasingCase> {};

TEST_P(TweenEasing, ReachesItsTargetsExactlyAndCallsCompletionOnce) {
    Runtime runtime(0);
    auto node = std::make_shared<RectNode>(10, 10);
    node->setPosition(0, 0);
    int completed = 0;
    runtime.tween(node,
                  {.to = {.x = 300.0, .y = -40.0, .xScale = 2.0, .alpha = 0.25, .rotation = 90.0},
                   .timeMs = 900,
                   .easing = GetParam().easing,
                   .onComplete = [&] { ++completed; }});
    runtime.advance(450);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(runtime.tweensRunning());
    // 950 ms in all, just past the 900 of the tween.
    runtime.advance(500);
    EXPECT_EQ(completed, 1);
    // The end values must be the targets themselves, whatever the curve gives for its last point.
    EXPECT_DOUBLE_EQ(node->x(), 300);
    EXPECT_DOUBLE_EQ(node->y(), -40);
    EXPECT_DOUBLE_EQ(node->xScale(), 2);
    // yScale was not among the targets, so it keeps its starting value.
    EXPECT_DOUBLE_EQ(node->yScale(), 1);
    EXPECT_DOUBLE_EQ(node->alpha(), 0.25);
    EXPECT_DOUBLE_EQ(node->rotation(), 90);
    EXPECT_FALSE(runtime.tweensRunning());
}

// The name becomes part of the test name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Easings, TweenEasing,
                         ::testing::Values(EasingCase{QEasingCurve::Linear, "linear"},
                                           EasingCase{QEasingCurve::InExpo, "inExpo"},
                                           EasingCase{QEasingCurve::OutExpo, "outExpo"},
                                           EasingCase{QEasingCurve::OutBounce, "outBounce"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Tween, InExpoStaysLowAtHalfTimeAndLinearIsHalfway) {
    Runtime runtime(0);
    auto slow = std::make_shared<RectNode>(1, 1);
    auto even = std::make_shared<RectNode>(1, 1);
    slow->setAlpha(0);
    even->setAlpha(0);
    runtime.tween(slow, {.to = {.alpha = 1.0}, .timeMs = 1000, .easing = QEasingCurve::InExpo});
    runtime.tween(even, {.to = {.alpha = 1.0}, .timeMs = 1000, .easing = QEasingCurve::Linear});
    runtime.advance(500);
    // InExpo is about 2 to the power of 10 * (t - 1), which at t = 0.5 is about 0.03.
    EXPECT_LT(slow->alpha(), 0.1);
    EXPECT_NEAR(even->alpha(), 0.5, 0.02);
}

TEST(Tween, DelayHoldsTheStartAndStartValuesAreTakenWhenItBegins) {
    Runtime runtime(0);
    auto node = std::make_shared<RectNode>(1, 1);
    runtime.tween(node, {.to = {.x = 100.0}, .timeMs = 100, .delayMs = 200});
    runtime.advance(150);
    node->setX(50); // moved by someone else before the tween starts
    runtime.advance(100);
    // 250 ms in, the tween has run about 50 of its 100 ms, starting from the 50 set during the
    // delay and not from the 0 at the time of the call.
    EXPECT_GT(node->x(), 50);
    EXPECT_LT(node->x(), 100);
    runtime.advance(100);
    EXPECT_DOUBLE_EQ(node->x(), 100);
}

TEST(Tween, CompletionsOfOneFrameRunInTheOrderTheTweensWereStarted) {
    Runtime runtime(0);
    auto a = std::make_shared<RectNode>(1, 1);
    auto b = std::make_shared<RectNode>(1, 1);
    std::vector<std::string> order;
    // The first tween is on b, the node created second, so an order taken from the nodes' creation
    // would fail.
    runtime.tween(
        b, {.to = {.x = 1.0}, .timeMs = 100, .onComplete = [&] { order.push_back("first"); }});
    runtime.tween(
        a, {.to = {.x = 1.0}, .timeMs = 100, .onComplete = [&] { order.push_back("second"); }});
    runtime.advance(200);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST(Tween, NodeThatIsGoneNeverGetsItsCompletion) {
    Runtime runtime(0);
    auto node = std::make_shared<RectNode>(1, 1);
    bool completed = false;
    runtime.tween(node,
                  {.to = {.alpha = 0.0}, .timeMs = 100, .onComplete = [&] { completed = true; }});
    // The tween must not hold the node alive; with the last reference gone it is dropped without
    // calling onComplete.
    node.reset();
    runtime.advance(500);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(runtime.tweensRunning());
}

TEST(Tween, CancelledTweenStopsWhereItIs) {
    Runtime runtime(0);
    auto node = std::make_shared<RectNode>(1, 1);
    const TweenId id = runtime.tween(node, {.to = {.x = 100.0}, .timeMs = 1000});
    runtime.advance(500);
    const double where = node->x();
    runtime.cancelTween(id);
    // Long enough to have reached 100 if the tween were still running.
    runtime.advance(1000);
    EXPECT_DOUBLE_EQ(node->x(), where);
}

} // namespace
} // namespace velmora::platform
