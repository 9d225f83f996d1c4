/*
 * Centres the visible area on the canvas to get its corners.
 */
#include "app/limites.h"

namespace velmora::app {

using platform::Canvas;

QPointF Limites::topLeft() const {
    const QRectF visible = canvas_.visibleArea();
    // A visible area 40 units wider than the canvas starts at x = -20.
    return {(Canvas::kWidth - visible.width()) / 2, (Canvas::kHeight - visible.height()) / 2};
}

QPointF Limites::bottomRight() const {
    const QRectF visible = canvas_.visibleArea();
    return topLeft() + QPointF(visible.width(), visible.height());
}

} // namespace velmora::app
