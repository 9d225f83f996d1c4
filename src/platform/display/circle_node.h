// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/shape_node.h"

#include <QRectF>

namespace velmora::platform {

class CircleNode : public ShapeNode {
public:
    explicit CircleNode(double radius) : ShapeNode(NodeKind::Circle), radius_(radius) {}

    double radius() const { return radius_; }

    QRectF localBounds() const override;

private:
    double radius_;
};

} // namespace velmora::platform
