// SPDX-License-Identifier: MIT
#include "tools/assets/catalogue.h"
#include "tools/assets/shirt.h"

#include <QPainterPath>
#include <QTransform>

namespace velmora::assets {
namespace {

using namespace velmora::style;

// Runs clockwise from the left end of the collar. Points come in pairs whose x values add up to
// 100, such as 18 and 82 or 3 and 97. Keep that when moving one, because sleeves() mirrors about x
// = 50.
QPainterPath shirtOutline() {
    QPainterPath path;
    path.moveTo(36, 10);
    path.cubicTo(40, 16, 60, 16, 64, 10); // collar
    path.lineTo(82, 17);
    path.lineTo(97, 40); // right sleeve
    path.lineTo(83, 49);
    path.lineTo(77, 42);
    path.lineTo(78, 91);
    path.cubicTo(60, 95, 40, 95, 22, 91);
    path.lineTo(23, 42);
    path.lineTo(17, 49);
    path.lineTo(3, 40); // left sleeve
    path.lineTo(18, 17);
    path.closeSubpath();
    return path;
}

// Shares the shoulder, cuff and armpit corners (18, 17), (3, 40) and (17, 49) with shirtOutline,
// so both paths must be edited together or the trim slips off the shirt.
QPainterPath sleeves() {
    QPainterPath left;
    left.moveTo(18, 17);
    left.lineTo(30, 12);
    left.lineTo(24, 44);
    left.lineTo(17, 49);
    left.lineTo(3, 40);
    left.closeSubpath();
    // The right sleeve is the left one mirrored about the shirt's middle.
    const QTransform mirror(-1, 0, 0, 1, 100, 0);
    // The transform maps x to 100 - x, so the cuff at 3 lands on 97.
    return left.united(mirror.map(left));
}

// Pitch of the line-up view: the team's half, its goal at the top and the halfway line at the
// bottom, so a formation reads from goalkeeper down to forwards.
void paintPitch(QPainter& p) {
    const QRectF card(0, 0, 560, 720);
    QPainterPath shape;
    shape.addRoundedRect(card, 18, 18);
    // The clip stays on for the rest of the picture and keeps the stripes inside the rounded
    // corners.
    p.setClipPath(shape);
    const QColor light(46, 148, 84), dark(38, 132, 74);
    for (int stripe = 0; stripe < 10; ++stripe) {
        p.fillRect(QRectF(0, stripe * 72, 560, 72), stripe % 2 == 0 ? light : dark);
    }
    p.fillRect(card, verticalGradient(card, QColor(0, 0, 0, 0), QColor(0, 0, 0, 60)));
    QPen line(QColor(255, 255, 255, 200), 3);
    line.setJoinStyle(Qt::MiterJoin);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    const QRectF field(24, 34, 512, 760); // the halfway line lies below the picture's edge
    // The bottom edge would fall at y = 794, outside the 720-high card, so the pitch stays open
    // below and the line at y = 700 is drawn separately.
    p.drawRect(field);
    p.drawLine(QPointF(24, 700), QPointF(536, 700));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this is
    // the upper half of the circle.
    p.drawArc(QRectF(280 - 92, 700 - 92, 184, 184), 0, 180 * 16);
    p.drawRect(QRectF(280 - 200, 34, 400, 166)); // penalty area
    p.drawRect(QRectF(280 - 92, 34, 184, 58));   // goal area
    // The circle is centred on the spot at y = 148 and the area ends at y = 200. From -37 to -143
    // degrees the arc starts at about y = 203, so just the part outside the area shows.
    p.drawArc(QRectF(280 - 92, 148 - 92, 184, 184), -37 * 16, -106 * 16);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(280, 148), 4, 4);
    p.drawEllipse(QPointF(280, 700), 4, 4);
    p.setBrush(Qt::NoBrush);
    for (const QPointF corner : {QPointF(24, 34), QPointF(536, 34)}) {
        // Each quarter circle opens into the field: lower right at the left corner, lower left at
        // the right one.
        p.drawArc(QRectF(corner.x() - 14, corner.y() - 14, 28, 28),
                  corner.x() < 280 ? 270 * 16 : 180 * 16, 90 * 16);
    }
    // Goal and net above the goal line.
    p.fillRect(QRectF(280 - 56, 10, 112, 24), QColor(255, 255, 255, 40));
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    for (int x = 224; x <= 336; x += 8) {
        p.drawLine(QPointF(x, 10), QPointF(x, 34));
    }
    for (int y = 10; y <= 34; y += 8) {
        p.drawLine(QPointF(224, y), QPointF(336, y));
    }
    p.setPen(QPen(QColor(255, 255, 255, 235), 4));
    p.drawPolyline(
        QPolygonF{QPointF(224, 34), QPointF(224, 10), QPointF(336, 10), QPointF(336, 34)});
}

// Needs the studio for the question mark's font, unlike the other painters here.
void paintPlaceholderShirt(const Studio& studio, QPainter& p) {
    const QPainterPath outline = shirtOutline();
    p.fillPath(outline, qcolour(kBarSlate, 0.85));
    QPen dashed(qcolour(kLightGrey, 0.8), 2.5, Qt::DashLine);
    p.setPen(dashed);
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    fitText(p, QRectF(25, 30, 50, 50), studio.sans(34, true), "?", qcolour(kLightGrey));
}

void paintNoShield(QPainter& p) {
    QPainterPath shield;
    shield.moveTo(50, 6);
    shield.cubicTo(64, 14, 78, 16, 90, 16);
    shield.cubicTo(90, 56, 78, 80, 50, 95);
    shield.cubicTo(22, 80, 10, 56, 10, 16);
    shield.cubicTo(22, 16, 36, 14, 50, 6);
    p.fillPath(shield, verticalGradient(QRectF(10, 6, 80, 89), blend(kBarSlate, kWhite, 0.12),
                                        qcolour(kBarSlate)));
    p.setPen(QPen(qcolour(kLightGrey, 0.7), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shield);
    // Fades just the ball, since the shield is already painted. The opacity is not reset, so
    // anything added below would be faded too.
    p.setOpacity(0.55);
    drawBall(p, QPointF(50, 48), 20);
}

} // namespace

// Works from the back forwards: shadow, body, sleeves, collar, shading, outline. The shading has
// to follow the trim so that it falls on both colours, and the outline comes last so that no fill
// covers its edge.
void paintShirt(QPainter& p, const QColor& body, const QColor& trim) {
    const QPainterPath outline = shirtOutline();
    p.setPen(Qt::NoPen);
    p.fillPath(outline.translated(1.5, 2.5), QColor(0, 0, 0, 70));
    p.fillPath(outline, body);
    p.fillPath(sleeves(), trim);
    QPainterPath collar;
    collar.moveTo(36, 10);
    collar.cubicTo(40, 16, 60, 16, 64, 10);
    collar.lineTo(60, 9);
    collar.cubicTo(56, 12, 44, 12, 40, 9);
    collar.closeSubpath();
    p.setPen(QPen(trim, 4));
    p.drawPath(collar);
    // Light from the upper left, a fold down the middle.
    QLinearGradient shade(0, 0, 100, 100);
    shade.setColorAt(0, QColor(255, 255, 255, 55));
    shade.setColorAt(0.55, QColor(255, 255, 255, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 70));
    p.fillPath(outline, shade);
    p.setPen(QPen(QColor(0, 0, 0, 110), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
}

// The placeholder's function holds a reference to studio, so the studio must outlive the returned
// pictures.
Pictures lineupPictures(const Studio& studio) {
    return {
        {"images/campo.png", {560, 720}, paintPitch},
        {"images/shirts/Fportero.png", kShirtSize,
         [](QPainter& p) { paintShirt(p, QColor(214, 240, 44), QColor(24, 28, 34)); }},
        {"images/shirts/noLineup.png", kShirtSize,
         [&studio](QPainter& p) { paintPlaceholderShirt(studio, p); }},
        {"images/shields/noShield.png", {100, 100}, paintNoShield},
    };
}

} // namespace velmora::assets
