// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/accessible.h"

#include <QRectF>
#include <QTransform>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace velmora::platform {

struct TouchEvent;
class Group;

enum class NodeKind { Group, Image, Rect, Circle, Line, Text };

// A touch handler returns true when it handled the event, which stops it from reaching the
// nodes beneath.
using TouchHandler = std::function<bool(const TouchEvent&)>;

// One object of the display tree. Position is where the anchor point sits in the parent;
// the anchor is a fraction of the node's own size (centre by default; groups have none).
class Node : public std::enable_shared_from_this<Node> {
public:
    explicit Node(NodeKind kind);
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    NodeKind kind() const { return kind_; }

    double x() const { return x_; }
    double y() const { return y_; }
    void setPosition(double x, double y);
    void setX(double x) { setPosition(x, y_); }
    void setY(double y) { setPosition(x_, y); }

    double anchorX() const { return anchorX_; }
    double anchorY() const { return anchorY_; }
    void setAnchor(double ax, double ay);

    double xScale() const { return xScale_; }
    double yScale() const { return yScale_; }
    void setScale(double sx, double sy);

    double rotation() const { return rotation_; }
    void setRotation(double degrees);

    double alpha() const { return alpha_; }
    void setAlpha(double alpha);

    bool visible() const { return visible_; }
    void setVisible(bool visible);

    // The node's own content in its local coordinates (before its transform). Groups report
    // the union of their visible children.
    virtual QRectF localBounds() const = 0;
    // Position, rotation and scale within the parent.
    QTransform localTransform() const;
    // From this node's coordinates to the canvas.
    QTransform canvasTransform() const;
    QRectF canvasBounds() const { return canvasTransform().mapRect(localBounds()); }

    // Alpha multiplied down from the root; 0 when this node or an ancestor is hidden.
    double effectiveAlpha() const;
    // Whether this node is on the stage (its root is the stage root) rather than detached.
    bool onStage() const;

    Group* parent() const { return parent_; }
    void removeFromParent();

    void setTouchHandler(TouchHandler handler);
    void clearTouchHandler();
    bool hasTouchHandler() const { return static_cast<bool>(touchHandler_); }
    const TouchHandler& touchHandler() const { return touchHandler_; }

    // Mouse-wheel steps (positive scrolls the content down); scroll views take them.
    void setWheelHandler(std::function<bool(double)> handler) {
        wheelHandler_ = std::move(handler);
    }
    const std::function<bool(double)>& wheelHandler() const { return wheelHandler_; }

    // Changes with every change to this node and is never shared with another node, so two
    // frames that draw a node at the same version draw the same content.
    std::uint64_t version() const { return version_; }

    // A free-form label that shows in the dump; handy for tests and debugging.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // What a screen reader says of this node; null when the screen set nothing.
    const AccessibleInfo* accessible() const { return accessible_.get(); }
    // Setting the same info again changes nothing; a change is told to the screen reader.
    void setAccessible(AccessibleInfo info);

protected:
    // Every change to what a node shows or where: bumps the display revision and tells the
    // groups above that their bounds have to be worked out again.
    void changed();
    // A change to what a node shows that leaves its bounds as they were (a clock's next second
    // in fixed-width digits): it is drawn again, and the bounds above stay known.
    void changedInPlace();

private:
    friend class Group;

    NodeKind kind_;
    std::uint64_t version_;
    double x_ = 0, y_ = 0;
    double anchorX_ = 0.5, anchorY_ = 0.5;
    double xScale_ = 1, yScale_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    Group* parent_ = nullptr;
    TouchHandler touchHandler_;
    std::function<bool(double)> wheelHandler_;
    std::string name_;
    // Few nodes carry one, so the others pay a pointer, not a whole record.
    std::unique_ptr<AccessibleInfo> accessible_;
};

// Bumped by every change to any node, so a frame is painted only when something changed.
std::uint64_t displayRevision();

} // namespace velmora::platform
