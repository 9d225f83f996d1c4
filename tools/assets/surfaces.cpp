// SPDX-License-Identifier: MIT
#include "style/message_band.h"
#include "tools/assets/catalogue.h"

#include <QPainterPath>
#include <QRadialGradient>

namespace velmora::assets {
namespace {

using namespace velmora::style;

// Full width of the pictures that span the screen. The tabs and tab buttons are 384 wide, half of
// it, so that two of them fill a row.
constexpr int kWidth = 768;

// A wash of floodlight from above and faint pitch markings give the large surfaces depth
// without competing with the rows and texts drawn on them.
void floodlight(QPainter& p, const QRectF& area, QPointF source, qreal reach, style::Colour colour,
                qreal strength) {
    // Both stops use the same colour and differ in opacity alone, so the glow fades out without
    // changing hue. Beyond the reach the gradient keeps its last stop, which is transparent, so
    // filling the whole area leaves no visible rim. The source may lie outside the area.
    QRadialGradient glow(source, reach);
    glow.setColorAt(0, qcolour(colour, strength));
    glow.setColorAt(1, qcolour(colour, 0));
    p.fillRect(area, glow);
}

// The line runs across the full picture width whatever the centre's x, so this suits pictures that
// are kWidth wide. The pen and the empty brush stay set on the painter afterwards.
void centreMarkings(QPainter& p, QPointF centre, qreal radius, qreal alpha, qreal width) {
    p.setPen(QPen(qcolour(kWhite, alpha), width));
    // A brush left on the painter would fill the circle.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius, radius);
    p.drawLine(QPointF(0, centre.y()), QPointF(kWidth, centre.y()));
}

void paintBackground(QPainter& p) {
    const QRectF area(0, 0, kWidth, 1024);
    p.fillRect(area, verticalGradient(area, qcolour(kBackground), qcolour(kBackgroundDeep)));
    // The light sits 120 above the picture and reaches 760, so straight below it the glow ends at
    // y = 640, the height of the centre line drawn next.
    floodlight(p, area, QPointF(384, -120), 760, kAccentBlue, 0.22);
    centreMarkings(p, QPointF(384, 640), 210, 0.035, 3);
}

void paintNavbar(QPainter& p) {
    const QRectF area(0, 0, kWidth, 125);
    p.fillRect(area,
               verticalGradient(area, blend(kBarSlate, kBackgroundDeep, 0.35), qcolour(kBarSlate)));
    // The dark edge takes the last two of the 125 pixel rows and is painted after the gradient,
    // which would otherwise cover it.
    p.fillRect(QRectF(0, 123, kWidth, 2), qcolour(kBackgroundDeep, 0.9));
}

void paintTab(QPainter& p, bool pressed) {
    const QRectF area(0, 0, 384, 85);
    p.fillRect(area, pressed ? blend(kBarSlate, kWhite, 0.08) : qcolour(kBarSlate));
    // The divider fills the last pixel column of the tab. It runs from y = 22 to 63, leaving 22
    // free above and below in a tab 85 high.
    p.fillRect(QRectF(383, 22, 1, 41), qcolour(kHairline, 0.6));
}

void paintTabIndicator(QPainter& p) {
    // The indicator covers a whole tab so that placing it on a tab lines the bar up with the
    // tab's lower edge; only the bar itself is opaque.
    const QRectF bar(24, 79, 336, 5);
    // The gradient's coordinates are those of the picture, not of the rectangle filled with it, so
    // they repeat its top and bottom: 60 and 60 + 25 = 85.
    QLinearGradient glow(0, 60, 0, 85);
    glow.setColorAt(0, qcolour(kTabGreen, 0));
    glow.setColorAt(1, qcolour(kTabGreen, 0.16));
    p.fillRect(QRectF(24, 60, 336, 25), glow);
    // Without this the bar would get an outline as well as its fill. Its corner radius is half its
    // height of 5, which makes the ends round.
    p.setPen(Qt::NoPen);
    p.setBrush(qcolour(kTabGreen));
    p.drawRoundedRect(bar, 2.5, 2.5);
}

// The height has to be that of the picture being painted, 100 for the normal rows and 70 for the
// small ones, or the bottom hairline misses the lower edge.
void paintRow(QPainter& p, qreal height, bool pressed) {
    const QRectF area(0, 0, kWidth, height);
    if (pressed) {
        p.fillRect(
            area, verticalGradient(area, qcolour(kRowPressed), blend(kRowPressed, kBarSlate, 0.5)));
        // A pressed row differs in shading and also gains a green line along its top edge.
        p.fillRect(QRectF(0, 0, kWidth, 2), qcolour(kTabGreen, 0.55));
    } else {
        p.fillRect(area, verticalGradient(area, blend(kRowSurface, kBarSlate, 0.25),
                                          qcolour(kRowSurface)));
    }
    bottomHairline(p, area.size(), qcolour(kBackgroundDeep));
}

// A full-width band of the given height: slate shading from top to bottom, a dark hairline
// under it and, for bands that stand out from the rows around them, a light one on top.
void paintBand(QPainter& p, qreal height, const QColor& top, const QColor& bottom,
               bool lightTopEdge) {
    const QRectF area(0, 0, kWidth, height);
    p.fillRect(area, verticalGradient(area, top, bottom));
    if (lightTopEdge) {
        p.fillRect(QRectF(0, 0, kWidth, 1), qcolour(kHairline, 0.7));
    }
    // Drawn after the gradient, which covers the whole band down to its last pixel row.
    bottomHairline(p, area.size(), qcolour(kBackgroundDeep));
}

void paintDateBand(QPainter& p) {
    paintBand(p, 40, blend(kBarSlate, kBackgroundDeep, 0.2),
              blend(kBarSlate, kBackgroundDeep, 0.45), true);
}

void paintHeaderBand(QPainter& p) {
    paintBand(p, 50, blend(kBarSlate, kWhite, 0.05), blend(kBarSlate, kBackgroundDeep, 0.2), false);
}

void paintSeparator(QPainter& p) {
    paintBand(p, 56, blend(kBarSlate, kBackgroundDeep, 0.1), blend(kBarSlate, kBackgroundDeep, 0.4),
              true);
}

void paintStageHeader(QPainter& p, qreal height) {
    // The top band of the match detail, team detail and scorer card: floodlit slate that fades
    // into the background below it.
    const QRectF area(0, 0, kWidth, height);
    p.fillRect(
        area, verticalGradient(area, blend(kBarSlate, kBackgroundDeep, 0.3), qcolour(kBackground)));
    // Reaching 520 from 40 above the top, the glow is not yet spent at the bottom of a header 300
    // high: 340 of 520 is about 65 percent of the way, so roughly a third of the 0.28 is left
    // there.
    floodlight(p, area, QPointF(384, -40), 520, kLightBlue, 0.28);
    // At a height of 300 the circle's centre is at y = 165 and its radius of 120 takes it from 45
    // to 285, clear of the dark edge that starts at 298.
    centreMarkings(p, QPointF(384, height * 0.55), 120, 0.05, 2);
    p.fillRect(QRectF(0, height - 2, kWidth, 2), qcolour(kBackgroundDeep));
}

void paintScorerHeader(QPainter& p) {
    const QRectF area(0, 0, kWidth, 300);
    // The sweep runs from corner to corner, so its colours change across the header as well as
    // down it.
    QLinearGradient sweep(0, 0, kWidth, 300);
    sweep.setColorAt(0, blend(kBarSlate, kBackgroundDeep, 0.3));
    sweep.setColorAt(0.6, qcolour(kBarSlate));
    sweep.setColorAt(1, blend(kAccentBlue, kBarSlate, 0.55));
    p.fillRect(area, sweep);
    // Two slanted stripes across the header, leaning like a player in his stride.
    const auto slant = [&p](qreal topLeft, qreal width, const QColor& colour) {
        QPainterPath stripe;
        stripe.moveTo(topLeft, 0);
        stripe.lineTo(topLeft + width, 0);
        // The lower edge lies 160 further left than the upper one. The first stripe, for example,
        // spans 470 to 560 at the top and 310 to 400 at the bottom.
        stripe.lineTo(topLeft + width - 160, 300);
        stripe.lineTo(topLeft - 160, 300);
        p.fillPath(stripe, colour);
    };
    slant(470, 90, qcolour(kWhite, 0.04));
    slant(590, 20, qcolour(kTabGreen, 0.35));
    // The shade comes after the stripes so that they darken towards the bottom too, and before the
    // green line so that the line keeps its full colour.
    p.fillRect(area, verticalGradient(area, QColor(0, 0, 0, 0), qcolour(kBackgroundDeep, 0.45)));
    p.fillRect(QRectF(0, 296, kWidth, 4), qcolour(kTabGreen));
}

void paintMatchTabs(QPainter& p) {
    const QRectF area(0, 0, kWidth, 80);
    p.fillRect(area, qcolour(kBarSlate));
    // Starting at 383.5 with a width of 1 centres the divider on x = 384, the middle of the strip.
    p.fillRect(QRectF(383.5, 18, 1, 44), qcolour(kHairline));
    bottomHairline(p, area.size(), qcolour(kBackgroundDeep));
}

void paintMatchTabButton(QPainter& p) {
    // Both halves of the strip use this one image; the icons above it tell which is current,
    // so the button itself only lifts the strip a touch.
    p.fillRect(QRectF(0, 0, 384, 80), qcolour(kWhite, 0.025));
}

// Low enough that the running clock, centred 32 units under the box's centre, clears it.
constexpr QSize kResultBox{140, 46};

void paintResultBox(QPainter& p, bool live) {
    // The outline is stroked half inside and half outside its path. With a pen 2 wide the inset of
    // 1 lets the outer half just reach the picture's edge instead of being cut off.
    const QRectF box = QRectF(QPointF(0, 0), kResultBox).adjusted(1, 1, -1, -1);
    QPainterPath shape;
    shape.addRoundedRect(box, 12, 12);
    if (live) {
        p.fillPath(shape, verticalGradient(box, blend(kTabGreen, kBackgroundDeep, 0.62),
                                           blend(kTabGreen, kBackgroundDeep, 0.8)));
        p.setPen(QPen(qcolour(kTabGreen, 0.9), 2));
    } else {
        p.fillPath(shape, verticalGradient(box, qcolour(kBackgroundDeep, 0.92),
                                           blend(kBackgroundDeep, kBarSlate, 0.3, 0.92)));
        p.setPen(QPen(qcolour(kHairline), 1.5));
    }
    // The shape is already filled, so this pass must draw the outline alone.
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

void paintMessageBand(QPainter& p) {
    // The pill's place comes from the shared style constants, as the size of its picture does in
    // surfacePictures. No brush is set here: drawPath adds just the outline as long as the painter
    // arrives without one.
    const QRectF pill(kMessagePill.left, kMessagePill.top, kMessagePill.width, kMessagePill.height);
    QPainterPath shape;
    shape.addRoundedRect(pill, kMessagePill.height / 2, kMessagePill.height / 2);
    p.fillPath(shape, qcolour(kAccentBlue, 0.18));
    p.setPen(QPen(qcolour(kLightBlue, 0.45), 1));
    p.drawPath(shape);
}

void paintDimmer(QPainter& p) {
    // An even black at 150 of 255, about 59 percent opaque, which lets whatever lies beneath show
    // through.
    p.fillRect(QRectF(0, 0, kWidth, 1024), QColor(0, 0, 0, 150));
}

// Needs the studio for its font, which is why its entry in surfacePictures is a lambda that
// captures one.
void paintMenuBackground(const Studio& studio, QPainter& p) {
    const QRectF area(0, 0, 480, 1024);
    p.fillRect(area, verticalGradient(area, qcolour(kBarSlate), qcolour(kBackgroundDeep)));
    p.fillRect(QRectF(478, 0, 2, 1024), qcolour(kTabGreen, 0.5));
    fitText(p, QRectF(0, 940, 480, 40), studio.sans(22, true), "VELMORA", qcolour(kWhite, 0.18));
}

} // namespace

Pictures surfacePictures(const Studio& studio) {
    // Lambdas fix the extra arguments of the painters that serve several pictures, and the height
    // they pass repeats the one in the entry's size. The menu entry holds the studio by reference,
    // so the studio must outlive the returned list. The background is a JPEG, which stores no
    // transparency, so its painter has to cover the whole area.
    return {
        {"images/background.jpg", {kWidth, 1024}, paintBackground},
        {"images/navbar.png", {kWidth, 125}, paintNavbar},
        {"images/tab.png", {384, 85}, [](QPainter& p) { paintTab(p, false); }},
        {"images/tab_over.png", {384, 85}, [](QPainter& p) { paintTab(p, true); }},
        {"images/tab_barra_over.png", {384, 85}, paintTabIndicator},
        {"images/fondo_partido.png", {kWidth, 100}, [](QPainter& p) { paintRow(p, 100, false); }},
        {"images/fondo_partido_over.png",
         {kWidth, 100},
         [](QPainter& p) { paintRow(p, 100, true); }},
        {"images/fondo_partido_xs.png", {kWidth, 70}, [](QPainter& p) { paintRow(p, 70, false); }},
        {"images/fondo_partido_xs_over.png",
         {kWidth, 70},
         [](QPainter& p) { paintRow(p, 70, true); }},
        {"images/fondo_fecha.png", {kWidth, 40}, paintDateBand},
        {"images/fondo_header.png", {kWidth, 50}, paintHeaderBand},
        {"images/partido_separador.png", {kWidth, 56}, paintSeparator},
        {"images/fondo_resultado.png", kResultBox, [](QPainter& p) { paintResultBox(p, false); }},
        {"images/fondo_resultado_live.png", kResultBox,
         [](QPainter& p) { paintResultBox(p, true); }},
        {"images/partido_message.png",
         {static_cast<int>(kMessageBandWidth), static_cast<int>(kMessageBandHeight)},
         paintMessageBand},
        {"images/partido_fondo_resultado.png",
         {kWidth, 300},
         [](QPainter& p) { paintStageHeader(p, 300); }},
        {"images/fondo_tabs_partido.png", {kWidth, 80}, paintMatchTabs},
        {"images/btn_tab_tabla.png", {384, 80}, paintMatchTabButton},
        {"images/scorer_background.png", {kWidth, 300}, paintScorerHeader},
        {"images/fondo_alpha.png", {kWidth, 1024}, paintDimmer},
        {"images/fondo_menu.png",
         {480, 1024},
         [&studio](QPainter& p) { paintMenuBackground(studio, p); }},
    };
}

} // namespace velmora::assets
