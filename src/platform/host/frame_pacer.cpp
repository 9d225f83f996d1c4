// SPDX-License-Identifier: MIT
#include "platform/host/frame_pacer.h"

#include "platform/runtime/runtime.h"

#include <algorithm>

namespace velmora::platform {

FramePacer::FramePacer(double refreshRate)
    : refreshMs_(refreshRate > 0 ? 1000 / refreshRate : Runtime::kFrameMs) {}

double FramePacer::untilNextFrame(double nowMs, bool busy, double timerDueInMs) const {
    return std::max(busy ? lastFrameMs_ + refreshMs_ - nowMs : timerDueInMs, 0.0);
}

} // namespace velmora::platform
