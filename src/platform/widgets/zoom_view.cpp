// SPDX-License-Identifier: MIT
#include "platform/widgets/zoom_view.h"

#include "platform/widgets/forward_to.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget_theme.h"

#include <algorithm>
#include <cmath>

namespace velmora::platform {
namespace {

constexpr double kWheelStepUnits = 80;
// Each step of the zoom wheel scales by this much.
constexpr double kZoomStep = 1.25;

} // namespace

std::shared_ptr<ZoomView> ZoomView::create(WidgetContext context, Group* parent,
                                           ZoomViewOptions options) {
    std::shared_ptr<ZoomView> view(new ZoomView(context, options));
    view->installHandlers();
    if (parent) {
        parent->insert(view->frame_);
    }
    return view;
}

ZoomView::ZoomView(WidgetContext context, ZoomViewOptions options)
    : context_(context), options_(options), frame_(std::make_shared<Group>()),
      content_(std::make_shared<Group>()) {
    frame_->setName("zoom-view");
    frame_->setPosition(options_.left, options_.top);
    frame_->setClip(QRectF(0, 0, options_.width, options_.height));
    // Under the content, so that a touch anywhere in the frame pans.
    background_ = context_.display.newRect(frame_.get(), 0, 0, options_.width, options_.height);
    background_->setAnchor(0, 0);
    background_->setFill(theme::kTransparent);
    content_->setName("zoom-content");
    frame_->insert(content_);
}

void ZoomView::installHandlers() {
    background_->setTouchHandler(forwardTo(shared_from_this(), &ZoomView::onTouch));
    background_->setWheelHandler(forwardTo(shared_from_this(), &ZoomView::onWheel));
    std::weak_ptr<ZoomView> weak = weak_from_this();
    context_.input.setZoomHandler(*background_, [weak](QPointF point, double steps) {
        auto self = weak.lock();
        return self && self->onZoom(point, steps);
    });
}

double ZoomView::fitScale() const {
    const double width = content_->localBounds().right();
    // Content 1600 wide in a frame of 800 gives 0.5; content that already fits gives 1.0 and is
    // not enlarged.
    return width > options_.width ? options_.width / width : 1.0;
}

void ZoomView::fitToWidth() {
    content_->setScale(fitScale(), fitScale());
    place({0, 0});
}

void ZoomView::zoomTo(double scale, QPointF focus) {
    const double target = std::clamp(scale, fitScale(), 1.0);
    const double before = this->scale();
    // The content point under the focus stays under it.
    const QPointF point = (focus - offset()) / before;
    content_->setScale(target, target);
    // From scale 0.5, offset (0, 0) and focus (200, 100), the content point is (400, 200); at
    // scale 1 the offset (-200, -100) puts it back under the focus, before clamping.
    place(focus - point * target);
}

void ZoomView::panBy(double dx, double dy) {
    place(offset() + QPointF(dx, dy));
}

QPointF ZoomView::clamped(QPointF offset) const {
    const QRectF bounds = content_->localBounds();
    const double s = scale();
    const double width = std::max(0.0, bounds.right()) * s;
    const double height = std::max(0.0, bounds.bottom()) * s;
    // The banner may cover the frame's foot: the content's end can then be brought above it.
    double covered = 0;
    if (const std::optional<double> footerTop = context_.display.footerTop()) {
        const QRectF frame =
            frame_->canvasTransform().mapRect(QRectF(0, 0, options_.width, options_.height));
        covered = std::clamp(frame.bottom() - *footerTop, 0.0, frame.height());
    }
    // Narrower than the frame: centred; otherwise no gap at either side.
    const double x = width <= options_.width ? (options_.width - width) / 2
                                             : std::clamp(offset.x(), options_.width - width, 0.0);
    // A frame 1000 high with 100 covered and content 1500 high lets the offset go down to -600.
    // For content that fits, the limit is 0, which also keeps the lower bound from passing the
    // upper one, as std::clamp requires.
    const double lowest = std::min(0.0, options_.height - covered - height);
    return {x, std::clamp(offset.y(), lowest, 0.0)};
}

void ZoomView::place(QPointF offset) {
    const QPointF at = clamped(offset);
    content_->setPosition(at.x(), at.y());
}

QPointF ZoomView::toFrame(QPointF canvasPoint) const {
    bool invertible = false;
    const QTransform toLocal = frame_->canvasTransform().inverted(&invertible);
    return invertible ? toLocal.map(canvasPoint) : canvasPoint;
}

bool ZoomView::onTouch(const TouchEvent& event) {
    auto keep = shared_from_this();
    const bool ours = drag_ && drag_->id == event.id;
    switch (event.phase) {
    case TouchPhase::Began:
        context_.input.setFocus(background_.get(), event.id);
        // Only the first finger drags; another one is taken as well, but its moves and its end are
        // skipped by the id check.
        if (!drag_) {
            drag_ = Drag{event.id, event.pos, offset()};
        }
        break;
    case TouchPhase::Moved:
        if (ours) {
            const QPointF travel = event.pos - drag_->startPointer;
            if (!drag_->moved &&
                std::max(std::abs(travel.x()), std::abs(travel.y())) > ScrollView::kTouchSlop) {
                // Once set, this lasts for the whole touch, so a drag that returns to its start is
                // not a tap. Forgetting the last tap keeps tap, drag, tap from counting as a
                // double tap.
                drag_->moved = true;
                lastTap_.reset();
            }
            if (drag_->moved) {
                // Measured from the start of the drag, so a finger that overshoots an edge by 50
                // has to come back those 50 before the content moves again.
                place(drag_->startOffset + travel);
            }
        }
        break;
    case TouchPhase::Ended:
        if (ours) {
            released(event);
        }
        break;
    case TouchPhase::Cancelled:
        if (ours) {
            drag_.reset();
        }
        break;
    }
    return true;
}

void ZoomView::released(const TouchEvent& event) {
    const bool tap = !drag_->moved;
    drag_.reset();
    if (!tap) {
        return;
    }
    const double now = context_.runtime.timeMs();
    const bool second = lastTap_ && now - lastTap_->timeMs <= kDoubleTapMs &&
                        std::hypot(event.pos.x() - lastTap_->pos.x(),
                                   event.pos.y() - lastTap_->pos.y()) <= kDoubleTapDistance;
    if (!second) {
        lastTap_ = Tap{now, event.pos};
        return;
    }
    // The pair is used up: a third quick tap starts a new pair instead of zooming straight back.
    lastTap_.reset();
    // Zoomed in at all means the next double tap goes back to the fitted view.
    const bool fitted = scale() <= fitScale() + 1e-9;
    zoomTo(fitted ? 1.0 : fitScale(), toFrame(event.pos));
}

bool ZoomView::onWheel(double steps) {
    const QPointF before = offset();
    // Positive steps bring the content down, towards its top.
    panBy(0, steps * kWheelStepUnits);
    // Nothing left to pan this way: let a view underneath have the wheel.
    return offset() != before;
}

bool ZoomView::onZoom(QPointF canvasPoint, double steps) {
    const double before = scale();
    // One step up from 0.5 gives 0.625, and one step down from there returns to 0.5. At either end
    // of the scale range nothing changes and the result is false.
    zoomTo(before * std::pow(kZoomStep, steps), toFrame(canvasPoint));
    return std::abs(scale() - before) > 1e-9;
}

} // namespace velmora::platform
