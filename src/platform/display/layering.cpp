// SPDX-License-Identifier: MIT
#include "platform/display/layering.h"

#include "platform/display/device_pixels.h"
#include "platform/display/image_node.h"

#include <QRectF>

namespace velmora::platform {

QRect outerPixels(const DrawnNode& drawn, const QTransform& toDevice) {
    return toDevice.mapRect(drawn.bounds).toAlignedRect().adjusted(-1, -1, 1, 1) &
           toDevice.mapRect(drawn.clip).toAlignedRect();
}

QRect opaquePixels(const DrawnNode& drawn, const QTransform& toDevice, PaintCache& cache) {
    if (drawn.node.kind() != NodeKind::Image || drawn.alpha < 1) {
        return {};
    }
    const QTransform full = drawn.transform * toDevice;
    const QRectF box = drawn.node.localBounds();
    if (!cacheable(full) || deviceSize(box, full).isEmpty()) {
        return {};
    }
    const QPoint at = devicePoint(box, full);
    const QImage& image = cache.scaled(static_cast<const ImageNode&>(drawn.node).picture(),
                                       deviceSize(box, full), at);
    if (image.hasAlphaChannel()) {
        return {};
    }
    return QRect(at + image.offset(), image.size()) & innerPixels(toDevice.mapRect(drawn.clip));
}

const Layering::Outcome& Layering::outcome(std::size_t i) {
    Known& k = known_[i];
    if (!k.outcome) {
        k.outcome = workOut(i);
    }
    return *k.outcome;
}

const QRect& Layering::touched(std::size_t i) {
    Known& k = known_[i];
    if (!k.touched) {
        k.touched = outerPixels(nodes_[i], toDevice_);
    }
    return *k.touched;
}

const QRect& Layering::opaque(std::size_t i) {
    Known& k = known_[i];
    if (!k.opaque) {
        k.opaque = opaquePixels(nodes_[i], toDevice_, cache_);
    }
    return *k.opaque;
}

Layering::Outcome Layering::workOut(std::size_t i) {
    const QRect& mine = touched(i);
    QRegion covered;
    for (std::size_t j = i + 1; j < nodes_.size(); ++j) {
        if (nodes_[j].node.kind() == NodeKind::Image && touched(j).intersects(mine)) {
            const QRect over = opaque(j) & mine;
            if (!over.isEmpty()) {
                covered += over;
            }
        }
    }
    const QRegion shows = QRegion(mine).subtracted(covered);
    Outcome result;
    if (shows.isEmpty()) {
        result.hidden = true;
    } else if (!opaque(i).isEmpty() && !covered.isEmpty()) {
        result.limit = shows;
    }
    return result;
}

} // namespace velmora::platform
