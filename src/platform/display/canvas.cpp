/*
 * Fits the fixed logical canvas to a screen: setScreen() works out scale, offset and visible part
 * together, and both mappings read the results.
 */
#include "platform/display/canvas.h"

#include <algorithm>

namespace velmora::platform {

void Canvas::setScreen(QSize screen) {
    screen_ = QSize(std::max(1, screen.width()), std::max(1, screen.height()));
    // The larger ratio covers both axes: 1080 x 1920 gives 1.875, an x offset of -180 and a
    // visible width of 576.
    scale_ = std::max(screen_.width() / kWidth, screen_.height() / kHeight);
    offset_ =
        QPointF((screen_.width() - kWidth * scale_) / 2, (screen_.height() - kHeight * scale_) / 2);
    const double w = std::min(kWidth, screen_.width() / scale_);
    const double h = std::min(kHeight, screen_.height() / scale_);
    visible_ = QRectF((kWidth - w) / 2, (kHeight - h) / 2, w, h);
}

QTransform Canvas::toScreen() const {
    return QTransform(scale_, 0, 0, scale_, offset_.x(), offset_.y());
}

QPointF Canvas::toCanvas(QPointF screenPoint) const {
    return (screenPoint - offset_) / scale_;
}

} // namespace velmora::platform
