// SPDX-License-Identifier: MIT
#include "platform/host/frame_pacer.h"

#include <cmath>
#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

TEST(FramePacer, WhileSomethingMovesFramesComeOnceARefresh) {
    FramePacer pacer(60);
    EXPECT_EQ(pacer.untilNextFrame(100, true, INFINITY), 0) << "the first frame at once";
    pacer.frameStarted(100);
    // Events right after a frame do not bring the next one forward.
    EXPECT_NEAR(pacer.untilNextFrame(101, true, INFINITY), 1000.0 / 60 - 1, 1e-9);
    EXPECT_NEAR(pacer.untilNextFrame(110, true, 0), 1000.0 / 60 - 10, 1e-9);
    EXPECT_EQ(pacer.untilNextFrame(130, true, INFINITY), 0) << "late: at once";
}

TEST(FramePacer, WhileNothingMovesTheNextTimerSetsTheFrame) {
    FramePacer pacer(60);
    pacer.frameStarted(100);
    EXPECT_EQ(pacer.untilNextFrame(101, false, 250), 250);
    EXPECT_EQ(pacer.untilNextFrame(101, false, -5), 0) << "a timer overdue fires now";
    EXPECT_TRUE(std::isinf(pacer.untilNextFrame(101, false, INFINITY))) << "no timer, no frame";
}

TEST(FramePacer, TheDisplaysOwnRateSetsTheInterval) {
    EXPECT_NEAR(FramePacer(144).refreshMs(), 1000.0 / 144, 1e-9);
    EXPECT_NEAR(FramePacer(0).refreshMs(), 1000.0 / 60, 1e-9) << "a screen that does not say";
}

} // namespace
} // namespace velmora::platform
