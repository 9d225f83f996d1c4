// SPDX-License-Identifier: MIT
#pragma once

#include "style/palette.h"
#include "tools/assets/fonts.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

namespace velmora::assets {

// One picture of the app: where it goes below the resources folder and how it is drawn.
struct Picture {
    QString path; // "images/…"
    QSize size;
    std::function<void(QPainter&)> paint;
};

using Pictures = std::vector<Picture>;

// Draws the picture on a transparent canvas of its size, anti-aliased.
QImage render(const Picture& picture);

// The lettering every picture shares.
class Studio {
public:
    explicit Studio(Fonts fonts) : fonts_(std::move(fonts)) {}

    QFont sans(qreal pixels, bool bold = false, bool italic = false) const;
    QFont condensed(qreal pixels, bool bold = false) const;

private:
    Fonts fonts_;
};

QColor qcolour(style::Colour colour, qreal alpha = 1.0);
// t = 0 gives a, t = 1 gives b.
QColor blend(style::Colour a, style::Colour b, qreal t, qreal alpha = 1.0);

QLinearGradient verticalGradient(const QRectF& area, const QColor& top, const QColor& bottom);

// Writes text in the box, shrinking the font step by step until the text fits the box's width,
// so a longer translation never runs over the edge of its picture.
void fitText(QPainter& painter, const QRectF& box, QFont font, const QString& text,
             const QColor& colour, Qt::Alignment alignment = Qt::AlignCenter);

// A hairline along the bottom edge of a band, so stacked bands read as separate rows.
void bottomHairline(QPainter& painter, const QSizeF& size, const QColor& colour);

// Glyphs that more than one group of pictures uses.
void drawBall(QPainter& painter, QPointF centre, qreal radius);
enum class Direction { Left, Right, Down };
void drawChevron(QPainter& painter, QPointF centre, qreal size, Direction direction,
                 const QPen& pen);
void drawStar(QPainter& painter, QPointF centre, qreal outer, qreal inner, const QBrush& brush);

} // namespace velmora::assets
