// SPDX-License-Identifier: MIT
#pragma once

#include "platform/accessibility/accessible_tree.h"
#include "platform/display/display.h"
#include "platform/input/input.h"

#include <QRectF>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora::platform {

enum class FocusKey { Next, Previous, Press, Up, Down, PageUp, PageDown, Home, End };

// The driver's names of the keys: "tab", "shift-tab", "enter", "space", "up", "down",
// "page-up", "page-down", "home", "end"; nullopt for any other.
std::optional<FocusKey> focusKeyNamed(std::string_view name);

// The window's keyboard: a focus that Tab moves through what a tap could reach on the top-most
// screen (an alert's buttons while one shows), in reading order. Enter presses it, the arrows
// move within its list or tab bar, the page keys scroll its list. A ring marks it only once a
// key has been used, and a touch hides it again, so mouse and touch users never see it.
class KeyboardFocus {
public:
    KeyboardFocus(Display& display, Input& input);
    KeyboardFocus(const KeyboardFocus&) = delete;
    KeyboardFocus& operator=(const KeyboardFocus&) = delete;

    // True when the key moved, pressed or scrolled something.
    bool key(FocusKey key);
    // Follows the screen once it changed: the ring moves with what it marks, a detail that a
    // press opened over the focused row takes the focus, and gives it back to the row on close.
    void refresh();

    // The focused node, or null.
    const Node* focused() const { return focused_.lock().get(); }
    bool ringShown() const { return ring_ != nullptr; }
    // Hears every move of the focus, for the screen reader.
    void setFocusListener(std::function<void(const Node*)> listener) {
        focusListener_ = std::move(listener);
    }

    // What a tap could reach now, as indexes into `tree`, in reading order.
    std::vector<int> focusable(const AccessibleTree& tree) const;
    // A tap at the centre of the part of `item` the screen shows.
    void press(const AccessibleItem& item);

private:
    bool move(FocusKey key, const AccessibleTree& tree, const std::vector<int>& reachable);
    bool moveWithin(bool forward, const AccessibleTree& tree, const std::vector<int>& reachable);
    bool scroll(FocusKey key, const AccessibleTree& tree, const std::vector<int>& reachable);
    bool reaches(const AccessibleItem& item) const;
    void follow();
    void focus(const AccessibleItem& item, bool reveal);
    void showRing(const AccessibleTree& tree, const std::vector<int>& reachable);
    void hideRing();
    void remember();

    Display& display_;
    Input& input_;
    std::weak_ptr<const Node> focused_;
    // Where the focus last was, so that Tab goes on from there once it is gone.
    QRectF lastBounds_;
    // The node Enter last pressed, and the rows whose presses opened what now covers them.
    std::weak_ptr<const Node> pressed_;
    std::vector<const Node*> pressedBefore_;
    std::vector<std::weak_ptr<const Node>> openers_;
    std::shared_ptr<RectNode> ring_;
    // A key has been used: the focus follows the screen from then on.
    bool used_ = false;
    // The ring shows from the next key until the next touch.
    bool ringWanted_ = false;
    bool pressing_ = false;
    std::uint64_t seenDisplay_ = 0;
    std::uint64_t seenAccessible_ = 0;
    std::function<void(const Node*)> focusListener_;
};

} // namespace velmora::platform
