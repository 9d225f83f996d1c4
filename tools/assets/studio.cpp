// SPDX-License-Identifier: MIT
#include "tools/assets/studio.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace velmora::assets {

QImage render(const Picture& picture) {
    QImage image(picture.size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture must carry a function; calling an empty std::function throws.
    picture.paint(painter);
    // Detaches the painter before the image is handed out.
    painter.end();
    return image;
}

namespace {

// Qt takes whole pixel sizes above zero, so the size is rounded and kept at 1 or more: 0.4 gives
// 1.
QFont makeFont(const QString& family, qreal pixels, bool bold, bool italic) {
    QFont font(family);
    font.setPixelSize(qMax(1, qRound(pixels)));
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

QFont Studio::sans(qreal pixels, bool bold, bool italic) const {
    return makeFont(fonts_.sans, pixels, bold, italic);
}

QFont Studio::condensed(qreal pixels, bool bold) const {
    return makeFont(fonts_.condensed, pixels, bold, false);
}

// Channels and alpha run from 0 to 1, not to 255.
QColor qcolour(style::Colour colour, qreal alpha) {
    return QColor::fromRgbF(colour.r, colour.g, colour.b, static_cast<float>(alpha));
}

// Mixes each channel in a straight line, so t = 0.1 goes a tenth of the way from a to b. Keep t
// within 0 to 1, or a channel may leave the range QColor accepts.
QColor blend(style::Colour a, style::Colour b, qreal t, qreal alpha) {
    const auto mix = [t](float x, float y) { return static_cast<float>(x + (y - x) * t); };
    return QColor::fromRgbF(mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), static_cast<float>(alpha));
}

// The gradient lies in the painter's coordinates, not relative to the shape filled, so area should
// match that shape. Beyond it the end colours continue.
QLinearGradient verticalGradient(const QRectF& area, const QColor& top, const QColor& bottom) {
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

void fitText(QPainter& painter, const QRectF& box, QFont font, const QString& text,
             const QColor& colour, Qt::Alignment alignment) {
    // Works on its own copy of the font, one pixel at a time, and stops at 8 even if the text is
    // still too wide. Only the width is checked, not the height. The font needs a pixel size, as
    // Studio's fonts have; one set in points reports -1 and is never shrunk.
    while (font.pixelSize() > 8 && QFontMetricsF(font).horizontalAdvance(text) > box.width()) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, static_cast<int>(alignment), text);
    painter.restore();
}

void bottomHairline(QPainter& painter, const QSizeF& size, const QColor& colour) {
    painter.fillRect(QRectF(0, size.height() - 1, size.width(), 1), colour);
}

// Builds the ball from a shaded disc, a central pentagon, and five seams leading to patches at the
// rim. Lengths are fractions of radius, so it keeps its look at any size.
void drawBall(QPainter& painter, QPointF centre, qreal radius) {
    painter.save();
    QRadialGradient shade(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.4);
    shade.setColorAt(0, QColor(255, 255, 255));
    shade.setColorAt(1, QColor(196, 204, 212));
    painter.setPen(QPen(QColor(20, 26, 33), radius * 0.08));
    painter.setBrush(shade);
    painter.drawEllipse(centre, radius, radius);

    QPainterPath clip;
    clip.addEllipse(centre, radius * 0.97, radius * 0.97);
    // Cuts the rim patches, which are centred just outside the ball. It replaces the caller's clip
    // until restore brings that back.
    painter.setClipPath(clip);
    const auto pentagon = [&](QPointF at, qreal size, qreal turn) {
        QPolygonF points;
        for (int i = 0; i < 5; ++i) {
            // Angles start at the top and run clockwise, since x uses the sine and y the negative
            // cosine.
            const qreal angle = turn + i * 2 * std::numbers::pi / 5;
            points << at + QPointF(std::sin(angle), -std::cos(angle)) * size;
        }
        return points;
    };
    painter.setBrush(QColor(24, 30, 38));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(pentagon(centre, radius * 0.36, 0));
    painter.setPen(QPen(QColor(24, 30, 38), radius * 0.07));
    for (int i = 0; i < 5; ++i) {
        const qreal angle = i * 2 * std::numbers::pi / 5;
        const QPointF direction(std::sin(angle), -std::cos(angle));
        // Runs from a corner of the central pentagon to the inner tip of the rim patch: 1.02 - 0.3
        // = 0.72. The half-step turn below points that tip at the centre.
        painter.drawLine(centre + direction * radius * 0.36, centre + direction * radius * 0.72);
        painter.setPen(Qt::NoPen);
        painter.drawPolygon(pentagon(centre + direction * radius * 1.02, radius * 0.3,
                                     angle + std::numbers::pi / 5));
        // The patch was filled without a pen, so the next seam needs it back.
        painter.setPen(QPen(QColor(24, 30, 38), radius * 0.07));
    }
    painter.restore();
}

void drawChevron(QPainter& painter, QPointF centre, qreal size, Direction direction,
                 const QPen& pen) {
    // size is the longer side and the depth is half of it: a right chevron of size 18 is 18 high
    // and 9 wide.
    const qreal h = size / 2;
    QPolygonF points;
    switch (direction) {
    case Direction::Left:
        points << centre + QPointF(h / 2, -h) << centre + QPointF(-h / 2, 0)
               << centre + QPointF(h / 2, h);
        break;
    case Direction::Right:
        points << centre + QPointF(-h / 2, -h) << centre + QPointF(h / 2, 0)
               << centre + QPointF(-h / 2, h);
        break;
    case Direction::Down:
        points << centre + QPointF(-h, -h / 2) << centre + QPointF(0, h / 2)
               << centre + QPointF(h, -h / 2);
        break;
    }
    painter.save();
    // Keeps the caller's colour and width but rounds the ends and the corner.
    QPen rounded = pen;
    rounded.setCapStyle(Qt::RoundCap);
    rounded.setJoinStyle(Qt::RoundJoin);
    painter.setPen(rounded);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(points);
    painter.restore();
}

void drawStar(QPainter& painter, QPointF centre, qreal outer, qreal inner, const QBrush& brush) {
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        const qreal angle = i * std::numbers::pi / 5;
        // Even steps are tips and odd ones notches, 36 degrees apart, with the first tip pointing
        // straight up.
        const qreal r = i % 2 == 0 ? outer : inner;
        points << centre + QPointF(std::sin(angle) * r, -std::cos(angle) * r);
    }
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawPolygon(points);
    painter.restore();
}

} // namespace velmora::assets
