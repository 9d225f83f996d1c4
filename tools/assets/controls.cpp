// SPDX-License-Identifier: MIT
#include "tools/assets/catalogue.h"

#include <QPainterPath>

namespace velmora::assets {
namespace {

using namespace velmora::style;

constexpr QSize kBarButton{90, 90};

// Bar buttons sit on the slate bar: a white glyph at rest, lifted by a soft disc when pressed.
void paintPressDisc(QPainter& p, bool pressed) {
    if (pressed) {
        p.setPen(Qt::NoPen);
        p.setBrush(qcolour(kWhite, 0.16));
        // Centred in the 90 by 90 button; the radius of 34 leaves 11 clear on every side.
        p.drawEllipse(QPointF(45, 45), 34, 34);
    }
}

QPen glyphPen(bool pressed) {
    // The pressed state changes the glyph's colour as well as adding the disc, and the refresh
    // arrow head takes its fill from this pen too.
    QPen pen(pressed ? qcolour(kTabGreen) : qcolour(kWhite), 4.5);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void paintMenuButton(QPainter& p, bool pressed) {
    paintPressDisc(p, pressed);
    p.setPen(glyphPen(pressed));
    // Three bars 12 apart around the middle line at 45, each running from 29 to 61 so that they
    // are centred across as well.
    for (const qreal y : {33.0, 45.0, 57.0}) {
        p.drawLine(QPointF(29, y), QPointF(61, y));
    }
}

void paintRefreshButton(QPainter& p, bool pressed) {
    paintPressDisc(p, pressed);
    const QPen pen = glyphPen(pressed);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF ring(27, 27, 36, 36);
    // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock. This one
    // starts at 70 degrees and sweeps 290 to end at 360, leaving the gap at the upper right. Its
    // start lies at about (51, 28), which is where the head is placed.
    p.drawArc(ring, 70 * 16, 290 * 16);
    // Arrow head at the open end of the ring, pointing along the turn.
    QPainterPath head;
    head.moveTo(50, 18.5);
    head.lineTo(60.5, 27);
    head.lineTo(49, 33.5);
    head.closeSubpath();
    // The head is filled in the ring's colour with no outline, as a 4.5 wide stroke would fatten
    // it and blunt its tip.
    p.setBrush(pen.color());
    p.setPen(Qt::NoPen);
    p.drawPath(head);
}

void paintBackButton(QPainter& p, bool pressed) {
    paintPressDisc(p, pressed);
    drawChevron(p, QPointF(43, 45), 32, Direction::Left, glyphPen(pressed));
}

// The texts of one language. The code becomes part of the file names, and the labels are UTF-8, so
// they must go through QString::fromUtf8 to keep their accents.
struct Wording {
    const char* code;
    const char* loadMore;
    const char* share;
    const char* live;
    const char* ended;
};

constexpr Wording kSpanish{"es", "CARGAR MÁS PARTIDOS", "COMPARTIR FORMACIÓN", "EN VIVO",
                           "FINALIZADO"};
constexpr Wording kEnglish{"en", "LOAD MORE MATCHES", "SHARE LINE-UP", "LIVE", "FULL TIME"};

void paintLoadMore(const Studio& studio, QPainter& p, const char* label, bool pressed) {
    const QRectF area(0, 0, 768, 80);
    p.fillRect(area, qcolour(kBackgroundDeep, 0.55));
    // Centred on the 768 by 80 strip: 184 + 400 / 2 = 384 and 14 + 52 / 2 = 40. The corner radius
    // of 26 is half the height, which makes the ends full half circles.
    const QRectF pill(184, 14, 400, 52);
    QPainterPath shape;
    shape.addRoundedRect(pill, 26, 26);
    p.fillPath(shape, pressed ? qcolour(kAccentBlue) : blend(kBarSlate, kAccentBlue, 0.18));
    p.setPen(QPen(pressed ? qcolour(kLightBlue) : qcolour(kAccentBlue, 0.8), 2));
    p.drawPath(shape);
    drawChevron(p, QPointF(222, 38), 18, Direction::Down, QPen(qcolour(kWhite), 3.5));
    // The same chevron again, 8 lower and fainter, so the pair reads as a trail going down.
    drawChevron(p, QPointF(222, 46), 18, Direction::Down, QPen(qcolour(kWhite, 0.55), 3.5));
    QFont font = studio.sans(20, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    // The label gets x from 248 to 556, which keeps it to the right of the chevrons placed at 222.
    fitText(p, pill.adjusted(64, 0, -28, 0), font, QString::fromUtf8(label), qcolour(kWhite));
    bottomHairline(p, area.size(), qcolour(kBackgroundDeep));
}

void paintShare(const Studio& studio, QPainter& p, const char* label, bool pressed) {
    const QRectF pill(2, 2, 336, 66);
    QPainterPath shape;
    shape.addRoundedRect(pill, 33, 33);
    // Pressed, both gradient colours are mixed with the deep background; at rest only the first is
    // mixed, with white, and the second is the plain green.
    p.fillPath(shape, verticalGradient(pill,
                                       pressed ? blend(kTabGreen, kBackgroundDeep, 0.25)
                                               : blend(kTabGreen, kWhite, 0.12),
                                       pressed ? blend(kTabGreen, kBackgroundDeep, 0.4)
                                               : qcolour(kTabGreen)));
    // Share glyph: three linked nodes.
    const QPointF a(48, 35), b(72, 21), c(72, 49);
    p.setPen(QPen(qcolour(kWhite), 3));
    // The links go first so that the node discs cover their ends.
    p.drawLine(a, b);
    p.drawLine(a, c);
    p.setPen(Qt::NoPen);
    p.setBrush(qcolour(kWhite));
    for (const QPointF& node : {a, b, c}) {
        p.drawEllipse(node, 6.5, 6.5);
    }
    QFont font = studio.sans(20, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    // The label starts at 2 + 92 = 94, clear of the right-hand nodes, which end at 72 + 6.5 =
    // 78.5.
    fitText(p, pill.adjusted(92, 0, -22, 0), font, QString::fromUtf8(label), qcolour(kWhite));
}

// A match status marker: a small pill under the score.
void paintMarker(const Studio& studio, QPainter& p, const char* label, bool live) {
    // Inset by 1 so that the 1.5 wide outline, which reaches 0.75 beyond the shape, still fits in
    // the 160 by 40 picture.
    const QRectF pill(1, 1, 158, 38);
    QPainterPath shape;
    shape.addRoundedRect(pill, 19, 19);
    p.fillPath(shape, live ? qcolour(kLiveRed) : qcolour(kBarSlate));
    if (!live) {
        p.setPen(QPen(qcolour(kLightGrey, 0.6), 1.5));
        p.drawPath(shape);
    }
    QRectF text = pill.adjusted(14, 0, -14, 0);
    if (live) {
        p.setPen(Qt::NoPen);
        p.setBrush(qcolour(kWhite, 0.35));
        p.drawEllipse(QPointF(27, 20), 9, 9);
        p.setBrush(qcolour(kWhite));
        p.drawEllipse(QPointF(27, 20), 5, 5);
        // Moves only the left edge, from 15 to 42, and leaves the right one at 145. The halo of
        // the live dot ends at 27 + 9 = 36, so the text keeps a gap of 6.
        text.setLeft(42);
    }
    QFont font = studio.sans(18, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    fitText(p, text, font, QString::fromUtf8(label), live ? qcolour(kWhite) : qcolour(kLightGrey));
}

// The line-up's team switch is a segmented control. The away half is the home half turned
// round, which is how the screen also turns the selection marker over the away tab.
void paintLineupTab(QPainter& p, bool selected) {
    const QRectF half(2, 2, 278, 72);
    QPainterPath shape;
    // Made 40 too wide on purpose: the right end falls at 320 and its corners begin to curve at
    // 284, so cutting at 280 leaves a straight edge where the two halves meet. A smaller surplus
    // than the corner radius would let the curve show.
    shape.addRoundedRect(QRectF(half.left(), half.top(), half.width() + 40, half.height()), 36, 36);
    QPainterPath clip;
    clip.addRect(QRectF(0, 0, 280, 76));
    // The path itself is cut, instead of clipping the painter, so the straight edge becomes part
    // of the shape and is outlined with the rest.
    shape = shape.intersected(clip);
    if (selected) {
        // Drawn over the tab and its label, so it only tints and outlines.
        p.fillPath(shape, qcolour(kAccentBlue, 0.28));
        p.setPen(QPen(qcolour(kLightBlue), 3));
    } else {
        p.fillPath(shape, qcolour(kBarSlate));
        p.setPen(QPen(qcolour(kHairline), 2));
    }
    // The fill is already down, so drawPath must add the outline alone; a brush here would cover
    // the tint.
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

void turnedRound(QPainter& p, bool selected) {
    // Together these send (x, y) to (280 - x, 76 - y): the corner at (2, 2) lands at (278, 74) and
    // the straight edge moves from x = 280 to x = 0. The translation must come first, since after
    // the rotation it would run along the turned axes and push the tab out of the picture.
    p.translate(280, 76);
    p.rotate(180);
    paintLineupTab(p, selected);
}

// Adds the six pictures of one language. The wording is copied into each callback, so the
// callbacks do not depend on the argument; the studio is only referred to.
void addLanguagePictures(const Studio& studio, const Wording& w, Pictures& out) {
    const QString code = w.code;
    const bool english = code == "en";
    out.push_back({"images/btn_cargar_mas_" + code + ".png", {768, 80}, [&studio, w](QPainter& p) {
                       paintLoadMore(studio, p, w.loadMore, false);
                   }});
    out.push_back({"images/btn_cargar_mas_over_" + code + ".png",
                   {768, 80},
                   [&studio, w](QPainter& p) { paintLoadMore(studio, p, w.loadMore, true); }});
    out.push_back({"images/btn_compartir_formacion_" + code + ".png",
                   {340, 70},
                   [&studio, w](QPainter& p) { paintShare(studio, p, w.share, false); }});
    out.push_back({"images/btn_compartir_formacion_over_" + code + ".png",
                   {340, 70},
                   [&studio, w](QPainter& p) { paintShare(studio, p, w.share, true); }});
    // Here only English carries its code in the name. Any other language gets the bare name, so a
    // second one besides Spanish would produce the same file names again.
    out.push_back({english ? "images/live_en.png" : "images/live.png",
                   {160, 40},
                   [&studio, w](QPainter& p) { paintMarker(studio, p, w.live, true); }});
    out.push_back({english ? "images/ended_en.png" : "images/ended.png",
                   {160, 40},
                   [&studio, w](QPainter& p) { paintMarker(studio, p, w.ended, false); }});
}

} // namespace

Pictures controlPictures(const Studio& studio) {
    Pictures out{
        {"images/btn_menu.png", kBarButton, [](QPainter& p) { paintMenuButton(p, false); }},
        {"images/btn_menu_over.png", kBarButton, [](QPainter& p) { paintMenuButton(p, true); }},
        {"images/btn_actualizar.png", kBarButton,
         [](QPainter& p) { paintRefreshButton(p, false); }},
        {"images/btn_actualizar_over.png", kBarButton,
         [](QPainter& p) { paintRefreshButton(p, true); }},
        {"images/btn_volver_white.png", kBarButton, [](QPainter& p) { paintBackButton(p, false); }},
        {"images/btn_volver_white_over.png", kBarButton,
         [](QPainter& p) { paintBackButton(p, true); }},
        {"images/tab_formacion.png", {280, 76}, [](QPainter& p) { paintLineupTab(p, false); }},
        {"images/tab_formacion_over.png", {280, 76}, [](QPainter& p) { paintLineupTab(p, true); }},
        {"images/tab_formacion_visitante.png",
         {280, 76},
         [](QPainter& p) { turnedRound(p, false); }},
        {"images/tab_formacion_visitante_over.png",
         {280, 76},
         [](QPainter& p) { turnedRound(p, true); }},
    };
    // The callbacks above need no fonts and capture nothing; these are the ones that keep hold of
    // the studio.
    addLanguagePictures(studio, kSpanish, out);
    addLanguagePictures(studio, kEnglish, out);
    return out;
}

} // namespace velmora::assets
