#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QTransform>

namespace velmora::platform {

// The fixed logical canvas and how it maps onto a device screen: one scale factor for both axes
// so the canvas fills the screen, centred, the overflow cropped.
class Canvas {
public:
    static constexpr double kWidth = 768;
    static constexpr double kHeight = 1024;

    explicit Canvas(QSize screen = {768, 1024}) { setScreen(screen); }

    void setScreen(QSize screen);
    QSize screen() const { return screen_; }
    double scale() const { return scale_; }

    // The part of the canvas the screen shows, in canvas units.
    QRectF visibleArea() const { return visible_; }
    QPointF topLeft() const { return visible_.topLeft(); }
    QPointF bottomRight() const { return visible_.bottomRight(); }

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
