// SPDX-License-Identifier: MIT
#include "screens/matches/possession_block.h"

#include "screens/matches/free_text_readers.h"

#include <algorithm>

namespace velmora::matches {
namespace {

constexpr double kTextMargin = 30;
constexpr double kBarMargin = 40;
constexpr double kBarHeight = 14;
constexpr platform::Color kNeutralGrey{0.45f, 0.48f, 0.51f, 1};

using platform::TextAlign;

void segment(Painter& d, platform::Group* g, double x, double y, double length,
             platform::Color fill) {
    // A small share can come out negative once the margin is taken off, so the length is held at
    // zero or more.
    auto rect = d.display().newRect(g, x, y, std::max(0.0, length), kBarHeight);
    rect->setAnchor(0, 0.5);
    rect->setFill(fill);
}

} // namespace

double drawPossession(Painter& d, platform::Group* g, double top,
                      const std::optional<std::string_view>& caption) {
    const double title = top + 40;
    d.caption(g, d.tr("Posesión"), platform::Canvas::kWidth / 2, title,
              {"Helvetica-Bold", 22, 0, TextAlign::Center, color(style::kWhite)});
    const auto posesion = readPossession(caption);
    auto percentText = [](int pct) { return std::to_string(pct) + "%"; };
    const platform::TextStyle textStyle{"Helvetica-Bold", 24, 0, TextAlign::Left,
                                        color(style::kWhite)};
    const double left = d.topLeft().x();
    const double right = d.bottomRight().x();
    d.caption(g, posesion ? percentText(posesion->local) : "-", left + kTextMargin, title,
              textStyle, kLeft);
    d.caption(g, posesion ? percentText(posesion->away) : "-", right - kTextMargin, title,
              textStyle, kRight);

    const double bar = title + 45;
    const double width = d.visibleWidth();
    const double start = left + kBarMargin;
    if (posesion) {
        // Each side gives up one margin from its share of the full width. With a width of 640 and
        // 60 to 40, the lengths are 384 - 40 = 344 and 256 - 40 = 216, together 560, which is the
        // width less both margins.
        const double local = width * posesion->local / 100 - kBarMargin;
        segment(d, g, start, bar, local, color(style::kAccentBlue));
        segment(d, g, start + std::max(0.0, local), bar, width * posesion->away / 100 - kBarMargin,
                color(style::kTabGreen));
    } else {
        segment(d, g, start, bar, width - 2 * kBarMargin, kNeutralGrey);
    }
    // Half the bar plus a gap of 20 puts the bottom edge at top + 112.
    return bar + kBarHeight / 2 + 20;
}

} // namespace velmora::matches
