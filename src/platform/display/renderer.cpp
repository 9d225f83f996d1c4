#include "platform/display/renderer.h"

#include "platform/display/drawn.h"
#include "platform/display/fonts.h"

#include <QPainterPath>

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

void paintNode(QPainter& painter, const DrawnNode& drawn, const QTransform& toDevice) {
    const Node& node = drawn.node;
    // The clip is in device pixels, so it is set before the node's own transform.
    painter.resetTransform();
    painter.setClipRect(toDevice.mapRect(drawn.clip), Qt::ReplaceClip);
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
        painter.drawImage(box, image.image());
        break;
    }
    case NodeKind::Text: {
        const auto& text = static_cast<const TextNode&>(node);
        const TextStyle& style = text.style();
        painter.setFont(fontFor(style.font, style.size));
        painter.setPen(toQColor(style.color));
        int flags = alignmentFlags(style.align) | Qt::AlignTop;
        if (style.wrapWidth > 0) {
            flags |= Qt::TextWordWrap;
        }
        painter.drawText(box, flags, QString::fromStdString(text.text()));
        break;
    }
    case NodeKind::Group:
        break;
    }
}

void paintTree(QPainter& painter, const Group& tree, const QRectF& area,
               const QTransform& toDevice) {
    forEachDrawn(tree, area, [&](const DrawnNode& drawn) { paintNode(painter, drawn, toDevice); });
}

} // namespace

void paintStage(QPainter& painter, const Display& display) {
    const Canvas& canvas = display.canvas();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    painter.fillRect(QRect(QPoint(0, 0), canvas.screen()), Qt::black);
    paintTree(painter, display.root(), canvas.visibleArea(), canvas.toScreen());
    paintTree(painter, display.overlay(), canvas.visibleArea(), canvas.toScreen());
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
                 [&](const DrawnNode& drawn) { paintNode(painter, drawn, toImage); });
    painter.end();
    return image;
}

} // namespace velmora::platform
