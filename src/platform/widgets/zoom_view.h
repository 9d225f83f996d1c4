// SPDX-License-Identifier: MIT
#pragma once

#include "platform/widgets/widget_context.h"

#include <memory>
#include <optional>

namespace velmora::platform {

struct ZoomViewOptions {
    // The frame in the parent's units; the view draws and takes touches only inside it.
    double left = 0, top = 0, width = Canvas::kWidth, height = Canvas::kHeight;
};

// A clipped window on a picture-like content group that is wider than the screen may allow: it
// opens fitted to the frame's width, a double tap (or the wheel with the zoom modifier) zooms to
// full size around the point and back, and a drag pans in both directions within the content.
// The plain wheel pans vertically. Content coordinates start at (0, 0), its top-left corner.
class ZoomView : public std::enable_shared_from_this<ZoomView> {
public:
    static std::shared_ptr<ZoomView> create(WidgetContext context, Group* parent,
                                            ZoomViewOptions options);

    Group& group() { return *frame_; }
    Group& content() { return *content_; }
    Node& touchNode() { return *background_; }

    // Shows the content fitted to the frame's width, from its top. Call once it is built.
    void fitToWidth();
    // The scale that fits the content's width into the frame; never above full size.
    double fitScale() const;
    double scale() const { return content_->xScale(); }
    // Where the content's top-left corner sits in the frame.
    QPointF offset() const { return {content_->x(), content_->y()}; }

    // Zooms to `scale` (kept between the fitting scale and full size), keeping the content point
    // under `focus` (frame units) where it is, as far as the content's edges allow.
    void zoomTo(double scale, QPointF focus);
    // Moves the content by (dx, dy) frame units, kept within its edges.
    void panBy(double dx, double dy);

    // The longest pause between the two taps of a double tap, and how far apart they may land.
    static constexpr double kDoubleTapMs = 300;
    static constexpr double kDoubleTapDistance = 40;

private:
    struct Drag {
        int id;
        QPointF startPointer;
        QPointF startOffset;
        bool moved = false;
    };
    struct Tap {
        double timeMs;
        QPointF pos;
    };

    ZoomView(WidgetContext context, ZoomViewOptions options);
    void installHandlers();
    bool onTouch(const TouchEvent& event);
    bool onWheel(double steps);
    bool onZoom(QPointF canvasPoint, double steps);
    void released(const TouchEvent& event);
    QPointF toFrame(QPointF canvasPoint) const;
    // The offset moved back inside the content's edges at the current scale.
    QPointF clamped(QPointF offset) const;
    void place(QPointF offset);

    WidgetContext context_;
    ZoomViewOptions options_;
    std::shared_ptr<Group> frame_;
    std::shared_ptr<RectNode> background_;
    std::shared_ptr<Group> content_;
    std::optional<Drag> drag_;
    std::optional<Tap> lastTap_;
};

} // namespace velmora::platform
