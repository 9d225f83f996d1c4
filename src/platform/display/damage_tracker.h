// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/display.h"
#include "platform/display/drawn.h"

#include <QRegion>
#include <QTransform>
#include <cstdint>
#include <vector>

namespace velmora::platform {

// Which device pixels of the stage changed since the last look, so that a window repaints a
// ticking clock instead of the whole screen. It compares the nodes drawn now with those drawn
// at the last look: one that appeared, went, changed its content, moved, faded or changed its
// clip marks where it was and where it is; a change in the order nodes stack in marks the whole
// screen.
class DamageTracker {
public:
    // Everything, the first time and whenever the screen's size changed.
    QRegion changedPixels(const Display& display);

    // What the last look saw drawn: painting the changed pixels straight after it paints from
    // this instead of walking the tree again. It holds only until the tree next changes.
    const DrawnFrame& lastLook() const { return frame_; }

private:
    struct Seen {
        std::uint64_t version;
        QTransform transform;
        double alpha;
        QRectF clip;
        QRect ink;
    };

    DrawnFrame frame_;
    std::vector<Seen> last_;
    QSize screen_;
};

} // namespace velmora::platform
