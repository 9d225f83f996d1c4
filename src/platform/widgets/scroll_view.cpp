// SPDX-License-Identifier: MIT
#include "platform/widgets/scroll_view.h"

#include "platform/widgets/forward_to.h"
#include "platform/widgets/widget_theme.h"

#include <algorithm>
#include <cmath>

namespace velmora::platform {
namespace {

// A fling slows down evenly, like a sheet sliding on a table: speeds in units per ms.
constexpr double kDeceleration = 0.0025;
constexpr double kMinFlingSpeed = 0.1;
constexpr double kMaxFlingSpeed = 8;
// Only the last moments of a drag tell how fast the finger left the glass.
constexpr double kVelocityWindowMs = 100;
constexpr double kRubberBandFactor = 0.5;
// How far past an end a fling may carry the content, as a share of the view, before it eases back.
constexpr double kMaxOvershootShare = 0.15;
constexpr int kBounceBackMs = 300;
constexpr double kWheelStepUnits = 80;
// A page by keys leaves a little of the last page in view, so the reader keeps their place.
constexpr double kKeyPageShare = 0.9;

} // namespace

std::shared_ptr<ScrollView> ScrollView::create(WidgetContext context, Group* parent,
                                               ScrollViewOptions options) {
    std::shared_ptr<ScrollView> view(new ScrollView(context, std::move(options)));
    // Has to wait until the shared_ptr exists, since the handlers are made with
    // shared_from_this().
    view->installHandlers();
    if (parent) {
        parent->insert(view->frame_);
    }
    return view;
}

ScrollView::ScrollView(WidgetContext context, ScrollViewOptions options)
    : context_(context), options_(std::move(options)), frame_(std::make_shared<Group>()),
      content_(std::make_shared<Group>()), locked_(options_.locked) {
    frame_->setName("scroll-view");
    frame_->setPosition(options_.left, options_.top);
    frame_->setClip(QRectF(0, 0, options_.width, options_.height));
    // The background is always there, transparent or not, so that a drag starting where the
    // content leaves a gap still scrolls.
    background_ = context_.display.newRect(frame_.get(), 0, 0, options_.width, options_.height);
    background_->setAnchor(0, 0);
    background_->setFill(options_.background.value_or(theme::kTransparent));
    content_->setName("scroll-content");
    frame_->insert(content_);
    // Position 0 is not offset 0: it puts the content's origin just after the leading padding.
    setScrollPosition(0);
}

void ScrollView::installHandlers() {
    background_->setTouchHandler(forwardTo(shared_from_this(), &ScrollView::onTouch));
    background_->setWheelHandler(forwardTo(shared_from_this(), &ScrollView::onWheel));
    context_.input.setKeyScroller(*frame_, forwardTo(shared_from_this(), &ScrollView::onKeyScroll));
}

double ScrollView::along(QPointF point) const {
    return options_.direction == ScrollDirection::Vertical ? point.y() : point.x();
}

double ScrollView::paddingBefore() const {
    return options_.direction == ScrollDirection::Vertical ? options_.topPadding
                                                           : options_.leftPadding;
}

double ScrollView::paddingAfter() const {
    return options_.direction == ScrollDirection::Vertical ? options_.bottomPadding
                                                           : options_.rightPadding;
}

// How much of the frame's lower part lies below the footer's top edge, measured on the canvas. A
// frame ending at 1000 with the footer starting at 900 gives 100; a frame ending above the footer
// gives 0. Sideways views always give 0.
double ScrollView::coveredAtFoot() const {
    const std::optional<double> footerTop = context_.display.footerTop();
    if (options_.direction != ScrollDirection::Vertical || !footerTop) {
        return 0;
    }
    const QRectF frame =
        frame_->canvasTransform().mapRect(QRectF(0, 0, options_.width, options_.height));
    return std::clamp(frame.bottom() - *footerTop, 0.0, frame.height());
}

double ScrollView::viewLength() const {
    return options_.direction == ScrollDirection::Vertical ? options_.height : options_.width;
}

// Inverse of the offset set in setScrollPosition: with a padding of 20 and the content at -80, the
// position is 100.
double ScrollView::scrollPosition() const {
    return paddingBefore() - along(QPointF(content_->x(), content_->y()));
}

// A length set by the program wins over the measured bounds; without one, empty content counts as
// 0.
double ScrollView::contentEnd() const {
    if (contentLength_) {
        return *contentLength_;
    }
    const QRectF bounds = content_->localBounds();
    return bounds.isNull()                                   ? 0
           : options_.direction == ScrollDirection::Vertical ? bounds.bottom()
                                                             : bounds.right();
}

double ScrollView::maxScrollPosition() const {
    // Room the screen already left after its content counts towards the banner's.
    const double after = std::max(paddingAfter(), coveredAtFoot());
    // With 20 before, content ending at 900, a trailing padding of 30 and 50 covered by the
    // footer, the extent is 970; a view of 600 can then scroll up to 370. Content shorter than the
    // view gives 0.
    const double extent = paddingBefore() + std::max(contentEnd(), 0.0) + after;
    return std::max(0.0, extent - viewLength());
}

// Does not clamp, because a drag or fling may carry the content past an end. Callers that need the
// range clamp first.
void ScrollView::setScrollPosition(double position) {
    const double offset = paddingBefore() - position;
    if (options_.direction == ScrollDirection::Vertical) {
        content_->setPosition(0, offset);
    } else {
        content_->setPosition(offset, 0);
    }
    positionChanged();
}

void ScrollView::positionChanged() {
    if (positionListener_) {
        positionListener_(scrollPosition());
    }
}

void ScrollView::setPositionListener(std::function<void(double)> listener) {
    positionListener_ = std::move(listener);
}

void ScrollView::setContentLength(double length) {
    contentLength_ = length;
}

// Moves the position by a distance without ending a drag in progress, and without clamping.
void ScrollView::shiftPosition(double delta) {
    stopMotion();
    if (drag_) {
        // The next move works out its position from the drag's start, so the start must shift too,
        // or the content would jump back by delta.
        drag_->startPosition += delta;
    }
    setScrollPosition(scrollPosition() + delta);
}

// Changes only the scroll range; the content stays put until something next moves it.
void ScrollView::setPaddingAfter(double padding) {
    if (options_.direction == ScrollDirection::Vertical) {
        options_.bottomPadding = padding;
    } else {
        options_.rightPadding = padding;
    }
}

void ScrollView::setLocked(bool locked) {
    locked_ = locked;
    if (locked) {
        stopMotion();
        drag_.reset();
        // A drag or fling may have been stopped past an end, and nothing will ease the content
        // back once locked.
        setScrollPosition(std::clamp(scrollPosition(), 0.0, maxScrollPosition()));
    }
}

void ScrollView::scrollTo(double position, int timeMs) {
    const double target = std::clamp(position, 0.0, maxScrollPosition());
    if (timeMs <= 0) {
        stopMotion();
        setScrollPosition(target);
        return;
    }
    animateTo(target, timeMs, QEasingCurve::OutQuad);
}

bool ScrollView::onKeyScroll(ScrollMove move, const QRectF& reveal) {
    if (locked_) {
        return false;
    }
    const double position = scrollPosition();
    double target = position;
    switch (move) {
    case ScrollMove::PageBack:
        target = position - viewLength() * kKeyPageShare;
        break;
    case ScrollMove::PageForward:
        target = position + viewLength() * kKeyPageShare;
        break;
    case ScrollMove::ToStart:
        target = 0;
        break;
    case ScrollMove::ToEnd:
        target = maxScrollPosition();
        break;
    case ScrollMove::Reveal: {
        const QRectF frame =
            frame_->canvasTransform().mapRect(QRectF(0, 0, options_.width, options_.height));
        const bool vertical = options_.direction == ScrollDirection::Vertical;
        const double viewStart = vertical ? frame.top() : frame.left();
        const double viewEnd = (vertical ? frame.bottom() : frame.right()) - coveredAtFoot();
        const double start = vertical ? reveal.top() : reveal.left();
        const double end = vertical ? reveal.bottom() : reveal.right();
        if (start < viewStart) {
            target = position - (viewStart - start);
        } else if (end > viewEnd) {
            target = position + std::min(end - viewEnd, start - viewStart);
        }
        break;
    }
    }
    target = std::clamp(target, 0.0, maxScrollPosition());
    if (std::abs(target - position) < 1e-9) {
        return false;
    }
    // At once: the keyboard's focus moves on to what the new position shows.
    scrollTo(target, 0);
    return true;
}

// Lets the view take over a touch that began on something else, such as a row in its content.
// Returns false when locked or when the touch is no longer active.
bool ScrollView::takeFocus(const TouchEvent& event) {
    Input& input = context_.input;
    if (locked_ || !input.touchActive(event.id)) {
        return false;
    }
    // Already the holder, so the running drag keeps its start and samples.
    if (input.focus(event.id) == background_.get()) {
        return true;
    }
    auto keep = shared_from_this();
    // A row that never took the touch would not hear that it lost it; make it the holder first.
    if (!input.focus(event.id) && event.target) {
        input.setFocus(event.target, event.id);
    }
    input.handOver(*background_, event.id);
    // The drag starts from the finger's present place, so the travel before the takeover does not
    // make the content jump.
    beginDrag(event);
    return true;
}

bool ScrollView::onTouch(const TouchEvent& event) {
    auto keep = shared_from_this();
    // Only the touch that started the drag moves the content; other fingers still reach the
    // listener below.
    const bool ours = drag_ && drag_->id == event.id;
    switch (event.phase) {
    case TouchPhase::Began:
        // The touch is held even when locked or when another finger is dragging; only the drag
        // itself is withheld.
        context_.input.setFocus(background_.get(), event.id);
        if (!locked_ && !drag_) {
            beginDrag(event);
        }
        break;
    case TouchPhase::Moved:
        if (ours) {
            followDrag(event);
        }
        break;
    case TouchPhase::Ended:
        if (ours) {
            // The lift-off point is added as a last sample, which releaseVelocity relies on.
            followDrag(event);
            endDrag(true);
        }
        break;
    case TouchPhase::Cancelled:
        if (ours) {
            // A touch taken away never flings, but content pulled past an end still eases back.
            endDrag(false);
        }
        break;
    }
    if (options_.listener) {
        // Runs after the view has handled the event, so the listener sees the new position.
        options_.listener(event);
    }
    return true;
}

bool ScrollView::onWheel(double steps) {
    if (locked_) {
        return false;
    }
    const double position = scrollPosition();
    // Positive steps bring the content down, towards its start.
    const double target = std::clamp(position - steps * kWheelStepUnits, 0.0, maxScrollPosition());
    if (std::abs(target - position) < 1e-9) {
        // Nothing left to scroll this way: let a view underneath have the wheel.
        return false;
    }
    stopMotion();
    setScrollPosition(target);
    return true;
}

void ScrollView::beginDrag(const TouchEvent& event) {
    // Catches content still in motion, so that the start position read below stays true.
    stopMotion();
    const double pointer = along(event.pos);
    drag_ = Drag{event.id, pointer, scrollPosition(), {}};
    drag_->samples.push_back({context_.runtime.timeMs(), pointer});
}

void ScrollView::followDrag(const TouchEvent& event) {
    const double pointer = along(event.pos);
    const double now = context_.runtime.timeMs();
    drag_->samples.push_back({now, pointer});
    // Old samples go, but two always stay; releaseVelocity checks the times again itself.
    while (drag_->samples.size() > 2 && drag_->samples.front().timeMs < now - kVelocityWindowMs) {
        drag_->samples.pop_front();
    }
    // Measured from the drag's start, not from the last move, so the rubber band's halving is
    // applied once and does not build up. From position 100, a finger going from 500 to 450 gives
    // 150.
    setScrollPosition(rubberBand(drag_->startPosition - (pointer - drag_->startPointer)));
}

double ScrollView::rubberBand(double position) const {
    const double max = maxScrollPosition();
    if (!options_.bounce) {
        return std::clamp(position, 0.0, max);
    }
    if (position < 0) {
        // Past either end the content follows at half the finger's pace: -80 becomes -40.
        return position * kRubberBandFactor;
    }
    if (position > max) {
        return max + (position - max) * kRubberBandFactor;
    }
    return position;
}

double ScrollView::releaseVelocity() const {
    const double now = context_.runtime.timeMs();
    // If the finger rested longer than the window before lifting, only the lift-off sample is
    // recent enough, dt is 0 and there is no fling. A finger going from 500 to 400 in 50 ms gives
    // a velocity of 2.
    const auto first = std::find_if(drag_->samples.begin(), drag_->samples.end(),
                                    [now](auto& s) { return s.timeMs >= now - kVelocityWindowMs; });
    if (first == drag_->samples.end()) {
        return 0;
    }
    const Sample& last = drag_->samples.back();
    const double dt = last.timeMs - first->timeMs;
    // The content moves against the finger's travel.
    return dt > 0 ? -(last.pointer - first->pointer) / dt : 0;
}

void ScrollView::endDrag(bool fling) {
    // Read before the reset, since the samples go away with the drag.
    const double velocity = fling ? releaseVelocity() : 0;
    drag_.reset();
    const double position = scrollPosition();
    // Content already past an end goes straight back, however fast the finger was.
    if (position < 0 || position > maxScrollPosition() || std::abs(velocity) < kMinFlingSpeed) {
        settleIntoRange();
        return;
    }
    // The parameter hides the method of the same name, hence the explicit this.
    this->fling(velocity);
}

void ScrollView::fling(double velocity) {
    const double speed = std::min(std::abs(velocity), kMaxFlingSpeed);
    const double direction = velocity < 0 ? -1 : 1;
    const double position = scrollPosition();
    const double overshoot = options_.bounce ? viewLength() * kMaxOvershootShare : 0;
    const double target = std::clamp(position + direction * speed * speed / (2 * kDeceleration),
                                     -overshoot, maxScrollPosition() + overshoot);
    const double distance = std::abs(target - position);
    if (distance < 1e-9) {
        rested();
        return;
    }
    // Starting at the finger's speed and stopping at the target means slowing evenly over
    // twice the time the distance would take at that speed: an ease-out quad.
    std::weak_ptr<ScrollView> weak = weak_from_this();
    animateTo(target, 2 * distance / speed, QEasingCurve::OutQuad, [weak] {
        if (auto self = weak.lock()) {
            self->settleIntoRange();
        }
    });
}

void ScrollView::settleIntoRange() {
    const double position = scrollPosition();
    const double target = std::clamp(position, 0.0, maxScrollPosition());
    if (std::abs(target - position) <= 1e-9) {
        rested();
        return;
    }
    std::weak_ptr<ScrollView> weak = weak_from_this();
    animateTo(target, kBounceBackMs, QEasingCurve::OutQuad, [weak] {
        if (auto self = weak.lock()) {
            self->rested();
        }
    });
}

void ScrollView::rested() {
    if (options_.onRest) {
        options_.onRest(scrollPosition());
    }
}

void ScrollView::animateTo(double position, double timeMs, QEasingCurve::Type easing,
                           std::function<void()> onComplete) {
    // Two tweens on the content would both write its position.
    stopMotion();
    TweenOptions options;
    const double offset = paddingBefore() - position;
    if (options_.direction == ScrollDirection::Vertical) {
        options.to.y = offset;
    } else {
        options.to.x = offset;
    }
    // A very short distance could round to 0 ms, so the tween gets at least 1.
    options.timeMs = std::max(1, static_cast<int>(std::lround(timeMs)));
    options.easing = easing;
    options.onComplete = std::move(onComplete);
    std::weak_ptr<ScrollView> weak = weak_from_this();
    // The tween moves the content without going through setScrollPosition, so the listener is told
    // from here. The weak pointer keeps the tween from holding the view alive.
    options.onStep = [weak] {
        if (auto self = weak.lock()) {
            self->positionChanged();
        }
    };
    context_.runtime.tween(content_, std::move(options));
}

void ScrollView::stopMotion() {
    context_.runtime.cancelTweensOf(content_.get());
}

} // namespace velmora::platform
