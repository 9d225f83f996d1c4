// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/drawn.h"
#include "platform/display/paint_cache.h"

#include <QRect>
#include <QRegion>
#include <QTransform>
#include <cstddef>
#include <optional>
#include <vector>

namespace velmora::platform {

// The device pixels a node may touch.
QRect outerPixels(const DrawnNode& drawn, const QTransform& toDevice);

// The device pixels an opaque picture paints over whatever lies beneath: a picture from the
// cache without a see-through pixel, at full opacity. Empty for anything else.
QRect opaquePixels(const DrawnNode& drawn, const QTransform& toDevice, PaintCache& cache);

// What the sweep of paintLayers finds for each node, worked out only for the nodes asked about:
// repainting a clock asks about the few nodes around it, not the whole screen. A node is hidden
// where the opaque pictures above cover all it may touch; an opaque picture partly covered is
// limited to the part that shows.
class Layering {
public:
    Layering(const std::vector<DrawnNode>& nodes, const QTransform& toDevice, PaintCache& cache)
        : nodes_(nodes), toDevice_(toDevice), cache_(cache), known_(nodes.size()) {}

    struct Outcome {
        bool hidden = false;
        std::optional<QRegion> limit;
    };

    const Outcome& outcome(std::size_t i);

private:
    struct Known {
        std::optional<QRect> touched;
        std::optional<QRect> opaque;
        std::optional<Outcome> outcome;
    };

    const QRect& touched(std::size_t i);
    const QRect& opaque(std::size_t i);
    // Only opaque pictures cover, each within what it may touch, so only those above that
    // reach this node's pixels matter.
    Outcome workOut(std::size_t i);

    const std::vector<DrawnNode>& nodes_;
    const QTransform& toDevice_;
    PaintCache& cache_;
    std::vector<Known> known_;
};

} // namespace velmora::platform
