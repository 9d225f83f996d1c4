// SPDX-License-Identifier: MIT
#include "platform/display/line_node.h"

#include <algorithm>

namespace velmora::platform {

LineNode::LineNode(std::vector<QPointF> points) : Node(NodeKind::Line), points_(std::move(points)) {
    setAnchor(0, 0);
}

void LineNode::setColor(Color color) {
    color_ = color;
    changed();
}

void LineNode::setWidth(double width) {
    width_ = width;
    changed();
}

QRectF LineNode::localBounds() const {
    if (points_.empty()) {
        return {};
    }
    double minX = points_[0].x(), maxX = minX, minY = points_[0].y(), maxY = minY;
    for (const QPointF& p : points_) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    const double half = width_ / 2;
    return QRectF(minX - half, minY - half, maxX - minX + width_, maxY - minY + width_);
}

} // namespace velmora::platform
