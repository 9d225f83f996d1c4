// SPDX-License-Identifier: MIT
#include "tools/assets/catalogue.h"

#include <QPainterPath>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace velmora::assets {
namespace {

using namespace velmora::style;

// The Velmora mark: a rounded square in the app's green-to-blue sweep carrying a white V whose
// point is a ball, drawn in a square of the given side.
void paintMark(QPainter& p, qreal side) {
    // All measures are fractions of the side. At 256 the tile starts at 10.24 and is 235.52 wide,
    // leaving the same 4% margin all round.
    const QRectF tile(side * 0.04, side * 0.04, side * 0.92, side * 0.92);
    QLinearGradient sweep(tile.topLeft(), tile.bottomRight());
    sweep.setColorAt(0, qcolour(kTabGreen));
    sweep.setColorAt(1, qcolour(kAccentBlue));
    p.setPen(Qt::NoPen);
    p.setBrush(sweep);
    p.drawRoundedRect(tile, side * 0.22, side * 0.22);

    // A faint white glow from near the top left corner, fading from alpha 60 to nothing. It is
    // laid over the same rounded tile, so it cannot spill into the transparent margin.
    QRadialGradient sheen(tile.topLeft() + QPointF(side * 0.2, side * 0.1), side * 0.8);
    sheen.setColorAt(0, QColor(255, 255, 255, 60));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.drawRoundedRect(tile, side * 0.22, side * 0.22);

    const auto at = [side](qreal x, qreal y) { return QPointF(x * side, y * side); };
    QPainterPath v;
    v.moveTo(at(0.22, 0.26));
    v.lineTo(at(0.36, 0.26));
    v.lineTo(at(0.5, 0.6));
    v.lineTo(at(0.64, 0.26));
    v.lineTo(at(0.78, 0.26));
    v.lineTo(at(0.56, 0.74));
    v.lineTo(at(0.44, 0.74));
    v.closeSubpath();
    p.setBrush(QColor(0, 0, 0, 50));
    // The shadow is the same letter moved slightly right and down, and has to be painted before
    // the white one that covers most of it.
    p.drawPath(v.translated(side * 0.012, side * 0.018));
    p.setBrush(qcolour(kWhite));
    p.drawPath(v);
    // Painted last so that the ball lies over the V where they meet; its centre at 0.8 is just
    // below the letter's flat foot at 0.74.
    drawBall(p, at(0.5, 0.8), side * 0.085);
}

void paintSplashLogo(const Studio& studio, QPainter& p) {
    p.save();
    // 90 on either side of the 240 wide mark makes up the 420 of the picture. The restore
    // afterwards lets the text boxes below use plain picture coordinates.
    p.translate(90, 20);
    paintMark(p, 240);
    p.restore();
    QFont font = studio.sans(54, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    fitText(p, QRectF(0, 280, 420, 70), font, "VELMORA", qcolour(kWhite));
    QFont tagline = studio.sans(20);
    tagline.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    fitText(p, QRectF(0, 350, 420, 36), tagline, "FOOTBALL LIVE", qcolour(kTabGreen));
}

enum class Glyph { None, Star, Stars, Crown, Globe, Ball, Trophy };

// One row of the badge table. The key goes into the file name, the ring is divided evenly among
// its colours, and a row without a code shows its glyph alone in the middle.
struct League {
    const char* key;
    const char* code;
    std::vector<style::Colour> ring;
    Glyph glyph;
};

// Draws the glyph in white around c, apart from the ball, which has its own drawing. All offsets
// are relative to c, so the caller can shift the glyph to make room for a code.
void paintGlyph(QPainter& p, Glyph glyph, QPointF c) {
    const QBrush white(qcolour(kWhite));
    switch (glyph) {
    case Glyph::None:
        break;
    case Glyph::Star:
        drawStar(p, c, 13, 5.5, white);
        break;
    case Glyph::Stars:
        for (int i = 0; i < 8; ++i) {
            // Steps of 45 degrees, clockwise from the top because y grows downwards: i = 0 gives
            // (0, -11) and i = 2 gives (11, 0).
            const qreal a = i * std::numbers::pi / 4;
            drawStar(p, c + QPointF(std::sin(a), -std::cos(a)) * 11, 4.5, 2, white);
        }
        break;
    case Glyph::Crown: {
        QPolygonF crown{c + QPointF(-14, 8), c + QPointF(-16, -8), c + QPointF(-7, -1),
                        c + QPointF(0, -12), c + QPointF(7, -1),   c + QPointF(16, -8),
                        c + QPointF(14, 8)};
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawPolygon(crown);
        break;
    }
    case Glyph::Globe:
        p.setPen(QPen(qcolour(kWhite), 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 13, 13);
        // The narrow ellipse inside the circle stands for a meridian and the line below for the
        // equator.
        p.drawEllipse(c, 5.5, 13);
        p.drawLine(c + QPointF(-13, 0), c + QPointF(13, 0));
        break;
    case Glyph::Ball:
        drawBall(p, c, 14);
        break;
    case Glyph::Trophy: {
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        QPainterPath cup;
        cup.moveTo(c + QPointF(-11, -12));
        cup.lineTo(c + QPointF(11, -12));
        // The right side runs from the rim down to the foot and the left side mirrors it back up.
        // The second curve therefore takes its control points in reverse order and ends on the
        // starting point, which closes the outline.
        cup.cubicTo(c + QPointF(11, 2), c + QPointF(4, 4), c + QPointF(2, 5));
        cup.lineTo(c + QPointF(2, 9));
        cup.lineTo(c + QPointF(7, 12));
        cup.lineTo(c + QPointF(-7, 12));
        cup.lineTo(c + QPointF(-2, 9));
        cup.lineTo(c + QPointF(-2, 5));
        cup.cubicTo(c + QPointF(-4, 4), c + QPointF(-11, 2), c + QPointF(-11, -12));
        p.drawPath(cup);
        break;
    }
    }
}

// Competition badges share one shape: a ring in the competition's colours around a dark disc
// with a glyph and a short code, so they read as one family at a third of their size.
void paintLeague(const Studio& studio, QPainter& p, const League& league) {
    const QPointF c(60, 60);
    const qreal span = 360.0 / static_cast<qreal>(league.ring.size());
    p.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < league.ring.size(); ++i) {
        p.setBrush(qcolour(league.ring[i]));
        // Slices begin at twelve o'clock and go counter-clockwise, in sixteenths of a degree. With
        // three colours the span is 120, so the second slice starts at (90 + 120) * 16 = 3360 and
        // sweeps 1920.
        p.drawPie(QRectF(2, 2, 116, 116), qRound((90 + span * static_cast<qreal>(i)) * 16),
                  qRound(span * 16));
    }
    p.setBrush(QColor(0, 0, 0, 60));
    // The slices reach the centre, and these discs turn them into a ring: the colours stay clear
    // from radius 47 to 58, with a shaded rim from 45 to 47 around the dark disc.
    p.drawEllipse(c, 47, 47);
    p.setBrush(verticalGradient(QRectF(14, 14, 92, 92), blend(kBarSlate, kWhite, 0.08),
                                qcolour(kBackgroundDeep)));
    p.drawEllipse(c, 45, 45);
    const bool hasCode = league.code[0] != '\0';
    // With a code the glyph rises to y = 44, and the letters take the band from 58 to 92 below it.
    paintGlyph(p, league.glyph, hasCode ? c + QPointF(0, -16) : c);
    if (hasCode) {
        fitText(p, QRectF(22, 58, 76, 34), studio.sans(29, true), league.code, qcolour(kWhite));
    }
}

const std::array<League, 10>& leagues() {
    // Static, so it is built on the first call and its rows never move. The badge callbacks depend
    // on this, as they keep references to the rows.
    static const std::array<League, 10> table{
        League{"concacaf", "CON", {{0.1f, 0.3f, 0.7f}, kWhite, {0.82f, 0.1f, 0.2f}}, Glyph::Star},
        League{"europa", "CL", {{0.05f, 0.13f, 0.42f}, {0.2f, 0.36f, 0.75f}}, Glyph::Stars},
        League{
            "inglaterra", "ENG", {{0.24f, 0.f, 0.38f}, {0.85f, 0.1f, 0.35f}, kWhite}, Glyph::Crown},
        League{"mexico", "MEX", {{0.f, 0.41f, 0.28f}, kWhite, {0.81f, 0.07f, 0.15f}}, Glyph::Star},
        League{"argentina", "ARG", {{0.46f, 0.67f, 0.86f}, kWhite}, Glyph::Star},
        League{"espana", "ESP", {{0.78f, 0.04f, 0.12f}, {1.f, 0.77f, 0.f}}, Glyph::Crown},
        League{"colombia",
               "COL",
               {{0.99f, 0.82f, 0.09f}, {0.f, 0.22f, 0.58f}, {0.81f, 0.07f, 0.15f}},
               Glyph::Star},
        League{"mundial", "WC", {{0.85f, 0.65f, 0.13f}, {0.98f, 0.85f, 0.4f}}, Glyph::Globe},
        League{"conmebol", "SUD", {{0.f, 0.3f, 0.6f}, {0.99f, 0.82f, 0.09f}}, Glyph::Trophy},
        League{"generico", "", {kHairline, kLightGrey}, Glyph::Ball},
    };
    return table;
}

} // namespace

// The mark has no lettering, so the studio is not used and the callback holds no reference.
Picture appIcon(const Studio&) {
    return {"velmora.png", {256, 256}, [](QPainter& p) { paintMark(p, 256); }};
}

Pictures emblemPictures(const Studio& studio) {
    Pictures out{{"images/splash_logo.png", {420, 400}, [&studio](QPainter& p) {
                      paintSplashLogo(studio, p);
                  }}};
    for (const League& league : leagues()) {
        // league is itself a reference, so the capture refers to the table row and stays valid
        // after the loop ends.
        out.push_back({QString("images/leagues/") + league.key + ".png",
                       {120, 120},
                       [&studio, &league](QPainter& p) { paintLeague(studio, p, league); }});
    }
    return out;
}

} // namespace velmora::assets
