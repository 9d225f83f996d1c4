// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/display.h"
#include "platform/display/group.h"
#include "platform/display/node.h"

#include <QRect>
#include <QRectF>
#include <QTransform>
#include <functional>
#include <vector>

namespace velmora::platform {

// One node as it is actually drawn this frame.
struct DrawnNode {
    const Node& node;
    QTransform transform; // node coordinates to canvas
    QRectF bounds;        // canvas units, after every transform and scroll offset
    double alpha;         // multiplied down the tree
    QRectF clip;          // canvas units; the node is drawn only inside it
    bool listening;       // it or an enclosing group would react to a touch now
};

// Visits, back to front, every leaf that is visible, not fully transparent and inside both the
// visible area and its clips. Painting and the dump walk the tree the same way, so what the dump
// lists is what the screen shows.
void forEachDrawn(const Group& root, const QRectF& visibleArea,
                  const std::function<void(const DrawnNode&)>& visit);

// The device pixels a drawn node may put ink on: its box with a margin for outlines and
// smoothing; for a text the picture the renderer copies from the paint cache, or, drawn turned
// or mirrored, the whole width of its clip, which a slanted glyph may reach.
QRect inkPixels(const DrawnNode& drawn, const QTransform& toDevice);

// What the stage (the app's tree, then the overlay) draws now, back to front, each node with
// the device pixels it may put ink on. It refers to the nodes themselves, so it holds only until
// the tree next changes.
struct DrawnFrame {
    std::vector<DrawnNode> nodes;
    std::vector<QRect> ink;
};
DrawnFrame drawnFrame(const Display& display);
// The same with the ink in the pixels of a surface that shows the stage through `toSurface`.
DrawnFrame drawnFrame(const Display& display, const QTransform& toSurface);

} // namespace velmora::platform
