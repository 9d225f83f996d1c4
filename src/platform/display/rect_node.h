// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/shape_node.h"

#include <QRectF>

namespace velmora::platform {

class RectNode : public ShapeNode {
public:
    RectNode(double width, double height)
        : ShapeNode(NodeKind::Rect), width_(width), height_(height) {}

    double width() const { return width_; }
    double height() const { return height_; }
    void setSize(double width, double height);
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius);

    QRectF localBounds() const override;

private:
    double width_, height_;
    double cornerRadius_ = 0;
};

} // namespace velmora::platform
