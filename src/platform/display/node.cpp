// SPDX-License-Identifier: MIT
#include "platform/display/node.h"

#include "platform/display/group.h"

#include <algorithm>
#include <atomic>

namespace velmora::platform {
namespace {

std::atomic<std::uint64_t> revision{1};
std::atomic<std::uint64_t> versions{1};
std::atomic<std::uint64_t> accessibleChanges{1};

} // namespace

// Leaves the revision alone: a new node shows nowhere until it is inserted, and inserting moves
// the revision.
Node::Node(NodeKind kind)
    : kind_(kind), version_(versions.fetch_add(1, std::memory_order_relaxed)) {}

std::uint64_t displayRevision() {
    return revision.load(std::memory_order_relaxed);
}

std::uint64_t accessibleRevision() {
    return accessibleChanges.load(std::memory_order_relaxed);
}

void Node::setAccessible(AccessibleInfo info) {
    if (accessible_ && *accessible_ == info) {
        return;
    }
    accessible_ = std::make_unique<AccessibleInfo>(std::move(info));
    accessibleChanges.fetch_add(1, std::memory_order_relaxed);
}

void Node::changed() {
    revision.fetch_add(1, std::memory_order_relaxed);
    version_ = versions.fetch_add(1, std::memory_order_relaxed);
    if (parent_) {
        parent_->forgetBoundsUp();
    }
}

// For a change that leaves the node's box as it was: the groups above keep their bounds, which
// changed() would drop.
void Node::changedInPlace() {
    revision.fetch_add(1, std::memory_order_relaxed);
    version_ = versions.fetch_add(1, std::memory_order_relaxed);
}

void Node::setPosition(double x, double y) {
    // Setting the same place again keeps the version, so nothing is repainted for it.
    if (x != x_ || y != y_) {
        x_ = x;
        y_ = y;
        changed();
    }
}

void Node::setAnchor(double ax, double ay) {
    anchorX_ = ax;
    anchorY_ = ay;
    changed();
}

void Node::setScale(double sx, double sy) {
    if (sx != xScale_ || sy != yScale_) {
        xScale_ = sx;
        yScale_ = sy;
        changed();
    }
}

void Node::setRotation(double degrees) {
    if (degrees != rotation_) {
        rotation_ = degrees;
        changed();
    }
}

void Node::setAlpha(double alpha) {
    // Clamped before the comparison, so 1.5 on an opaque node changes nothing.
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (alpha != alpha_) {
        alpha_ = alpha;
        changed();
    }
}

void Node::setVisible(bool visible) {
    if (visible != visible_) {
        visible_ = visible;
        changed();
    }
}

// Qt applies the last call to a point first: scale, then rotation, then position. With position
// (10, 0), rotation 90 and scale 2, the point (1, 0) goes to (2, 0), (0, 2) and then (10, 2).
QTransform Node::localTransform() const {
    QTransform t;
    t.translate(x_, y_);
    if (rotation_ != 0) {
        t.rotate(rotation_);
    }
    if (xScale_ != 1 || yScale_ != 1) {
        t.scale(xScale_, yScale_);
    }
    return t;
}

QTransform Node::canvasTransform() const {
    QTransform t = localTransform();
    for (const Group* p = parent_; p; p = p->parent_) {
        // Qt multiplies from left to right, so the inner transform stands first and each parent
        // follows.
        t = t * p->localTransform();
    }
    return t;
}

double Node::effectiveAlpha() const {
    double a = visible_ ? alpha_ : 0;
    // Stops at the first hidden or fully transparent group, as the product stays 0 from there.
    for (const Group* p = parent_; p && a > 0; p = p->parent_) {
        a *= p->visible_ ? p->alpha_ : 0;
    }
    return a;
}

// A detached subtree ends in a node that is no marked root, so its nodes are off stage even though
// they have parents.
bool Node::onStage() const {
    const Node* n = this;
    while (n->parent_) {
        n = n->parent_;
    }
    return n->kind_ == NodeKind::Group && static_cast<const Group*>(n)->isRoot();
}

void Node::removeFromParent() {
    if (parent_) {
        parent_->remove(this);
    }
}

void Node::setTouchHandler(TouchHandler handler) {
    touchHandler_ = std::move(handler);
    changed();
}

void Node::clearTouchHandler() {
    touchHandler_ = nullptr;
    changed();
}

} // namespace velmora::platform
