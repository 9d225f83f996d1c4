// SPDX-License-Identifier: MIT
#pragma once

#include "platform/widgets/widget_context.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace velmora::platform {

enum class ScrollDirection { Vertical, Horizontal };

struct ScrollViewOptions {
    // The frame in the parent's units; the view draws and takes touches only inside it.
    double left = 0, top = 0, width = Canvas::kWidth, height = Canvas::kHeight;
    ScrollDirection direction = ScrollDirection::Vertical;
    bool bounce = true;
    std::optional<Color> background; // none: fully transparent
    // Space before and after the content along the scrolling direction; top and bottom for a
    // vertical view, left and right for a horizontal one.
    double topPadding = 0, bottomPadding = 0, leftPadding = 0, rightPadding = 0;
    bool locked = false;
    // Hears every touch the view handles, its own and those handed to it, whether or not the
    // view scrolls; the side menu closes itself with it.
    std::function<void(const TouchEvent&)> listener;
    // Hears where the view comes to rest after a drag, its fling and any bounce back.
    std::function<void(double position)> onRest;
};

// A clipped window on a content group that the finger drags along one direction, with a fling
// that slows down on the runtime's clock, a rubber band past the ends when bouncing is on, and
// the mouse wheel. The scroll position is how far the content has moved from its start: 0 shows
// the top (or the left end); it grows as the content moves up (or left).
class ScrollView : public std::enable_shared_from_this<ScrollView> {
public:
    static std::shared_ptr<ScrollView> create(WidgetContext context, Group* parent,
                                              ScrollViewOptions options);

    Group& group() { return *frame_; }
    const std::shared_ptr<Group>& node() const { return frame_; }
    Group& content() { return *content_; }
    // The node that holds the touches the view scrolls with.
    Node& touchNode() { return *background_; }

    bool locked() const { return locked_; }
    // A locked view does not scroll by touch or wheel; touches still reach the listener.
    void setLocked(bool locked);

    double scrollPosition() const;
    // The largest position: how much of the content (plus padding) does not fit in the frame.
    // A vertical view that the banner covers in part ends with at least the covered height
    // after its content, so that its last rows can be brought out from under the banner.
    double maxScrollPosition() const;
    // The space after the content along the scrolling direction, for a list that knows it only
    // once its rows are in.
    void setPaddingAfter(double padding);

    // Clamped to the content; timeMs <= 0 jumps at once, otherwise it eases there.
    void scrollTo(double position, int timeMs);

    // Hears the scroll position whenever it changes: by finger, fling, wheel or `scrollTo`. A
    // list that builds only the rows near the view follows the position with it.
    void setPositionListener(std::function<void(double)> listener);
    // How long the content is along the scrolling direction when not all of it is built. From
    // then on the view takes the content's length from this alone and no longer measures what
    // the content holds, which would lay out every text of the rows built.
    void setContentLength(double length);
    // The content before the view grew or shrank by `delta`: the position moves with it, also
    // under a dragging finger, so what shows stays put. A fling under way stops where it is.
    void shiftPosition(double delta);

    // Called by a row's handler when the finger has moved far enough along the scrolling
    // direction: the view takes the touch and scrolls with it, and the row gets a cancel.
    // Returns false, and takes nothing, when the view is locked.
    bool takeFocus(const TouchEvent& event);

    // Along the scrolling direction, how far the finger has to move before a row hands its touch
    // over.
    static constexpr double kTouchSlop = 10;

private:
    struct Sample {
        double timeMs;
        double pointer;
    };
    struct Drag {
        int id;
        double startPointer;
        double startPosition;
        std::deque<Sample> samples;
    };

    ScrollView(WidgetContext context, ScrollViewOptions options);
    void installHandlers();
    bool onTouch(const TouchEvent& event);
    bool onWheel(double steps);
    bool onKeyScroll(ScrollMove move, const QRectF& reveal);
    void beginDrag(const TouchEvent& event);
    void followDrag(const TouchEvent& event);
    void endDrag(bool fling);

    double along(QPointF point) const;
    double paddingBefore() const;
    double paddingAfter() const;
    double viewLength() const;
    // Where the content ends along the scrolling direction.
    double contentEnd() const;
    // How far the banner reaches up into the frame, or 0.
    double coveredAtFoot() const;
    void setScrollPosition(double position);
    double rubberBand(double position) const;
    double releaseVelocity() const;
    void fling(double velocity);
    void settleIntoRange();
    void rested();
    void animateTo(double position, double timeMs, QEasingCurve::Type easing,
                   std::function<void()> onComplete = {});
    void stopMotion();
    void positionChanged();

    WidgetContext context_;
    ScrollViewOptions options_;
    std::shared_ptr<Group> frame_;
    std::shared_ptr<RectNode> background_;
    std::shared_ptr<Group> content_;
    bool locked_;
    std::optional<Drag> drag_;
    std::function<void(double)> positionListener_;
    std::optional<double> contentLength_;
};

} // namespace velmora::platform
