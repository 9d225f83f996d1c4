// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/display.h"
#include "platform/display/drawn.h"
#include "platform/display/paint_cache.h"

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QTransform>
#include <cstdint>
#include <optional>
#include <vector>

namespace velmora::platform {

// Which pixels of a surface showing the stage changed since the last look, so that a window
// repaints a ticking clock instead of the whole screen. It compares the nodes drawn now with
// those drawn at the last look: one that appeared, went, changed its content, moved, faded or
// changed its clip marks where it was and where it is; a change in the order nodes stack in
// marks the whole surface.
class DamageTracker {
public:
    // The content of one clip moved by whole pixels while nothing else moved: the pixels of
    // `area` are those of `area.translated(-by)` at the last look, except those in `repaint`.
    struct Shift {
        QRect area;
        QPoint by;
    };
    struct Damage {
        // What has to be painted, after the shift when there is one.
        QRegion repaint;
        std::optional<Shift> shift;
    };

    // The device pixels that changed: everything the first time and whenever the screen's
    // size changed.
    QRegion changedPixels(const Display& display);

    // The same on a surface of `surface` pixels that shows the stage through `toSurface`, with
    // `cache` holding the pictures at its scale. A scroll that moved its content by whole
    // pixels comes back as a shift, with only what the shift cannot give to repaint: the strip
    // that came into view, what lies above or beneath the content and shows through it, and
    // whatever else changed. Everything when the surface or its transform changed.
    Damage look(const Display& display, const QTransform& toSurface, QSize surface,
                PaintCache& cache);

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
    // A node that only moved, each node by the same amount when a scroll moved them.
    struct Move {
        std::size_t index;
        QPointF by;
        QRectF clip;
    };
    struct Comparison {
        QRegion changed;
        // What changed other than by moving: appeared, went, changed content, faded.
        QRegion otherwise;
        std::vector<Move> moves;
        std::vector<std::size_t> unchanged;
        bool everything = false;
    };

    Comparison compare(const Display& display, const QTransform& toSurface, QSize surface);
    std::optional<Damage> shifted(const Comparison& comparison, const QTransform& toSurface,
                                  QSize surface, PaintCache& cache) const;

    DrawnFrame frame_;
    std::vector<Seen> last_;
    QSize surface_;
    QTransform toSurface_;
};

} // namespace velmora::platform
