// SPDX-License-Identifier: MIT
#include "platform/host/scaled_damage.h"

#include <cmath>

namespace velmora::platform {

QRegion scaledDamage(const QRegion& changed, const QTransform& deviceToWindow) {
    QRegion window;
    for (const QRect& rect : changed) {
        const QRectF mapped = deviceToWindow.mapRect(QRectF(rect).adjusted(-1, -1, 1, 1));
        const QPoint topLeft(static_cast<int>(std::floor(mapped.left())),
                             static_cast<int>(std::floor(mapped.top())));
        const QPoint bottomRight(static_cast<int>(std::ceil(mapped.right())),
                                 static_cast<int>(std::ceil(mapped.bottom())));
        // This QRect constructor includes both corners: at half scale, device columns 10 to 13
        // become window columns 4 to 8.
        window += QRect(topLeft, bottomRight);
    }
    return window;
}

} // namespace velmora::platform
