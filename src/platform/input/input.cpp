// SPDX-License-Identifier: MIT
#include "platform/input/input.h"

#include <algorithm>

namespace velmora::platform {

const char* phaseName(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began:
        return "began";
    case TouchPhase::Moved:
        return "moved";
    case TouchPhase::Ended:
        return "ended";
    case TouchPhase::Cancelled:
        return "cancelled";
    }
    return "cancelled";
}

namespace {

// Adds a node before its children. `clip` and `point` stay in canvas units; only the bounds test
// uses local ones.
void collect(const std::shared_ptr<Node>& node, const QTransform& parentTransform,
             double parentAlpha, const QRectF& clip, QPointF point, bool wheel,
             std::vector<std::shared_ptr<Node>>& found) {
    if (!node->visible()) {
        return;
    }
    // Alpha multiplies down the tree, so a group at 0 shuts out its whole subtree.
    const double alpha = parentAlpha * node->alpha();
    if (alpha <= 0) {
        return;
    }
    // Qt applies the left factor first: node to parent, then parent to canvas.
    const QTransform transform = node->localTransform() * parentTransform;
    const bool reacts = wheel ? static_cast<bool>(node->wheelHandler()) : node->hasTouchHandler();
    if (reacts && clip.contains(point)) {
        bool inverted = false;
        // A transform scaled to zero has no inverse, so `local` means nothing unless `inverted` is
        // true.
        const QPointF local = transform.inverted(&inverted).map(point);
        if (inverted && node->localBounds().contains(local)) {
            found.push_back(node);
        }
    }
    if (node->kind() != NodeKind::Group) {
        return;
    }
    const auto& group = static_cast<const Group&>(*node);
    QRectF inner = clip;
    if (group.clip()) {
        // mapRect gives the upright box around the mapped clip, so a rotated clip admits points
        // near its corners.
        inner = inner.intersected(transform.mapRect(*group.clip()));
    }
    for (const auto& child : group.children()) {
        collect(child, transform, alpha, inner, point, wheel, found);
    }
}

// A group found before its children is beneath them, so reversing the draw order puts the
// top-most first.
std::vector<std::shared_ptr<Node>> topMostFirst(const Group& layer, const QRectF& area,
                                                QPointF point, bool wheel) {
    std::vector<std::shared_ptr<Node>> found;
    for (const auto& child : layer.children()) {
        collect(child, QTransform(), 1.0, area, point, wheel, found);
    }
    std::reverse(found.begin(), found.end());
    return found;
}

// Half a unit of slack on each side: a visible area from 0 to 100 admits points from -0.5 to
// 100.5.
QRectF touchArea(const Display& display) {
    return display.canvas().visibleArea().adjusted(-0.5, -0.5, 0.5, 0.5);
}

} // namespace

std::vector<std::shared_ptr<Node>> Input::appNodesAt(QPointF point, bool wheel) const {
    return topMostFirst(display_.root(), touchArea(display_), point, wheel);
}

std::vector<std::shared_ptr<Node>> Input::nodesAt(QPointF point, bool wheel) const {
    // The overlay lies above the whole app.
    std::vector<std::shared_ptr<Node>> found =
        topMostFirst(display_.overlay(), touchArea(display_), point, wheel);
    const std::vector<std::shared_ptr<Node>> app = appNodesAt(point, wheel);
    found.insert(found.end(), app.begin(), app.end());
    return found;
}

// Replays Began at the touch's start to the app's nodes; the old holder is cancelled only once one
// of them accepts.
bool Input::passBeneath(const TouchEvent& event) {
    auto it = touches_.find(event.id);
    if (it == touches_.end()) {
        return false;
    }
    const std::shared_ptr<Node> previous = it->second.focus.lock();
    // Cleared first, so a focus found after a Began means that handler took it.
    it->second.focus.reset();
    for (const auto& node : appNodesAt(it->second.start, false)) {
        const Touch began = touches_.at(event.id);
        if (!deliver(*node, TouchPhase::Began, began.start, began, event.id) && !focus(event.id)) {
            continue;
        }
        // Returning true is enough to get the focus here, while touch() leaves taking it to the
        // handler.
        if (!focus(event.id)) {
            setFocus(node.get(), event.id);
        }
        const Touch taken = touches_.at(event.id);
        if (previous && previous.get() != focus(event.id)) {
            deliver(*previous, TouchPhase::Cancelled, taken.start, taken, event.id);
        }
        if (auto holder = taken.focus.lock()) {
            deliver(*holder, event.phase, event.pos, taken, event.id);
        }
        return true;
    }
    // Nobody accepted, so the old holder keeps the touch and has heard nothing.
    touches_.at(event.id).focus = previous;
    return false;
}

bool Input::deliver(Node& node, TouchPhase phase, QPointF pos, const Touch& touch, int id) {
    if (!node.hasTouchHandler()) {
        return false;
    }
    // Copy the handler: it may replace or clear itself while it runs.
    const TouchHandler handler = node.touchHandler();
    return handler(TouchEvent{phase, pos, touch.start, &node, id});
}

void Input::touch(TouchPhase phase, QPointF point, int id) {
    if (phase == TouchPhase::Began) {
        if (touchWatcher_) {
            touchWatcher_();
        }
        touches_[id] = Touch{point, {}};
    } else if (!touches_.count(id)) {
        return;
    }
    const Touch touch = touches_[id];
    if (auto holder = touch.focus.lock()) {
        deliver(*holder, phase, point, touch, id);
    } else {
        for (const auto& node : nodesAt(point)) {
            // A handler that took the focus owns the rest of this touch.
            if (deliver(*node, phase, point, touch, id) || focus(id)) {
                break;
            }
        }
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        touches_.erase(id);
    }
}

// A null node releases the touch. The former holder is not told; handOver() is the call that
// cancels it.
void Input::setFocus(Node* node, int id) {
    auto it = touches_.find(id);
    if (it == touches_.end()) {
        return;
    }
    it->second.focus = node ? node->weak_from_this() : std::weak_ptr<Node>{};
}

Node* Input::focus(int id) const {
    auto it = touches_.find(id);
    return it == touches_.end() ? nullptr : it->second.focus.lock().get();
}

void Input::handOver(Node& newHolder, int id) {
    auto it = touches_.find(id);
    if (it == touches_.end()) {
        return;
    }
    auto previous = it->second.focus.lock();
    // Set before the Cancelled goes out, so the old holder's handler already sees the new one in
    // focus().
    it->second.focus = newHolder.weak_from_this();
    if (previous && previous.get() != &newHolder) {
        Touch touch = it->second;
        deliver(*previous, TouchPhase::Cancelled, touch.start, touch, id);
    }
}

bool Input::wheel(QPointF point, double steps) {
    for (const auto& node : nodesAt(point, true)) {
        const auto handler = node->wheelHandler();
        if (handler(steps)) {
            return true;
        }
    }
    return false;
}

// Candidates come from nodesAt(point, true), so a zoom handler is reached only on a node that also
// has a wheel handler.
bool Input::zoom(QPointF point, double steps) {
    std::erase_if(zoomHandlers_, [](const ZoomHandler& h) { return h.node.expired(); });
    for (const auto& node : nodesAt(point, true)) {
        const auto found = std::find_if(zoomHandlers_.begin(), zoomHandlers_.end(),
                                        [&](auto& h) { return h.node.lock() == node; });
        if (found != zoomHandlers_.end()) {
            // Copied: the handler may register another while it runs.
            const auto handler = found->handler;
            if (handler(point, steps)) {
                return true;
            }
        }
    }
    return false;
}

void Input::setZoomHandler(Node& node, std::function<bool(QPointF, double)> handler) {
    // One handler per node: registering again replaces the earlier one.
    std::erase_if(zoomHandlers_, [&](const ZoomHandler& h) {
        return h.node.expired() || h.node.lock().get() == &node;
    });
    zoomHandlers_.push_back({node.weak_from_this(), std::move(handler)});
}

void Input::setKeyScroller(Node& node, KeyScroller scroller) {
    std::erase_if(keyScrollers_, [&](const KeyScrollerEntry& e) {
        return e.node.expired() || e.node.lock().get() == &node;
    });
    keyScrollers_.push_back({node.weak_from_this(), std::move(scroller)});
}

bool Input::keyScroll(const Node& node, ScrollMove move, const QRectF& reveal) {
    std::erase_if(keyScrollers_, [](const KeyScrollerEntry& e) { return e.node.expired(); });
    for (const Node* around = &node; around; around = around->parent()) {
        const auto found = std::find_if(keyScrollers_.begin(), keyScrollers_.end(),
                                        [&](auto& e) { return e.node.lock().get() == around; });
        if (found != keyScrollers_.end()) {
            // Copied: scrolling may build rows that register scrollers of their own.
            const KeyScroller scroller = found->scroller;
            return scroller(move, reveal);
        }
    }
    return false;
}

// Handles count up from 1 and order the map, so earlier listeners are asked first.
int Input::addKeyListener(KeyListener listener) {
    const int handle = nextKeyHandle_++;
    keyListeners_[handle] = std::move(listener);
    return handle;
}

void Input::removeKeyListener(int handle) {
    keyListeners_.erase(handle);
}

bool Input::key(const std::string& name, KeyPhase phase) {
    const KeyEvent event{name, phase};
    // Iterating a copy lets listeners add or remove others; one removed meanwhile may still hear
    // this key.
    auto listeners = keyListeners_;
    for (const auto& [handle, listener] : listeners) {
        if (listener(event)) {
            return true;
        }
    }
    return false;
}

} // namespace velmora::platform
