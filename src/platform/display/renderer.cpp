// SPDX-License-Identifier: MIT
#include "platform/display/renderer.h"

#include "platform/display/device_pixels.h"
#include "platform/display/drawn.h"
#include "platform/display/fonts.h"
#include "platform/display/group.h"
#include "platform/display/image_node.h"
#include "platform/display/layering.h"
#include "platform/display/line_node.h"
#include "platform/display/rect_node.h"
#include "platform/display/shape_node.h"
#include "platform/display/shown_text.h"
#include "platform/display/text_node.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QRegion>
#include <optional>
#include <vector>

namespace velmora::platform {
namespace {

QColor toQColor(const Color& c) {
    return QColor::fromRgbF(c.r, c.g, c.b, c.a);
}

void paintCachedImage(QPainter& painter, const Picture& picture, const QRectF& box,
                      const QTransform& toDevice, PaintCache& cache) {
    const QSize size = deviceSize(box, toDevice);
    if (size.isEmpty()) {
        return;
    }
    painter.resetTransform();
    const QPoint at = devicePoint(box, toDevice);
    const QImage& image = cache.scaled(picture, size, at);
    painter.drawImage(at + image.offset(), image);
}

void drawText(QPainter& painter, const TextNode& text, const QRectF& box) {
    const TextStyle& style = text.style();
    painter.setFont(fontFor(style.font, style.size));
    painter.setPen(toQColor(style.color));
    painter.drawText(box, text.layoutFlags(), shownText(text.text()));
}

template <typename T> void appendBytes(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The text stands in the key by its hash and length: a key that held a long text whole would
// weigh as much as the text, once per size and colour it is painted at. The numbers go in as
// their bytes: printing them cost more than drawing a cached text.
std::string textKey(const TextNode& text, const QTransform& toDevice) {
    const TextStyle& s = text.style();
    std::string key = "text ";
    key.reserve(key.size() + s.font.size() + 96);
    key += s.font;
    key += '\0';
    appendBytes(key, s.size);
    appendBytes(key, s.wrapWidth);
    appendBytes(key, s.align);
    appendBytes(key, s.color.r);
    appendBytes(key, s.color.g);
    appendBytes(key, s.color.b);
    appendBytes(key, s.color.a);
    appendBytes(key, toDevice.m11());
    appendBytes(key, toDevice.m22());
    appendBytes(key, text.text().size());
    appendBytes(key, std::hash<std::string>{}(text.text()));
    return key;
}

std::string partKey(const std::string& textKey, const QRect& part) {
    std::string key = textKey + " part ";
    appendBytes(key, part.x());
    appendBytes(key, part.y());
    appendBytes(key, part.width());
    appendBytes(key, part.height());
    return key;
}

// The `part` of the text's picture (device pixels from the box's corner) on a transparent
// picture whose offset says where it sits.
QImage textPicture(const TextNode& text, const QRectF& box, const QTransform& toDevice,
                   const QRect& part) {
    QImage image(part.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.translate(-part.x(), -part.y());
    p.scale(toDevice.m11(), toDevice.m22());
    p.translate(-box.topLeft());
    drawText(p, text, box);
    p.end();
    image.setOffset(part.topLeft());
    return image;
}

// A text whose picture fits on the screen is drawn whole, so that scrolling it reuses one
// picture. A longer one is drawn only where its clip shows it: its picture never outgrows the
// screen, however far the text runs.
void paintCachedText(QPainter& painter, const TextNode& text, const QRectF& box,
                     const QTransform& toDevice, const QRect& clipPixels, PaintCache& cache) {
    if (deviceSize(box, toDevice).isEmpty()) {
        return;
    }
    const QPoint origin = devicePoint(box, toDevice);
    const std::string key = textKey(text, toDevice);
    const QImage* image = cache.find(key);
    if (!image) {
        const QRect reach = textReach(text, toDevice);
        const QSize screen(painter.device()->width(), painter.device()->height());
        if (reach.width() <= screen.width() && reach.height() <= screen.height()) {
            image = &cache.keep(key, textPicture(text, box, toDevice, reach));
        } else {
            const QRect part = reach & clipPixels.translated(-origin);
            if (part.isEmpty()) {
                return;
            }
            image = &cache.drawn(partKey(key, part),
                                 [&] { return textPicture(text, box, toDevice, part); });
        }
    }
    painter.resetTransform();
    painter.drawImage(origin + image->offset(), *image);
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
            paintCachedImage(painter, image.picture(), box, full, *cache);
        } else {
            painter.drawImage(box, *image.picture().pixels());
        }
        break;
    }
    case NodeKind::Text: {
        const auto& text = static_cast<const TextNode&>(node);
        const QTransform full = drawn.transform * toDevice;
        if (cache && cacheable(full)) {
            paintCachedText(painter, text, box, full, toDevice.mapRect(drawn.clip).toAlignedRect(),
                            *cache);
        } else {
            drawText(painter, text, box);
        }
        break;
    }
    case NodeKind::Group:
        break;
    }
}

// Paints back to front, leaving out what opaque pictures above hide: a list of opaque rows over
// the background then costs little more than the background alone. What shows is the same.
void paintLayers(QPainter& painter, const std::vector<DrawnNode>& nodes, const QTransform& toDevice,
                 PaintCache& cache) {
    std::vector<std::optional<QRegion>> visible(nodes.size());
    std::vector<bool> hidden(nodes.size(), false);
    QRegion covered;
    for (std::size_t i = nodes.size(); i-- > 0;) {
        const QRect touched = outerPixels(nodes[i], toDevice);
        const QRegion shows = QRegion(touched).subtracted(covered);
        if (shows.isEmpty()) {
            hidden[i] = true;
            continue;
        }
        const QRect opaque = opaquePixels(nodes[i], toDevice, cache);
        if (!opaque.isEmpty()) {
            if (shows != QRegion(touched)) {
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

// Only `rect` is painted, each node exactly as paintLayers paints it there.
void paintRect(QPainter& painter, const DrawnFrame& frame, const QTransform& toDevice,
               PaintCache& cache, Layering& layering, const QRect& rect) {
    const std::vector<DrawnNode>& nodes = frame.nodes;
    painter.resetTransform();
    painter.setClipping(false);
    painter.setOpacity(1);
    painter.fillRect(rect, Qt::black);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!rect.intersects(frame.ink[i])) {
            continue;
        }
        const Layering::Outcome& outcome = layering.outcome(i);
        if (outcome.hidden) {
            continue;
        }
        // A part at a time: Qt 6.4 lets a picture spill out of a clip of a few thin
        // rectangles (the rim of a picture above it), where a clip of one rectangle holds.
        const QRegion clip = outcome.limit
                                 ? *outcome.limit & rect
                                 : QRegion(toDevice.mapRect(nodes[i].clip).toAlignedRect() & rect);
        for (const QRect& part : clip) {
            const QRegion one(part);
            paintNode(painter, nodes[i], toDevice, &cache, &one);
        }
    }
}

void setRenderHints(QPainter& painter) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
}

void resetPainter(QPainter& painter) {
    painter.setClipping(false);
    painter.resetTransform();
    painter.setOpacity(1);
}

void paintWhole(QPainter& painter, const Display& display, const std::vector<DrawnNode>& nodes) {
    setRenderHints(painter);
    painter.fillRect(QRect(QPoint(0, 0), display.canvas().screen()), Qt::black);
    paintLayers(painter, nodes, display.canvas().toScreen(), display.paintCache());
    resetPainter(painter);
}

} // namespace

void paintStage(QPainter& painter, const Display& display) {
    paintStage(painter, display, QRect(QPoint(0, 0), display.canvas().screen()));
}

void paintStage(QPainter& painter, const Display& display, const QRegion& area) {
    if (area != QRegion(QRect(QPoint(0, 0), display.canvas().screen()))) {
        paintStage(painter, display, drawnFrame(display), area);
        return;
    }
    // The whole screen needs no ink: every node is painted.
    std::vector<DrawnNode> nodes;
    const auto collect = [&nodes](const DrawnNode& drawn) { nodes.push_back(drawn); };
    forEachDrawn(display.root(), display.canvas().visibleArea(), collect);
    forEachDrawn(display.overlay(), display.canvas().visibleArea(), collect);
    paintWhole(painter, display, nodes);
}

void paintStage(QPainter& painter, const Display& display, const DrawnFrame& frame,
                const QRegion& area) {
    const QRect screen(QPoint(0, 0), display.canvas().screen());
    if (area == QRegion(screen)) {
        paintWhole(painter, display, frame.nodes);
        return;
    }
    paintSurface(painter, frame, display.canvas().toScreen(), display.paintCache(), area & screen);
}

void paintSurface(QPainter& painter, const DrawnFrame& frame, const QTransform& toSurface,
                  PaintCache& cache, const QRegion& area) {
    setRenderHints(painter);
    // A rectangle at a time: Qt splits a fill across its thread pool once it spans about a
    // hundred lines, which a clip of many rectangles reaches, and then every clock tick wakes a
    // dozen threads.
    Layering layering(frame.nodes, toSurface, cache);
    for (const QRect& rect : area) {
        paintRect(painter, frame, toSurface, cache, layering, rect);
    }
    resetPainter(painter);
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
    setRenderHints(painter);
    const QTransform toImage = QTransform::fromTranslate(-placed.left(), -placed.top()) *
                               QTransform::fromScale(scale, scale);
    const QRectF everything(-1e7, -1e7, 2e7, 2e7);
    forEachDrawn(group, everything,
                 [&](const DrawnNode& drawn) { paintNode(painter, drawn, toImage, nullptr); });
    painter.end();
    return image;
}

} // namespace velmora::platform
