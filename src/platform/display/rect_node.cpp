// SPDX-License-Identifier: MIT
#include "platform/display/rect_node.h"

namespace velmora::platform {

void RectNode::setSize(double width, double height) {
    width_ = width;
    height_ = height;
    changed();
}

void RectNode::setCornerRadius(double radius) {
    cornerRadius_ = radius;
    changed();
}

QRectF RectNode::localBounds() const {
    return {-anchorX() * width_, -anchorY() * height_, width_, height_};
}

} // namespace velmora::platform
