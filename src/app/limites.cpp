// SPDX-License-Identifier: MIT
#include "app/limites.h"

namespace velmora::app {

// The visible area's own corners: centred on the canvas up to 9:16, and from the canvas top on a
// taller screen, where the area grows past the canvas bottom.
QPointF Limites::topLeft() const {
    return canvas_.topLeft();
}

QPointF Limites::bottomRight() const {
    return canvas_.bottomRight();
}

} // namespace velmora::app
