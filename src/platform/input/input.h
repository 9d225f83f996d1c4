// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/display.h"
#include "platform/input/touch_event.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velmora::platform {

enum class KeyPhase { Down, Up };

// How the keyboard asks a scroll view to move: a page back or forward, to either end, or just
// far enough to bring a canvas rectangle into view.
enum class ScrollMove { PageBack, PageForward, ToStart, ToEnd, Reveal };
using KeyScroller = std::function<bool(ScrollMove move, const QRectF& reveal)>;

struct KeyEvent {
    std::string name; // "back", …
    KeyPhase phase;
};

// Delivers touches, wheel steps and hardware keys. A touch goes to the top-most listening node
// under it, then down until a handler returns true; a node that takes the focus of a touch gets
// all its later events alone.
class Input {
public:
    explicit Input(Display& display) : display_(display) {}

    void touch(TouchPhase phase, QPointF canvasPoint, int id = 0);
    void setFocus(Node* node, int id = 0);
    Node* focus(int id = 0) const;
    // Gives a touch to another node (a scroll view taking over a drag): the node that held it
    // gets a cancelled event first.
    void handOver(Node& newHolder, int id = 0);
    bool touchActive(int id = 0) const { return touches_.count(id) > 0; }

    // Gives a touch that an overlay holds (the banner) to the app beneath it: the top-most node
    // of the app under where the touch began that takes its start holds it from now on, and
    // hears `event`, the move that made the overlay let go. False, and nothing changes, when no
    // node there takes it.
    bool passBeneath(const TouchEvent& event);

    bool wheel(QPointF canvasPoint, double steps);
    // The wheel turned with the zoom modifier held (Ctrl on a desktop): goes to the top-most
    // node under the point that asked for it with `setZoomHandler`. Positive steps zoom in.
    bool zoom(QPointF canvasPoint, double steps);
    // The node keeps the handler for as long as it lives.
    void setZoomHandler(Node& node, std::function<bool(QPointF canvasPoint, double steps)> handler);

    // The node keeps the scroller for as long as it lives; the keyboard scrolls the nearest one
    // around what it has focused.
    void setKeyScroller(Node& node, KeyScroller scroller);
    // False when no node around `node` (itself included) scrolls by keys, or it did not move.
    bool keyScroll(const Node& node, ScrollMove move, const QRectF& reveal = {});

    // Hears every touch as it begins, before any node does (the keyboard hides its focus ring).
    void setTouchWatcher(std::function<void()> watcher) { touchWatcher_ = std::move(watcher); }

    using KeyListener = std::function<bool(const KeyEvent&)>;
    int addKeyListener(KeyListener listener);
    void removeKeyListener(int handle);
    // True when a listener handled the key, so the platform's default action must not run.
    bool key(const std::string& name, KeyPhase phase);

    // Nodes under the point that react to touches (or with wheel=true, to the wheel),
    // top-most first.
    std::vector<std::shared_ptr<Node>> nodesAt(QPointF canvasPoint, bool wheel = false) const;

private:
    std::vector<std::shared_ptr<Node>> appNodesAt(QPointF canvasPoint, bool wheel) const;
    struct Touch {
        QPointF start;
        std::weak_ptr<Node> focus;
    };
    bool deliver(Node& node, TouchPhase phase, QPointF pos, const Touch& touch, int id);

    Display& display_;
    std::map<int, Touch> touches_;
    struct ZoomHandler {
        std::weak_ptr<Node> node;
        std::function<bool(QPointF, double)> handler;
    };
    std::vector<ZoomHandler> zoomHandlers_;
    struct KeyScrollerEntry {
        std::weak_ptr<Node> node;
        KeyScroller scroller;
    };
    std::vector<KeyScrollerEntry> keyScrollers_;
    std::function<void()> touchWatcher_;
    std::map<int, KeyListener> keyListeners_;
    int nextKeyHandle_ = 1;
};

} // namespace velmora::platform
