// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QTransform>

namespace velmora::platform {

// The fixed logical canvas and how it maps onto a device screen: one scale factor for both axes
// so the canvas fills the screen, centred, the overflow cropped. A screen taller than 9:16 would
// crop the layout's sides; it keeps a visible width of 576 instead and shows the canvas past its
// bottom edge, the top staying at the canvas top.
class Canvas {
public:
    static constexpr double kWidth = 768;
    static constexpr double kHeight = 1024;
    static constexpr double kNarrowestVisibleWidth = 576;
    static constexpr int kNarrowestWidthRatio = 9;
    static constexpr int kNarrowestHeightRatio = 16;

    explicit Canvas(QSize screen = {768, 1024}) { setScreen(screen); }

    void setScreen(QSize screen);
    QSize screen() const { return screen_; }
    double scale() const { return scale_; }

    // The part of the canvas the screen shows, in canvas units.
    QRectF visibleArea() const { return visible_; }
    QPointF topLeft() const { return visible_.topLeft(); }
    QPointF bottomRight() const { return visible_.bottomRight(); }
    // What a layer meant to cover the whole canvas has to cover: the canvas, grown downwards to
    // the visible bottom on a screen taller than the canvas.
    QRectF wholeArea() const;

    // Canvas units to screen pixels, and back.
    QTransform toScreen() const;
    QPointF toCanvas(QPointF screenPoint) const;

private:
    QSize screen_;
    double scale_ = 1;
    QPointF offset_;
    QRectF visible_;
};

} // namespace velmora::platform
