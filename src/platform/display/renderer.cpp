#include "platform/display/renderer.h"

#include "platform/display/drawn.h"
#include "platform/display/fonts.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QRegion>
#include <cmath>
#include <optional>
#include <vector>

namespace velmora::platform {
namespace {

QColor toQColor(const Color& c) {
    return QColor::fromRgbF(c.r, c.g, c.b, c.a);
}

int alignmentFlags(TextAlign align) {
    switch (align) {
    case TextAlign::Center:
        return Qt::AlignHCenter;
    case TextAlign::Right:
        return Qt::AlignRight;
    case TextAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

// Only a node that is moved and scaled on its way to the device, not rotated or mirrored, is
// painted from the cache.
bool cacheable(const QTransform& toDevice) {
    return toDevice.type() <= QTransform::TxScale && toDevice.m11() > 0 && toDevice.m22() > 0;
}

QSize deviceSize(const QRectF& box, const QTransform& toDevice) {
    return {qRound(box.width() * toDevice.m11()), qRound(box.height() * toDevice.m22())};
}

// On whole device pixels, so that the copy is a plain copy or blend.
QPoint devicePoint(const QRectF& box, const QTransform& toDevice) {
    const QPointF corner = toDevice.map(box.topLeft());
    return {qRound(corner.x()), qRound(corner.y())};
}

void paintCachedImage(QPainter& painter, const QImage& image, const QRectF& box,
                      const QTransform& toDevice, PaintCache& cache) {
    const QSize size = deviceSize(box, toDevice);
    if (size.isEmpty()) {
        return;
    }
    painter.resetTransform();
    painter.drawImage(devicePoint(box, toDevice), cache.scaled(image, size));
}

// A word longer than the wrapping width spills past its box, aligned as the rest, rather than
// being cut off at the box's edges.
int textFlags(const TextStyle& style) {
    int flags = alignmentFlags(style.align) | Qt::AlignTop | Qt::TextDontClip;
    if (style.wrapWidth > 0) {
        flags |= Qt::TextWordWrap;
    }
    return flags;
}

void drawText(QPainter& painter, const TextNode& text, const QRectF& box) {
    const TextStyle& style = text.style();
    painter.setFont(fontFor(style.font, style.size));
    painter.setPen(toQColor(style.color));
    painter.drawText(box, textFlags(style), QString::fromStdString(text.text()));
}

std::string textKey(const TextNode& text, const QTransform& toDevice) {
    const TextStyle& s = text.style();
    return "text " + s.font + " " + std::to_string(s.size) + " " + std::to_string(s.wrapWidth) +
           " " + std::to_string(static_cast<int>(s.align)) + " " + std::to_string(s.color.r) + " " +
           std::to_string(s.color.g) + " " + std::to_string(s.color.b) + " " +
           std::to_string(s.color.a) + " " + std::to_string(toDevice.m11()) + " " +
           std::to_string(toDevice.m22()) + "|" + text.text();
}

// The text drawn onto a transparent picture that holds every glyph: a word longer than the
// wrapping width, italics and accents reach past the laid-out box.
QImage textPicture(const TextNode& text, const QRectF& box, const QTransform& toDevice) {
    constexpr int kPad = 3;
    const TextStyle& style = text.style();
    const QFontMetricsF metrics(fontFor(style.font, style.size));
    const QRectF extent =
        metrics.boundingRect(box, textFlags(style), QString::fromStdString(text.text()))
            .united(box);
    const double sx = toDevice.m11();
    const double sy = toDevice.m22();
    const QPoint offset(static_cast<int>(std::floor((extent.left() - box.left()) * sx)) - kPad,
                        static_cast<int>(std::floor((extent.top() - box.top()) * sy)) - kPad);
    const QSize size(
        static_cast<int>(std::ceil((extent.right() - box.left()) * sx)) - offset.x() + kPad,
        static_cast<int>(std::ceil((extent.bottom() - box.top()) * sy)) - offset.y() + kPad);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.translate(-offset.x(), -offset.y());
    p.scale(sx, sy);
    p.translate(-box.topLeft());
    drawText(p, text, box);
    p.end();
    image.setOffset(offset);
    return image;
}

void paintCachedText(QPainter& painter, const TextNode& text, const QRectF& box,
                     const QTransform& toDevice, PaintCache& cache) {
    if (deviceSize(box, toDevice).isEmpty()) {
        return;
    }
    const QImage& image =
        cache.drawn(textKey(text, toDevice), [&] { return textPicture(text, box, toDevice); });
    painter.resetTransform();
    painter.drawImage(devicePoint(box, toDevice) + image.offset(), image);
}

void paintNode(QPainter& painter, const DrawnNode& drawn, const QTransform& toDevice,
               PaintCache* cache, const QRegion* visible = nullptr) {
    const Node& node = drawn.node;
    // The clip is in device pixels, so it is set before the node's own transform.
    painter.resetTransform();
    if (visible) {
        painter.setClipRegion(*visible, Qt::ReplaceClip);
    } else {
        painter.setClipRect(toDevice.mapRect(drawn.clip), Qt::ReplaceClip);
    }
    painter.setTransform(drawn.transform * toDevice);
    painter.setOpacity(drawn.alpha);
    const QRectF box = node.localBounds();
    switch (node.kind()) {
    case NodeKind::Rect:
    case NodeKind::Circle: {
        const auto& shape = static_cast<const ShapeNode&>(node);
        painter.setPen(shape.strokeWidth() > 0 ? QPen(toQColor(shape.stroke()), shape.strokeWidth())
                                               : QPen(Qt::NoPen));
        painter.setBrush(toQColor(shape.fill()));
        const double radius =
            node.kind() == NodeKind::Rect ? static_cast<const RectNode&>(node).cornerRadius() : 0;
        if (node.kind() == NodeKind::Circle) {
            painter.drawEllipse(box);
        } else if (radius > 0) {
            painter.drawRoundedRect(box, radius, radius);
        } else {
            painter.drawRect(box);
        }
        break;
    }
    case NodeKind::Line: {
        const auto& line = static_cast<const LineNode&>(node);
        QPen pen(toQColor(line.color()), line.width());
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(line.points().data(), static_cast<int>(line.points().size()));
        break;
    }
    case NodeKind::Image: {
        const auto& image = static_cast<const ImageNode&>(node);
        const QTransform full = drawn.transform * toDevice;
        if (cache && cacheable(full)) {
            paintCachedImage(painter, image.image(), box, full, *cache);
        } else {
            painter.drawImage(box, image.image());
        }
        break;
    }
    case NodeKind::Text: {
        const auto& text = static_cast<const TextNode&>(node);
        const QTransform full = drawn.transform * toDevice;
        if (cache && cacheable(full)) {
            paintCachedText(painter, text, box, full, *cache);
        } else {
            drawText(painter, text, box);
        }
        break;
    }
    case NodeKind::Group:
        break;
    }
}

// The whole device pixels inside a rectangle, rounding inwards.
QRect innerPixels(const QRectF& r) {
    const int left = static_cast<int>(std::ceil(r.left()));
    const int top = static_cast<int>(std::ceil(r.top()));
    const int right = static_cast<int>(std::floor(r.right()));
    const int bottom = static_cast<int>(std::floor(r.bottom()));
    return right > left && bottom > top ? QRect(left, top, right - left, bottom - top) : QRect();
}

// The device pixels a node may touch.
QRect outerPixels(const DrawnNode& drawn, const QTransform& toDevice) {
    return toDevice.mapRect(drawn.bounds).toAlignedRect().adjusted(-1, -1, 1, 1) &
           toDevice.mapRect(drawn.clip).toAlignedRect();
}

// The device pixels an opaque picture paints over whatever lies beneath: a picture from the
// cache without a see-through pixel, at full opacity. Empty for anything else.
QRect opaquePixels(const DrawnNode& drawn, const QTransform& toDevice, PaintCache& cache) {
    if (drawn.node.kind() != NodeKind::Image || drawn.alpha < 1) {
        return {};
    }
    const QTransform full = drawn.transform * toDevice;
    const QRectF box = drawn.node.localBounds();
    if (!cacheable(full) || deviceSize(box, full).isEmpty()) {
        return {};
    }
    const QImage& image =
        cache.scaled(static_cast<const ImageNode&>(drawn.node).image(), deviceSize(box, full));
    if (image.hasAlphaChannel()) {
        return {};
    }
    return QRect(devicePoint(box, full), image.size()) & innerPixels(toDevice.mapRect(drawn.clip));
}

// Paints back to front, leaving out what opaque pictures above hide: a list of opaque rows over
// the background then costs little more than the background alone. What shows is the same.
void paintLayers(QPainter& painter, const std::vector<DrawnNode>& nodes, const QTransform& toDevice,
                 PaintCache& cache) {
    std::vector<std::optional<QRegion>> visible(nodes.size());
    std::vector<bool> hidden(nodes.size(), false);
    QRegion covered;
    for (std::size_t i = nodes.size(); i-- > 0;) {
        const QRect area = outerPixels(nodes[i], toDevice);
        const QRegion shows = QRegion(area).subtracted(covered);
        if (shows.isEmpty()) {
            hidden[i] = true;
            continue;
        }
        const QRect opaque = opaquePixels(nodes[i], toDevice, cache);
        if (!opaque.isEmpty()) {
            if (shows != QRegion(area)) {
                visible[i] = shows;
            }
            covered += opaque;
        }
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!hidden[i]) {
            paintNode(painter, nodes[i], toDevice, &cache, visible[i] ? &*visible[i] : nullptr);
        }
    }
}

} // namespace

void paintStage(QPainter& painter, const Display& display) {
    const Canvas& canvas = display.canvas();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    painter.fillRect(QRect(QPoint(0, 0), canvas.screen()), Qt::black);
    std::vector<DrawnNode> nodes;
    const auto collect = [&nodes](const DrawnNode& drawn) { nodes.push_back(drawn); };
    forEachDrawn(display.root(), canvas.visibleArea(), collect);
    forEachDrawn(display.overlay(), canvas.visibleArea(), collect);
    paintLayers(painter, nodes, canvas.toScreen(), display.paintCache());
    painter.setClipping(false);
    painter.resetTransform();
    painter.setOpacity(1);
}

QImage renderScreen(const Display& display) {
    QImage image(display.canvas().screen(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    paintStage(painter, display);
    painter.end();
    return image;
}

QImage renderGroup(const Group& group, double scale) {
    // The capture starts at the group's content, wherever the group sits on the canvas.
    const QRectF placed = group.localTransform().mapRect(group.localBounds());
    if (placed.isEmpty() || scale <= 0) {
        return {};
    }
    QImage image((placed.size() * scale).toSize().expandedTo(QSize(1, 1)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    const QTransform toImage = QTransform::fromTranslate(-placed.left(), -placed.top()) *
                               QTransform::fromScale(scale, scale);
    const QRectF everything(-1e7, -1e7, 2e7, 2e7);
    forEachDrawn(group, everything,
                 [&](const DrawnNode& drawn) { paintNode(painter, drawn, toImage, nullptr); });
    painter.end();
    return image;
}

} // namespace velmora::platform
