// SPDX-License-Identifier: MIT
#include "platform/display/shape_node.h"

namespace velmora::platform {

void ShapeNode::setFill(Color fill) {
    fill_ = fill;
    changed();
}

void ShapeNode::setStroke(Color stroke, double width) {
    stroke_ = stroke;
    strokeWidth_ = width;
    changed();
}

} // namespace velmora::platform
