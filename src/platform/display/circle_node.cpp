// SPDX-License-Identifier: MIT
#include "platform/display/circle_node.h"

namespace velmora::platform {

QRectF CircleNode::localBounds() const {
    const double d = 2 * radius_;
    return {-anchorX() * d, -anchorY() * d, d, d};
}

} // namespace velmora::platform
