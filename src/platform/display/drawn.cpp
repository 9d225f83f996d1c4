// SPDX-License-Identifier: MIT
#include "platform/display/drawn.h"

#include "platform/display/device_pixels.h"

#include <cmath>

namespace velmora::platform {
namespace {

void walk(const Node& node, const QTransform& parentTransform, double parentAlpha,
          const QRectF& clip, bool parentListening,
          const std::function<void(const DrawnNode&)>& visit) {
    if (!node.visible()) {
        return;
    }
    const double alpha = parentAlpha * node.alpha();
    if (alpha <= 0) {
        return;
    }
    const QTransform transform = node.localTransform() * parentTransform;
    const bool listening = parentListening || node.hasTouchHandler();
    if (node.kind() == NodeKind::Group) {
        const auto& group = static_cast<const Group&>(node);
        QRectF inner = clip;
        if (group.clip()) {
            inner = inner.intersected(transform.mapRect(*group.clip()));
            if (inner.isEmpty()) {
                return;
            }
        }
        // A group wholly outside the clip (a list row scrolled away) has nothing to visit; its
        // bounds are kept between frames, so this costs one test instead of a walk.
        if (!transform.mapRect(group.localBounds()).intersects(inner)) {
            return;
        }
        for (const auto& child : group.children()) {
            walk(*child, transform, alpha, inner, listening, visit);
        }
        return;
    }
    const QRectF bounds = transform.mapRect(node.localBounds());
    // Empty content (an empty text) draws nothing, so it is not listed either.
    if (!bounds.intersects(clip)) {
        return;
    }
    visit(DrawnNode{node, transform, bounds, alpha, clip, listening});
}

} // namespace

QRect inkPixels(const DrawnNode& drawn, const QTransform& toDevice) {
    const QRect clip = toDevice.mapRect(drawn.clip).toAlignedRect();
    QRectF reach = drawn.bounds;
    // Outline widths are in the node's own units.
    const double scale = std::sqrt(std::abs(drawn.transform.determinant()));
    switch (drawn.node.kind()) {
    case NodeKind::Text: {
        const auto& text = static_cast<const TextNode&>(drawn.node);
        const QTransform full = drawn.transform * toDevice;
        if (cacheable(full)) {
            // Exactly the picture the renderer copies, give or take the rounding of a picture
            // another text with the same words and style left in the cache.
            const QRect picture =
                textReach(text, full).translated(devicePoint(text.localBounds(), full));
            return picture.adjusted(-1, -1, 1, 1) & clip;
        }
        const double size = text.style().size;
        reach = QRectF(drawn.clip.left(), reach.top() - size / 2, drawn.clip.width(),
                       reach.height() + size);
        break;
    }
    case NodeKind::Rect:
    case NodeKind::Circle: {
        const double stroke = static_cast<const ShapeNode&>(drawn.node).strokeWidth() * scale;
        reach.adjust(-stroke, -stroke, stroke, stroke);
        break;
    }
    case NodeKind::Line: {
        const double width = static_cast<const LineNode&>(drawn.node).width() * scale;
        reach.adjust(-width, -width, width, width);
        break;
    }
    case NodeKind::Image:
    case NodeKind::Group:
        break;
    }
    return toDevice.mapRect(reach).toAlignedRect().adjusted(-2, -2, 2, 2) & clip;
}

void forEachDrawn(const Group& root, const QRectF& visibleArea,
                  const std::function<void(const DrawnNode&)>& visit) {
    walk(root, QTransform(), 1.0, visibleArea, false, visit);
}

DrawnFrame drawnFrame(const Display& display) {
    return drawnFrame(display, display.canvas().toScreen());
}

DrawnFrame drawnFrame(const Display& display, const QTransform& toSurface) {
    const Canvas& canvas = display.canvas();
    DrawnFrame frame;
    const auto collect = [&](const DrawnNode& drawn) {
        frame.nodes.push_back(drawn);
        frame.ink.push_back(inkPixels(drawn, toSurface));
    };
    forEachDrawn(display.root(), canvas.visibleArea(), collect);
    forEachDrawn(display.overlay(), canvas.visibleArea(), collect);
    return frame;
}

} // namespace velmora::platform
