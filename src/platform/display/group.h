// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/node.h"

#include <QRectF>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace velmora::platform {

class Group : public Node {
public:
    Group() : Node(NodeKind::Group) { setAnchor(0, 0); }
    ~Group() override;

    void insert(std::shared_ptr<Node> child);
    void insertAt(std::size_t index, std::shared_ptr<Node> child);
    void remove(const Node* child);
    void clear();
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    std::size_t size() const { return children_.size(); }

    // Children are drawn and touched only inside this rectangle (local coordinates).
    void setClip(std::optional<QRectF> clip);
    const std::optional<QRectF>& clip() const { return clip_; }

    QRectF localBounds() const override;

    // The stage's root is the only group with this flag; nodes under it are on screen.
    void markAsRoot() { root_ = true; }
    bool isRoot() const { return root_; }

private:
    friend class Node;

    // The children changed: this group's bounds and those of every group above it.
    void childrenChanged();
    // A group whose bounds are not known has none known above it either, so the walk up stops
    // at the first one.
    void forgetBoundsUp();

    std::vector<std::shared_ptr<Node>> children_;
    std::optional<QRectF> clip_;
    bool root_ = false;
    // The bounds last worked out, kept until something under the group changes: painting and
    // scrolling ask for them at every frame.
    mutable std::optional<QRectF> bounds_;
};

} // namespace velmora::platform
