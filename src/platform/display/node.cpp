/*
 * Keeps the display tree and tells others when it changes. Setters end in changed(), which gives
 * the node a new version, moves the global revision on and drops the kept bounds of the groups
 * above; the next localBounds() call works them out again. Groups own their children through
 * shared pointers, while a child points back with a plain pointer that its group sets and clears.
 * Texts are measured on first need and keep the result until their words or size change.
 */
#include "platform/display/node.h"

#include "platform/display/fonts.h"
#include "platform/display/shown_text.h"

#include <QFontMetricsF>
#include <algorithm>
#include <atomic>

namespace velmora::platform {
namespace {

// The revision says that something changed somewhere; versions hands out numbers that no two nodes
// share, which lets a version identify a node and its content at once. Relaxed order is enough, as
// the counters guard no other data.
std::atomic<std::uint64_t> revision{1};
std::atomic<std::uint64_t> versions{1};

// Exactly, where QRectF's own == forgives a rounding error: kept bounds must never drift.
bool sameRect(const QRectF& a, const QRectF& b) {
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

} // namespace

// Leaves the revision alone: a new node shows nowhere until it is inserted, and inserting moves
// the revision.
Node::Node(NodeKind kind)
    : kind_(kind), version_(versions.fetch_add(1, std::memory_order_relaxed)) {}

std::uint64_t displayRevision() {
    return revision.load(std::memory_order_relaxed);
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

// May stop at the first group without bounds. Working out a group's bounds also fills those of its
// visible child groups, so a visible group without bounds has none kept above it that include it.
void Group::forgetBoundsUp() {
    for (Group* g = this; g && g->bounds_; g = g->parent_) {
        g->bounds_.reset();
    }
}

// The group's own bounds are dropped here because changed() starts with the parent.
void Group::childrenChanged() {
    bounds_.reset();
    changed();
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

// Children may outlive the group through other shared pointers, so their back pointers must not be
// left dangling.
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
    // Clamped only after the removal, which may have shortened this very list: insert() of A into
    // A, B, C asks for index 3, gets 2 and leaves B, C, A.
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
    // Holds the node through the erase, as the list may have had the last reference and parent_ is
    // still to be cleared.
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

// Unites the visible children in the group's own coordinates, cut to its clip, and keeps the
// result until a change below drops it.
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
        // An empty child, such as a group with nothing in it, has no width and no height and must
        // not stretch the union to its position.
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

void ShapeNode::setFill(Color fill) {
    fill_ = fill;
    changed();
}

void ShapeNode::setStroke(Color stroke, double width) {
    stroke_ = stroke;
    strokeWidth_ = width;
    changed();
}

void RectNode::setSize(double width, double height) {
    width_ = width;
    height_ = height;
    changed();
}

void RectNode::setCornerRadius(double radius) {
    cornerRadius_ = radius;
    changed();
}

// Anchors are fractions of the size: at anchor 0.5 a width of 100 runs from -50 to 50, so the
// position falls on the anchor point.
QRectF RectNode::localBounds() const {
    return {-anchorX() * width_, -anchorY() * height_, width_, height_};
}

QRectF CircleNode::localBounds() const {
    const double d = 2 * radius_;
    return {-anchorX() * d, -anchorY() * d, d, d};
}

LineNode::LineNode(std::vector<QPointF> points) : Node(NodeKind::Line), points_(std::move(points)) {
    setAnchor(0, 0);
}

void LineNode::setColor(Color color) {
    color_ = color;
    changed();
}

void LineNode::setWidth(double width) {
    width_ = width;
    changed();
}

// Half the line width is added on each side: (0, 0) to (10, 0) at width 4 gives a box from (-2,
// -2), 14 by 4. Without it a level line would have no height, and the drawing walk would skip it.
QRectF LineNode::localBounds() const {
    if (points_.empty()) {
        return {};
    }
    double minX = points_[0].x(), maxX = minX, minY = points_[0].y(), maxY = minY;
    for (const QPointF& p : points_) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    const double half = width_ / 2;
    return QRectF(minX - half, minY - half, maxX - minX + width_, maxY - minY + width_);
}

// The picture must not be null: its pixel size becomes the node's first size.
ImageNode::ImageNode(std::string file, ImageBase base, std::shared_ptr<const Picture> picture)
    : Node(NodeKind::Image), file_(std::move(file)), base_(base), picture_(std::move(picture)),
      width_(picture_->size().width()), height_(picture_->size().height()) {}

void ImageNode::setSize(double width, double height) {
    width_ = width;
    height_ = height;
    changed();
}

QRectF ImageNode::localBounds() const {
    return {-anchorX() * width_, -anchorY() * height_, width_, height_};
}

TextNode::TextNode(std::string text, TextStyle style)
    : Node(NodeKind::Text), text_(std::move(text)), style_(std::move(style)) {}

void TextNode::setText(std::string text) {
    if (text == text_) {
        return;
    }
    // Copied before forgetLayout() clears it, to compare the old box with the new one.
    const std::optional<QRectF> before = measured_;
    text_ = std::move(text);
    forgetLayout();
    // A text never laid out is left for the first paint to measure: building a long list sets
    // many texts that may never show.
    if (before) {
        layout();
        // Same box, new words: only this node needs repainting, and the bounds above stay valid.
        if (sameRect(*measured_, *before)) {
            changedInPlace();
            return;
        }
    }
    changed();
}

// Colour does not affect measuring, so the layout is kept.
void TextNode::setColor(Color color) {
    style_.color = color;
    changed();
}

void TextNode::setFontSize(double size) {
    style_.size = size;
    forgetLayout();
    changed();
}

void TextNode::forgetLayout() {
    measured_.reset();
    extent_.reset();
}

int TextNode::layoutFlags() const {
    int flags = Qt::AlignTop | Qt::TextDontClip;
    switch (style_.align) {
    case TextAlign::Center:
        flags |= Qt::AlignHCenter;
        break;
    case TextAlign::Right:
        flags |= Qt::AlignRight;
        break;
    case TextAlign::Left:
        flags |= Qt::AlignLeft;
        break;
    }
    if (style_.wrapWidth > 0) {
        flags |= Qt::TextWordWrap;
    }
    return flags;
}

QRectF TextNode::extent() const {
    const QRectF box = localBounds();
    // Moving the anchor shifts the box without forgetting the layout, so the kept reach counts
    // only for the box it was measured with.
    if (!extent_ || !sameRect(extent_->box, box)) {
        const QFontMetricsF metrics(fontFor(style_.font, style_.size));
        extent_ =
            Extent{box, metrics.boundingRect(box, layoutFlags(), shownText(text_)).united(box)};
    }
    return extent_->reach;
}

void TextNode::layout() const {
    if (measured_) {
        return;
    }
    const QFontMetricsF metrics(fontFor(style_.font, style_.size));
    const QString text = shownText(text_);
    if (style_.wrapWidth > 0) {
        const QRectF r = metrics.boundingRect(QRectF(0, 0, style_.wrapWidth, 1e6),
                                              Qt::TextWordWrap | Qt::AlignLeft, text);
        // The box takes the full wrapping width even for short words, and at least one line of
        // height, so an empty text keeps its line.
        measured_ = QRectF(0, 0, style_.wrapWidth, std::max(r.height(), metrics.height()));
    } else {
        measured_ = QRectF(0, 0, metrics.horizontalAdvance(text), metrics.height());
    }
}

double TextNode::width() const {
    layout();
    return measured_->width();
}

double TextNode::height() const {
    layout();
    return measured_->height();
}

// Measured at the origin and shifted here, so a new anchor needs no new measuring.
QRectF TextNode::localBounds() const {
    layout();
    return {-anchorX() * measured_->width(), -anchorY() * measured_->height(), measured_->width(),
            measured_->height()};
}

} // namespace velmora::platform
