// SPDX-License-Identifier: MIT
#include "platform/display/group.h"

#include <algorithm>

namespace velmora::platform {

void Group::forgetBoundsUp() {
    for (Group* g = this; g && g->bounds_; g = g->parent_) {
        g->bounds_.reset();
    }
}

void Group::childrenChanged() {
    bounds_.reset();
    changed();
}

Group::~Group() {
    for (auto& child : children_) {
        child->parent_ = nullptr;
    }
}

void Group::insert(std::shared_ptr<Node> child) {
    insertAt(children_.size(), std::move(child));
}

void Group::insertAt(std::size_t index, std::shared_ptr<Node> child) {
    if (!child || child.get() == this) {
        return;
    }
    // Re-inserting moves the node: it leaves its old parent (or its old place here) first.
    std::shared_ptr<Node> keep = child;
    if (child->parent_) {
        child->parent_->remove(child.get());
    }
    index = std::min(index, children_.size());
    child->parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(keep));
    childrenChanged();
}

void Group::remove(const Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) {
        return;
    }
    std::shared_ptr<Node> gone = std::move(*it);
    children_.erase(it);
    gone->parent_ = nullptr;
    childrenChanged();
}

void Group::clear() {
    for (auto& child : children_) {
        child->parent_ = nullptr;
    }
    children_.clear();
    childrenChanged();
}

void Group::setClip(std::optional<QRectF> clip) {
    clip_ = clip;
    childrenChanged();
}

QRectF Group::localBounds() const {
    if (bounds_) {
        return *bounds_;
    }
    QRectF bounds;
    for (const auto& child : children_) {
        if (!child->visible()) {
            continue;
        }
        const QRectF b = child->localTransform().mapRect(child->localBounds());
        if (b.isNull()) {
            continue;
        }
        bounds = bounds.isNull() ? b : bounds.united(b);
    }
    if (clip_) {
        bounds = bounds.intersected(*clip_);
    }
    bounds_ = bounds;
    return bounds;
}

} // namespace velmora::platform
