// SPDX-License-Identifier: MIT
#include "platform/input/keyboard_focus.h"

#include <algorithm>
#include <utility>

namespace velmora::platform {
namespace {

constexpr Color kRingColour{1, 0.76f, 0.1f, 1};
constexpr Color kRingFill{0, 0, 0, 0};
constexpr double kRingWidth = 4;
constexpr double kRingMargin = 4;
// How many rows' lengths an arrow key scrolls at most to find the next row: a header and a
// banner between two rows take less than two.
constexpr int kRevealSteps = 3;

bool within(const Node* node, const Node* around) {
    for (const Node* n = node; n; n = n->parent()) {
        if (n == around) {
            return true;
        }
    }
    return false;
}

const Node* keyOf(const AccessibleTree& tree, int index) {
    return tree.items[static_cast<std::size_t>(index)].key;
}

int find(const AccessibleTree& tree, const std::vector<int>& among, const Node* node) {
    const auto it = std::find_if(among.begin(), among.end(),
                                 [&](int i) { return node && keyOf(tree, i) == node; });
    return it == among.end() ? -1 : static_cast<int>(it - among.begin());
}

} // namespace

std::optional<FocusKey> focusKeyNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, FocusKey> kNames[] = {
        {"tab", FocusKey::Next},       {"shift-tab", FocusKey::Previous},
        {"enter", FocusKey::Press},    {"space", FocusKey::Press},
        {"up", FocusKey::Up},          {"down", FocusKey::Down},
        {"page-up", FocusKey::PageUp}, {"page-down", FocusKey::PageDown},
        {"home", FocusKey::Home},      {"end", FocusKey::End},
    };
    for (const auto& [spelled, key] : kNames) {
        if (spelled == name) {
            return key;
        }
    }
    return std::nullopt;
}

KeyboardFocus::KeyboardFocus(Display& display, Input& input) : display_(display), input_(input) {
    input_.setTouchWatcher([this] {
        if (!pressing_) {
            ringWanted_ = false;
            hideRing();
        }
    });
}

bool KeyboardFocus::reaches(const AccessibleItem& item) const {
    if (!item.tappable || item.node.expired()) {
        return false;
    }
    const auto nodes = input_.nodesAt(item.bounds.center());
    if (nodes.empty()) {
        return false;
    }
    // The top-most node there is the item, inside it, or the group around it that takes its
    // taps; anything else (a menu, an alert's backdrop) covers it.
    const Node* top = nodes.front().get();
    return within(top, item.key) || within(item.key, top);
}

std::vector<int> KeyboardFocus::focusable(const AccessibleTree& tree) const {
    std::vector<int> found;
    for (std::size_t i = 0; i < tree.items.size(); ++i) {
        if (reaches(tree.items[i])) {
            found.push_back(static_cast<int>(i));
        }
    }
    return found;
}

void KeyboardFocus::press(const AccessibleItem& item) {
    const QPointF centre = item.bounds.center();
    pressing_ = true;
    input_.touch(TouchPhase::Began, centre);
    input_.touch(TouchPhase::Ended, centre);
    pressing_ = false;
}

bool KeyboardFocus::key(FocusKey key) {
    used_ = true;
    ringWanted_ = true;
    const AccessibleTree tree = readAccessibleTree(display_);
    const std::vector<int> reachable = focusable(tree);
    const bool done = move(key, tree, reachable);
    // The move may have scrolled or pressed: the ring goes where the focus is now.
    follow();
    return done;
}

bool KeyboardFocus::move(FocusKey key, const AccessibleTree& tree,
                         const std::vector<int>& reachable) {
    const int at = find(tree, reachable, focused());
    switch (key) {
    case FocusKey::Next:
    case FocusKey::Previous: {
        if (reachable.empty()) {
            return false;
        }
        const bool forward = key == FocusKey::Next;
        const int count = static_cast<int>(reachable.size());
        int next = 0;
        if (at >= 0) {
            next = (at + (forward ? 1 : count - 1)) % count;
        } else {
            // The focus is gone (scrolled away, rebuilt): go on from where it was.
            const auto after = std::find_if(reachable.begin(), reachable.end(), [&](int i) {
                return tree.items[static_cast<std::size_t>(i)].bounds.top() > lastBounds_.top();
            });
            next = lastBounds_.isNull() || after == reachable.end()
                       ? (forward ? 0 : count - 1)
                       : static_cast<int>(after - reachable.begin()) - (forward ? 0 : 1);
            next = (next + count) % count;
        }
        focus(tree.items[static_cast<std::size_t>(reachable[static_cast<std::size_t>(next)])],
              true);
        return true;
    }
    case FocusKey::Press: {
        if (at < 0) {
            return false;
        }
        const AccessibleItem& item =
            tree.items[static_cast<std::size_t>(reachable[static_cast<std::size_t>(at)])];
        pressed_ = item.node;
        pressedBefore_.clear();
        for (const int i : reachable) {
            pressedBefore_.push_back(keyOf(tree, i));
        }
        press(item);
        return true;
    }
    case FocusKey::Up:
    case FocusKey::Down:
        return moveWithin(key == FocusKey::Down, tree, reachable);
    case FocusKey::PageUp:
    case FocusKey::PageDown:
    case FocusKey::Home:
    case FocusKey::End:
        return scroll(key, tree, reachable);
    }
    return false;
}

bool KeyboardFocus::moveWithin(bool forward, const AccessibleTree& tree,
                               const std::vector<int>& reachable) {
    const int at = find(tree, reachable, focused());
    if (at < 0) {
        return move(forward ? FocusKey::Next : FocusKey::Previous, tree, reachable);
    }
    const int currentIndex = reachable[static_cast<std::size_t>(at)];
    const AccessibleItem& current = tree.items[static_cast<std::size_t>(currentIndex)];
    const int container = tree.containerOf(currentIndex);
    const Node* containerKey = container < 0 ? nullptr : keyOf(tree, container);
    const auto sibling = [&](const AccessibleTree& in, const std::vector<int>& among,
                             int from) -> int {
        const int step = forward ? 1 : -1;
        for (int i = from + step; i >= 0 && i < static_cast<int>(among.size()); i += step) {
            const int c = in.containerOf(among[static_cast<std::size_t>(i)]);
            if ((c < 0 ? nullptr : keyOf(in, c)) == containerKey) {
                return among[static_cast<std::size_t>(i)];
            }
        }
        return -1;
    };
    if (const int next = sibling(tree, reachable, at); next >= 0) {
        focus(tree.items[static_cast<std::size_t>(next)], true);
        return true;
    }
    // At the edge of what shows: the list scrolls a row further at a time until the next row
    // can be reached, past a date header between them or a banner over the list's foot. The
    // reach moves along both axes, so a tab bar scrolls sideways as a list scrolls down.
    const std::shared_ptr<const Node> node = current.node.lock();
    if (!node) {
        return false;
    }
    const double sign = forward ? 1 : -1;
    bool scrolled = false;
    for (int step = 1; step <= kRevealSteps; ++step) {
        const QRectF box = node->canvasBounds();
        const QRectF beyond = box.translated(sign * step * box.width(), sign * step * box.height());
        if (!input_.keyScroll(*node, ScrollMove::Reveal, beyond)) {
            // Already in view (and covered), or the list's end.
            if (scrolled) {
                break;
            }
            continue;
        }
        scrolled = true;
        const AccessibleTree moved = readAccessibleTree(display_);
        const std::vector<int> now = focusable(moved);
        const int from = find(moved, now, node.get());
        if (from < 0) {
            break;
        }
        if (const int next = sibling(moved, now, from); next >= 0) {
            focus(moved.items[static_cast<std::size_t>(next)], true);
            break;
        }
    }
    return scrolled;
}

bool KeyboardFocus::scroll(FocusKey key, const AccessibleTree& tree,
                           const std::vector<int>& reachable) {
    const int at = find(tree, reachable, focused());
    const std::shared_ptr<const Node> node = focused_.lock();
    if (at < 0 || !node) {
        return false;
    }
    const int container = tree.containerOf(reachable[static_cast<std::size_t>(at)]);
    const Node* containerKey = container < 0 ? nullptr : keyOf(tree, container);
    const ScrollMove moveOf = key == FocusKey::PageUp     ? ScrollMove::PageBack
                              : key == FocusKey::PageDown ? ScrollMove::PageForward
                              : key == FocusKey::Home     ? ScrollMove::ToStart
                                                          : ScrollMove::ToEnd;
    if (!input_.keyScroll(*node, moveOf)) {
        return false;
    }
    // The focus goes to the first row the list shows now (the last, at its end).
    const AccessibleTree moved = readAccessibleTree(display_);
    std::vector<int> rows;
    for (const int i : focusable(moved)) {
        const int c = moved.containerOf(i);
        if ((c < 0 ? nullptr : keyOf(moved, c)) == containerKey) {
            rows.push_back(i);
        }
    }
    if (!rows.empty()) {
        focus(moved.items[static_cast<std::size_t>(key == FocusKey::End ? rows.back()
                                                                        : rows.front())],
              false);
    }
    return true;
}

void KeyboardFocus::focus(const AccessibleItem& item, bool reveal) {
    const std::shared_ptr<const Node> node = item.node.lock();
    if (!node) {
        return;
    }
    const bool changed = node.get() != focused();
    focused_ = node;
    lastBounds_ = item.bounds;
    // A row cut by its list's edge scrolls wholly into view.
    if (reveal && item.bounds != node->canvasBounds()) {
        input_.keyScroll(*node, ScrollMove::Reveal, node->canvasBounds());
    }
    if (changed && focusListener_) {
        focusListener_(node.get());
    }
}

void KeyboardFocus::refresh() {
    if (used_ && (displayRevision() != seenDisplay_ || accessibleRevision() != seenAccessible_)) {
        follow();
    }
}

void KeyboardFocus::follow() {
    const AccessibleTree tree = readAccessibleTree(display_);
    const std::vector<int> reachable = focusable(tree);
    std::erase_if(openers_, [](const auto& opener) { return opener.expired(); });
    // A detail closed: the row that opened it has the focus again.
    if (!openers_.empty()) {
        if (const int back = find(tree, reachable, openers_.back().lock().get()); back >= 0) {
            openers_.pop_back();
            focus(tree.items[static_cast<std::size_t>(reachable[back])], false);
        }
    }
    const std::shared_ptr<const Node> current = focused_.lock();
    if (current && find(tree, reachable, current.get()) < 0 && current == pressed_.lock()) {
        // What the press opened covers the row: the focus goes to the first thing it brought,
        // once it is there.
        const auto fresh = std::find_if(reachable.begin(), reachable.end(), [&](int i) {
            return std::find(pressedBefore_.begin(), pressedBefore_.end(), keyOf(tree, i)) ==
                   pressedBefore_.end();
        });
        if (fresh != reachable.end()) {
            openers_.push_back(current);
            pressed_.reset();
            focus(tree.items[static_cast<std::size_t>(*fresh)], false);
        }
    }
    showRing(tree, reachable);
}

void KeyboardFocus::showRing(const AccessibleTree& tree, const std::vector<int>& reachable) {
    const int at = find(tree, reachable, focused());
    if (!ringWanted_ || at < 0) {
        hideRing();
        remember();
        return;
    }
    const QRectF box = tree.items[static_cast<std::size_t>(reachable[static_cast<std::size_t>(at)])]
                           .bounds.adjusted(-kRingMargin, -kRingMargin, kRingMargin, kRingMargin);
    Group& overlay = display_.overlay();
    if (!ring_) {
        ring_ = display_.newRect(nullptr, 0, 0, 0, 0);
        ring_->setFill(kRingFill);
        ring_->setStroke(kRingColour, kRingWidth);
        ring_->setCornerRadius(8);
    }
    // Above everything the overlay holds, an alert opened since included.
    if (overlay.children().empty() || overlay.children().back() != ring_) {
        ring_->removeFromParent();
        overlay.insert(ring_);
    }
    ring_->setSize(box.width(), box.height());
    ring_->setPosition(box.center().x(), box.center().y());
    remember();
}

void KeyboardFocus::hideRing() {
    if (ring_) {
        ring_->removeFromParent();
        ring_.reset();
    }
}

void KeyboardFocus::remember() {
    seenDisplay_ = displayRevision();
    seenAccessible_ = accessibleRevision();
}

} // namespace velmora::platform
