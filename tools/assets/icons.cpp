// SPDX-License-Identifier: MIT
#include "tools/assets/catalogue.h"

#include <QPainterPath>

namespace velmora::assets {
namespace {

using namespace velmora::style;

constexpr QSize kEventIcon{40, 40};

// A small round badge in a corner of an event icon, telling goal kinds apart at a glance.
void cornerBadge(const Studio& studio, QPainter& p, style::Colour colour, const char* letter) {
    const QPointF centre(30, 30);
    // The dark rim parts the badge from the ball beneath it, so callers must draw the ball first.
    p.setPen(QPen(qcolour(kBackgroundDeep), 2));
    p.setBrush(qcolour(colour));
    p.drawEllipse(centre, 9.5, 9.5);
    fitText(p, QRectF(centre.x() - 9, centre.y() - 9, 18, 18), studio.sans(12, true), letter,
            qcolour(kWhite));
}

void paintOwnGoal(const Studio& studio, QPainter& p) {
    drawBall(p, QPointF(18, 18), 15);
    cornerBadge(studio, p, kLiveRed, "×");
}

void paintPenaltyGoal(const Studio& studio, QPainter& p) {
    drawBall(p, QPointF(18, 18), 15);
    cornerBadge(studio, p, kAccentBlue, "P");
}

void paintRedCard(QPainter& p) {
    p.save();
    // Puts the origin in the middle of the icon. The card is laid out evenly around it, from -10
    // to 10 and -14 to 14, so the rotation tilts it about its own centre.
    p.translate(20, 20);
    p.rotate(12);
    const QRectF card(-10, -14, 20, 28);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow is offset in the tilted axes and goes under the card.
    p.drawRoundedRect(card.translated(1.5, 1.5), 3, 3);
    p.setBrush(verticalGradient(card, blend(kLiveRed, kWhite, 0.15), qcolour(kLiveRed)));
    p.drawRoundedRect(card, 3, 3);
    p.restore();
}

void paintSubstitution(QPainter& p) {
    const auto arrow = [&p](qreal x, bool up, style::Colour colour) {
        QPainterPath shape;
        // The down arrow is the up arrow mirrored about the middle line at 20: 5 becomes 35, 17
        // becomes 23 and 34 becomes 6. Changing one set of numbers means changing the other to
        // match.
        const qreal tip = up ? 5 : 35;
        const qreal base = up ? 17 : 23;
        const qreal end = up ? 34 : 6;
        shape.moveTo(x, tip);
        shape.lineTo(x + 9, base);
        shape.lineTo(x + 3.5, base);
        shape.lineTo(x + 3.5, end);
        shape.lineTo(x - 3.5, end);
        shape.lineTo(x - 3.5, base);
        shape.lineTo(x - 9, base);
        shape.closeSubpath();
        p.fillPath(shape, qcolour(colour));
    };
    arrow(12, true, kTabGreen);
    arrow(28, false, kLiveRed);
}

void paintInformation(const Studio& studio, QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(qcolour(kAccentBlue));
    p.drawEllipse(QPointF(18, 18), 16, 16);
    fitText(p, QRectF(2, 1, 32, 34), studio.sans(24, true), "i", qcolour(kWhite));
}

// A penalty kick on a 36 by 36 picture: a green disc with a tick when scored, a red one with a
// cross when not. The radius of 16 leaves a margin of 2.
void paintKick(QPainter& p, bool scored) {
    const QPointF c(18, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(qcolour(scored ? kTabGreen : kLiveRed));
    p.drawEllipse(c, 16, 16);
    QPen pen(qcolour(kWhite), 3.5);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    if (scored) {
        // An open line, so the tick is stroked and not closed: it goes through (11, 18), (16, 24)
        // and (26, 12).
        p.drawPolyline(QPolygonF{c + QPointF(-7, 0), c + QPointF(-2, 6), c + QPointF(8, -6)});
    } else {
        p.drawLine(c + QPointF(-6, -6), c + QPointF(6, 6));
        p.drawLine(c + QPointF(6, -6), c + QPointF(-6, 6));
    }
}

void paintQualifierStar(QPainter& p) {
    // A translucent black star, slightly larger and 1 lower, goes first and shows as a shadow
    // around the gold one.
    drawStar(p, QPointF(13, 14), 12.5, 5.5, QColor(0, 0, 0, 90));
    drawStar(p, QPointF(13, 13), 12, 5.2, qcolour(kGold));
}

// The follow star of a team's header: gold when followed, a white outline when not.
void paintFollowStar(QPainter& p, bool followed) {
    const QPointF centre(28, 29);
    if (followed) {
        drawStar(p, centre + QPointF(0, 1.5), 24, 10.5, QColor(0, 0, 0, 90));
        drawStar(p, centre, 24, 10.5, qcolour(kGold));
        return;
    }
    drawStar(p, centre, 24, 10.5, qcolour(kWhite));
    // The outline is made by punching a smaller star out of the white one. Clear mode erases to
    // transparency whatever the colour, so the black is never seen, and the picture needs an alpha
    // channel for the header to show through.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    drawStar(p, centre + QPointF(0, 0.8), 19, 8.2, Qt::black);
    // Back to normal painting, or anything drawn later with this painter would erase too.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// Tab icons of the match detail: white, the screen dims the one not current.
void paintMatchIcon(QPainter& p) {
    drawBall(p, QPointF(24, 24), 19);
}

void paintFieldIcon(QPainter& p) {
    QPen pen(qcolour(kWhite), 3);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(10, 4, 28, 40), 3, 3);
    p.drawLine(QPointF(10, 24), QPointF(38, 24));
    p.drawEllipse(QPointF(24, 24), 6, 6);
    // The two boxes sit flush with the ends of the field: 4 to 11 at the top and 37 to 44 at the
    // bottom, mirrored about the halfway line at 24.
    p.drawRect(QRectF(17, 4, 14, 7));
    p.drawRect(QRectF(17, 37, 14, 7));
}

} // namespace

// Painters that take only a QPainter are listed directly; a lambda appears where a flag, a
// position or the studio has to be supplied.
Pictures iconPictures(const Studio& studio) {
    return {
        {"images/goal.png", kEventIcon, [](QPainter& p) { drawBall(p, QPointF(20, 20), 17); }},
        {"images/goles_contra.png", kEventIcon,
         [&studio](QPainter& p) { paintOwnGoal(studio, p); }},
        {"images/goles_penalty.png", kEventIcon,
         [&studio](QPainter& p) { paintPenaltyGoal(studio, p); }},
        {"images/red_card.png", kEventIcon, paintRedCard},
        {"images/flechas_cambio.png", kEventIcon, paintSubstitution},
        {"images/icono_informacion.png",
         {36, 36},
         [&studio](QPainter& p) { paintInformation(studio, p); }},
        {"images/penal_favor.png", {36, 36}, [](QPainter& p) { paintKick(p, true); }},
        {"images/penal_contra.png", {36, 36}, [](QPainter& p) { paintKick(p, false); }},
        {"images/star.png", {26, 26}, paintQualifierStar},
        {"images/icon_follow_on.png", {56, 56}, [](QPainter& p) { paintFollowStar(p, true); }},
        {"images/icon_follow_off.png", {56, 56}, [](QPainter& p) { paintFollowStar(p, false); }},
        {"images/icon_match.png", {48, 48}, paintMatchIcon},
        {"images/icon_field.png", {48, 48}, paintFieldIcon},
    };
}

} // namespace velmora::assets
