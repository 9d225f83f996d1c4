// SPDX-License-Identifier: MIT
#include "platform/display/canvas.h"

#include <algorithm>

namespace velmora::platform {

void Canvas::setScreen(QSize screen) {
    screen_ = QSize(std::max(1, screen.width()), std::max(1, screen.height()));
    // Compared in integers so a screen of exactly 9:16 takes the even zoom, as it always did.
    const bool tallerThanLayout = qint64(screen_.width()) * kNarrowestHeightRatio <
                                  qint64(screen_.height()) * kNarrowestWidthRatio;
    if (tallerThanLayout) {
        // Cropping the sides further would cut the layout, so the zoom keeps the narrowest width
        // laid out and the screen shows more canvas below instead.
        scale_ = screen_.width() / kNarrowestVisibleWidth;
        visible_ = QRectF((kWidth - kNarrowestVisibleWidth) / 2, 0, kNarrowestVisibleWidth,
                          screen_.height() / scale_);
        offset_ = -visible_.topLeft() * scale_;
        return;
    }
    scale_ = std::max(screen_.width() / kWidth, screen_.height() / kHeight);
    offset_ =
        QPointF((screen_.width() - kWidth * scale_) / 2, (screen_.height() - kHeight * scale_) / 2);
    const double w = std::min(kWidth, screen_.width() / scale_);
    const double h = std::min(kHeight, screen_.height() / scale_);
    visible_ = QRectF((kWidth - w) / 2, (kHeight - h) / 2, w, h);
}

QRectF Canvas::wholeArea() const {
    return QRectF(0, 0, kWidth, kHeight).united(visible_);
}

QTransform Canvas::toScreen() const {
    return QTransform(scale_, 0, 0, scale_, offset_.x(), offset_.y());
}

QPointF Canvas::toCanvas(QPointF screenPoint) const {
    return (screenPoint - offset_) / scale_;
}

} // namespace velmora::platform
