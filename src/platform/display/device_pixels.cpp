// SPDX-License-Identifier: MIT
#include "platform/display/device_pixels.h"

#include <cmath>

namespace velmora::platform {

bool cacheable(const QTransform& toDevice) {
    return toDevice.type() <= QTransform::TxScale && toDevice.m11() > 0 && toDevice.m22() > 0;
}

QSize deviceSize(const QRectF& box, const QTransform& toDevice) {
    // A side under half a device pixel rounds to 0.
    return {qRound(box.width() * toDevice.m11()), qRound(box.height() * toDevice.m22())};
}

QPoint devicePoint(const QRectF& box, const QTransform& toDevice) {
    const QPointF corner = toDevice.map(box.topLeft());
    return {qRound(corner.x()), qRound(corner.y())};
}

QRect innerPixels(const QRectF& r) {
    const int left = static_cast<int>(std::ceil(r.left()));
    const int top = static_cast<int>(std::ceil(r.top()));
    const int right = static_cast<int>(std::floor(r.right()));
    const int bottom = static_cast<int>(std::floor(r.bottom()));
    return right > left && bottom > top ? QRect(left, top, right - left, bottom - top) : QRect();
}

QRect textReach(const TextNode& text, const QTransform& toDevice) {
    constexpr int kPad = 3;
    const QRectF box = text.localBounds();
    const QRectF extent = text.extent();
    const double sx = toDevice.m11();
    const double sy = toDevice.m22();
    // Rounds outward, then pads: a glyph reaching 2 units left of the box at scale 1.875 gives
    // floor(-3.75) - 3 = -7.
    const QPoint topLeft(static_cast<int>(std::floor((extent.left() - box.left()) * sx)) - kPad,
                         static_cast<int>(std::floor((extent.top() - box.top()) * sy)) - kPad);
    const QPoint past(static_cast<int>(std::ceil((extent.right() - box.left()) * sx)) + kPad,
                      static_cast<int>(std::ceil((extent.bottom() - box.top()) * sy)) + kPad);
    return {topLeft, QSize(past.x() - topLeft.x(), past.y() - topLeft.y())};
}

} // namespace velmora::platform
