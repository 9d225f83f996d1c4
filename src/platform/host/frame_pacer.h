// SPDX-License-Identifier: MIT
#pragma once

#include <limits>

namespace velmora::platform {

// When the window's next frame runs. While something moves (a tween, a finger on the screen,
// touches not yet delivered) or the stage changed, at the display's next refresh after the last
// frame, never sooner, however many events come in; otherwise when the next timer falls due,
// and never while none is set.
class FramePacer {
public:
    // `refreshRate` in frames per second, as the screen reports it; 0 when it does not know.
    explicit FramePacer(double refreshRate);

    double refreshMs() const { return refreshMs_; }

    // Milliseconds from `nowMs` until the next frame, infinity for none. `timerDueInMs` is how
    // long the earliest timer has to go, infinity with none.
    double untilNextFrame(double nowMs, bool busy, double timerDueInMs) const;

    void frameStarted(double nowMs) { lastFrameMs_ = nowMs; }

private:
    double refreshMs_;
    double lastFrameMs_ = -std::numeric_limits<double>::infinity();
};

} // namespace velmora::platform
