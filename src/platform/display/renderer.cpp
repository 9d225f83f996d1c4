#include "platform/display/renderer.h"

#include "platform/display/drawn.h"
#include "platform/display/fonts.h"
#include "platform/display/shown_text.h"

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
    painter.drawText(box, textFlags(style), shownText(text.text()));
}

// The text stands in the key by its hash and length: a key that held a long text whole would
// weigh as much as the text, once per size and colour it is painted at.
std::string textKey(const TextNode& text, const QTransform& toDevice) {
    const TextStyle& s = text.style();
    return "text " + s.font + " " + std::to_string(s.size) + " " + std::to_string(s.wrapWidth) +
           " " + std::to_string(static_cast<int>(s.align)) + " " + std::to_string(s.color.r) + " " +
           std::to_string(s.color.g) + " " + std::to_string(s.color.b) + " " +
           std::to_string(s.color.a) + " " + std::to_string(toDevice.m11()) + " " +
           std::to_string(toDevice.m22()) + " " + std::to_string(text.text().size()) + " " +
           std::to_string(std::hash<std::string>{}(text.text()));
}

std::string partKey(const std::string& textKey, const QRect& part) {
    return textKey + " part " + std::to_string(part.x()) + " " + std::to_string(part.y()) + " " +
           std::to_string(part.width()) + " " + std::to_string(part.height());
}

// Where the picture of a text reaches, in device pixels from the box's corner: every glyph, as a
// word longer than the wrapping width, italics and accents reach past the laid-out box.
QRect textReach(const TextNode& text, const QRectF& box, const QTransform& toDevice) {
    constexpr int kPad = 3;
    const TextStyle& style = text.style();
    const QFontMetricsF metrics(fontFor(style.font, style.size));
    const QRectF extent =
        metrics.boundingRect(box, textFlags(style), shownText(text.text())).united(box);
    const double sx = toDevice.m11();
    const double sy = toDevice.m22();
    const QPoint topLeft(static_cast<int>(std::floor((extent.left() - box.left()) * sx)) - kPad,
                         static_cast<int>(std::floor((extent.top() - box.top()) * sy)) - kPad);
    const QPoint past(static_cast<int>(std::ceil((extent.right() - box.left()) * sx)) + kPad,
                      static_cast<int>(std::ceil((extent.bottom() - box.top()) * sy)) + kPad);
    return {topLeft, QSize(past.x() - topLeft.x(), past.y() - topLeft.y())};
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
        const QRect reach = textReach(text, box, toDevice);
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
// Only `area` is painted, each node exactly as a paint of the whole screen would paint it there.
void paintLayers(QPainter& painter, const std::vector<DrawnNode>& nodes, const QTransform& toDevice,
                 PaintCache& cache, const QRegion& area, bool wholeScreen) {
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
        if (hidden[i]) {
            continue;
        }
        if (wholeScreen) {
            paintNode(painter, nodes[i], toDevice, &cache, visible[i] ? &*visible[i] : nullptr);
            continue;
        }
        if (!area.intersects(inkPixels(nodes[i], toDevice))) {
            continue;
        }
        const QRegion clip =
            (visible[i] ? *visible[i] : QRegion(toDevice.mapRect(nodes[i].clip).toAlignedRect())) &
            area;
        if (!clip.isEmpty()) {
            paintNode(painter, nodes[i], toDevice, &cache, &clip);
        }
    }
}

} // namespace

void paintStage(QPainter& painter, const Display& display) {
    paintStage(painter, display, QRect(QPoint(0, 0), display.canvas().screen()));
}

void paintStage(QPainter& painter, const Display& display, const QRegion& area) {
    const Canvas& canvas = display.canvas();
    const QRect screen(QPoint(0, 0), canvas.screen());
    const bool wholeScreen = area == QRegion(screen);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    if (wholeScreen) {
        painter.fillRect(screen, Qt::black);
    } else {
        painter.setClipRegion(area);
        painter.fillRect(screen, Qt::black);
    }
    std::vector<DrawnNode> nodes;
    const auto collect = [&nodes](const DrawnNode& drawn) { nodes.push_back(drawn); };
    forEachDrawn(display.root(), canvas.visibleArea(), collect);
    forEachDrawn(display.overlay(), canvas.visibleArea(), collect);
    paintLayers(painter, nodes, canvas.toScreen(), display.paintCache(), area, wholeScreen);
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
