// SPDX-License-Identifier: MIT
#pragma once

#include "platform/accessibility/accessible_tree.h"
#include "platform/accessibility/name_change_limit.h"
#include "platform/input/keyboard_focus.h"
#include "platform/runtime/runtime.h"

#include <QAccessible>
#include <QRect>
#include <cstdint>
#include <functional>
#include <unordered_map>

class QWindow;

namespace velmora::platform {

class AccessibleItemInterface;

// Hands a screen reader the window's display tree: the window's interface, made by the factory
// this installs, has the exposed items as virtual children, kept in step with the screen. Only
// while a screen reader listens does it read the tree at all.
class AccessibleBridge {
public:
    using EventSink = std::function<void(QAccessibleEvent& event)>;
    // `toScreen` maps canvas units to the desktop's pixels; the events go to Qt's accessibility
    // unless `sink` takes them (a test listening without a screen reader).
    AccessibleBridge(QWindow& window, Display& display, Runtime& runtime, KeyboardFocus& keyboard,
                     std::function<QRect(const QRectF&)> toScreen, EventSink sink = {});
    ~AccessibleBridge();
    AccessibleBridge(const AccessibleBridge&) = delete;
    AccessibleBridge& operator=(const AccessibleBridge&) = delete;

    // The window's interface, for `QWindow::accessibleRoot`.
    QAccessibleInterface* root() const;
    // While a screen reader listens, at most once a frame: `followScreen`.
    void update();
    // Reads the tree again when the screen changed and tells the reader what came, went, was
    // renamed or changed state, and where the keyboard's focus went.
    void followScreen();

    // For the interfaces: the tree as last read.
    const AccessibleTree& tree() const { return tree_; }
    const std::vector<int>& childrenOf(int parent) const;
    // -1 when the node is not exposed now.
    int indexOf(const Node* node) const;
    QAccessibleInterface* interfaceOf(int index);
    QRect screenRect(const QRectF& canvas) const { return toScreen_(canvas); }
    QWindow& window() const { return window_; }
    bool focused(const Node* node) const { return keyboard_.focused() == node; }
    void press(const Node* node);

private:
    struct Registered {
        std::weak_ptr<const Node> node;
        AccessibleItemInterface* interface;
    };
    void rebuild();
    void tell(QAccessibleInterface* interface, QAccessible::Event type);
    void forget(const Node* key);

    QWindow& window_;
    Display& display_;
    Runtime& runtime_;
    KeyboardFocus& keyboard_;
    std::function<QRect(const QRectF&)> toScreen_;
    EventSink sink_;
    AccessibleTree tree_;
    std::vector<std::vector<int>> children_;
    std::vector<int> tops_;
    std::unordered_map<const Node*, int> index_;
    std::unordered_map<const Node*, Registered> registered_;
    NameChangeLimit limit_;
    const Node* pendingFocus_ = nullptr;
    std::uint64_t seenDisplay_ = 0;
    std::uint64_t seenAccessible_ = 0;
    double checkedAtMs_ = -1;
};

} // namespace velmora::platform
