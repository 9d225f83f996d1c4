// SPDX-License-Identifier: MIT
#include "screens/matches/shoot_out_block.h"

#include "screens/matches/free_text_readers.h"

#include <algorithm>

namespace velmora::matches {
namespace {

constexpr double kCentre = platform::Canvas::kWidth / 2;
constexpr double kFirstRow = 100;
constexpr double kRowStep = 64;
constexpr double kRadio = 20;
constexpr double kIconOffset = 60;
constexpr double kNameOffset = 90;

using platform::TextAlign;

// One side's k-th kick; `side` is -1 for home (left of the circle), 1 for away.
void shot(Painter& d, platform::Group* g, const Kick& kick, double y, int side) {
    d.imagen(g, kick.scored ? "images/penal_favor.png" : "images/penal_contra.png",
             kCentre + side * kIconOffset, y);
    d.caption(
        g, kick.jugador, kCentre + side * kNameOffset, y,
        {"Helvetica", 21, 0, side < 0 ? TextAlign::Right : TextAlign::Left, color(style::kWhite)},
        side < 0 ? kRight : kLeft);
}

} // namespace

double drawShootOut(Painter& d, platform::Group* g, double top, const feed::Penalties& penalties) {
    d.caption(g, d.tr("Penalties"), kCentre, top + 40,
              {"Helvetica-Bold", 24, 0, TextAlign::Center, color(style::kWhite)});
    const auto local = readKicks(penalties.home);
    const auto away = readKicks(penalties.away);
    // One side may have taken a kick more than the other, so each side is checked against its own
    // length before its kick is drawn.
    const std::size_t rows = std::max(local.size(), away.size());
    double y = top + kFirstRow;
    for (std::size_t k = 0; k < rows; ++k, y += kRowStep) {
        // The connector runs from the edge of this circle to the edge of the next, y + 20 to y +
        // 44, and the last row has none.
        if (k + 1 < rows) {
            auto line =
                d.display().newLine(g, {{kCentre, y + kRadio}, {kCentre, y + kRowStep - kRadio}});
            line->setColor(color(style::kHairline));
            line->setWidth(3);
        }
        auto circle = d.display().newCircle(g, kCentre, y, kRadio);
        circle->setFill(color(style::kAccentBlue));
        d.caption(g, std::to_string(k + 1), kCentre, y,
                  {"Helvetica-Bold", 20, 0, TextAlign::Center, color(style::kWhite)});
        if (k < local.size()) {
            shot(d, g, local[k], y, -1);
        }
        if (k < away.size()) {
            shot(d, g, away[k], y, 1);
        }
    }
    // The loop leaves y one step past the last row, so that step is taken back. Two rows end with
    // y at top + 228, which puts the band at top + 214, 50 below the last circle's centre. Without
    // kicks it sits at top + 100.
    const double end = rows > 0 ? y - kRowStep + 50 : top + kFirstRow;
    return d.separatorBand(g, end, "Match events");
}

} // namespace velmora::matches
