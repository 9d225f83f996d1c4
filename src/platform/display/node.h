#pragma once

#include "platform/display/color.h"
#include "platform/display/picture.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
};

// Bumped by every change to any node, so a frame is painted only when something changed.
std::uint64_t displayRevision();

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

// A filled shape with an optional outline: rectangles and circles.
class ShapeNode : public Node {
public:
    using Node::Node;

    const Color& fill() const { return fill_; }
    void setFill(Color fill);
    const Color& stroke() const { return stroke_; }
    double strokeWidth() const { return strokeWidth_; }
    void setStroke(Color stroke, double width);

private:
    Color fill_;
    Color stroke_{0, 0, 0, 0};
    double strokeWidth_ = 0;
};

class RectNode : public ShapeNode {
public:
    RectNode(double width, double height)
        : ShapeNode(NodeKind::Rect), width_(width), height_(height) {}

    double width() const { return width_; }
    double height() const { return height_; }
    void setSize(double width, double height);
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius);

    QRectF localBounds() const override;

private:
    double width_, height_;
    double cornerRadius_ = 0;
};

class CircleNode : public ShapeNode {
public:
    explicit CircleNode(double radius) : ShapeNode(NodeKind::Circle), radius_(radius) {}

    double radius() const { return radius_; }

    QRectF localBounds() const override;

private:
    double radius_;
};

class LineNode : public Node {
public:
    explicit LineNode(std::vector<QPointF> points);

    const std::vector<QPointF>& points() const { return points_; }
    const Color& color() const { return color_; }
    void setColor(Color color);
    double width() const { return width_; }
    void setWidth(double width);

    QRectF localBounds() const override;

private:
    std::vector<QPointF> points_;
    Color color_;
    double width_ = 1;
};

// Where the file of an image node comes from.
enum class ImageBase { Resources, Documents };

class ImageNode : public Node {
public:
    ImageNode(std::string file, ImageBase base, std::shared_ptr<const Picture> picture);

    const std::string& file() const { return file_; }
    ImageBase base() const { return base_; }
    const Picture& picture() const { return *picture_; }
    double width() const { return width_; }
    double height() const { return height_; }
    // Stretches the picture to this size in canvas units.
    void setSize(double width, double height);

    QRectF localBounds() const override;

private:
    std::string file_;
    ImageBase base_;
    std::shared_ptr<const Picture> picture_;
    double width_, height_;
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    std::string font = "Helvetica";
    double size = 20;
    double wrapWidth = 0; // 0 keeps the text on one line
    TextAlign align = TextAlign::Left;
    Color color{1, 1, 1, 1};
};

class TextNode : public Node {
public:
    TextNode(std::string text, TextStyle style);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setColor(Color color);
    void setFontSize(double size);

    // Laid out size in canvas units.
    double width() const;
    double height() const;
    QRectF localBounds() const override;

    // How the text is laid out in its box: aligned, wrapped at the wrapping width, never cut.
    int layoutFlags() const;
    // Where the lines reach when laid out in `localBounds()`: the box, and past it where a word
    // is longer than the wrapping width. Worked out once for each text, size and box.
    QRectF extent() const;

private:
    struct Extent {
        QRectF box;
        QRectF reach;
    };

    void layout() const;
    void forgetLayout();

    std::string text_;
    TextStyle style_;
    mutable std::optional<QRectF> measured_;
    mutable std::optional<Extent> extent_;
};

} // namespace velmora::platform
