// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/color.h"
#include "platform/display/node.h"

#include <QPointF>
#include <QRectF>
#include <vector>

namespace velmora::platform {

class LineNode : public Node {
public:
    explicit LineNode(std::vector<QPointF> points);

    const std::vector<QPointF>& points() const { return points_; }
    const Color& color() const { return color_; }
    void setColor(Color color);
    double width() const { return width_; }
    void setWidth(double width);

    QRectF localBounds() const override;

private:
    std::vector<QPointF> points_;
    Color color_;
    double width_ = 1;
};

} // namespace velmora::platform
