// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/color.h"
#include "platform/display/node.h"

#include <QRectF>

namespace velmora::platform {

// A filled shape with an optional outline: rectangles and circles.
class ShapeNode : public Node {
public:
    using Node::Node;

    const Color& fill() const { return fill_; }
    void setFill(Color fill);
    const Color& stroke() const { return stroke_; }
    double strokeWidth() const { return strokeWidth_; }
    void setStroke(Color stroke, double width);

private:
    Color fill_;
    Color stroke_{0, 0, 0, 0};
    double strokeWidth_ = 0;
};

} // namespace velmora::platform
