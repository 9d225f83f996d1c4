// SPDX-License-Identifier: MIT
#include "screens/standings/knockout_tab.h"

#include "feed/knockout_bracket.h"
#include "screens/standings/scrollable_row.h"
#include "screens/standings/tab_lists.h"
#include "text/display_names.h"
#include "text/unicode_case.h"

namespace velmora::standings {
namespace {

constexpr const char* kCardImage = "images/fondo_partido.png";
constexpr const char* kCardPressedImage = "images/fondo_partido_over.png";
constexpr double kRoundBandHeight = 56;
constexpr double kCardHeight = 120;
constexpr double kOpenTieHeight = 70;
constexpr double kAwayGoalsNoteHeight = 26;
constexpr double kCrestSide = 40;
constexpr double kNameSize = 22;
constexpr double kScoreSize = 24;
// The score columns, from the visible right edge: first leg, second leg, aggregate.
constexpr double kFirstLegInset = 200;
constexpr double kSecondLegInset = 130;
constexpr double kAggregateInset = 50;

struct Columns {
    double crest;
    double name;
    double nameWidth;
    double firstLeg;
    double secondLeg;
    double aggregate;
};

// The left columns hang from the visible left edge and the scores from the right; the name gets
// what lies between, less a gap of 30. Visible edges at 0 and 640 give crest 40, name 70 with a
// width of 340, and scores at 440, 510 and 590.
Columns columnsFor(const Painter& d) {
    const double left = d.topLeft.x();
    const double right = d.bottomRight.x();
    return {left + 20 + kCrestSide / 2,
            left + 30 + kCrestSide,
            right - kFirstLegInset - 30 - (left + 30 + kCrestSide),
            right - kFirstLegInset,
            right - kSecondLegInset,
            right - kAggregateInset};
}

std::string goals(const feed::Partido& leg, bool home) {
    const auto& value = home ? leg.resul_local : leg.resul_visit;
    // Goals show once a leg is under way or finished. In any other state the result is a dash even
    // if the feed carries a value, and so is a missing value in a played leg.
    const bool played = leg.estado == "FINISHED" || leg.estado == "LIVE" ||
                        leg.estado == "EXTRATIME" || leg.estado == "PENALTIES";
    return played && value ? std::to_string(*value) : "-";
}

// One side of a tie: its crest, its name (bold when it went through) and its goals per leg.
void drawSide(const Painter& d, platform::Group* g, const Columns& c, const feed::BracketTie& tie,
              std::span<const feed::Partido> matches, bool first, double y) {
    const std::string& team = first ? tie.first : tie.second;
    // The winner is 1 for the first team, 2 for the second and 0 while undecided. With 0 neither
    // side is bold or greyed.
    const bool through = tie.winner == (first ? 1 : 2);
    const bool out = tie.winner != 0 && !through;
    const platform::Color ink = color(out ? style::kGrey : style::kWhite);
    d.crest(g, team, c.crest, y, kCrestSide);
    const platform::TextStyle name{through ? kBoldFont : kFont, kNameSize, 0,
                                   platform::TextAlign::Left, ink};
    auto caption = d.caption(g, text::toUpperUnicode(d.traducir(text::replaceCharsA(team))), c.name,
                             y, name, 0);
    // A name too wide for its column is shrunk evenly in both directions: 425 units in a column of
    // 340 gives a scale of 0.8.
    if (caption->width() > c.nameWidth) {
        caption->setScale(c.nameWidth / caption->width(), c.nameWidth / caption->width());
    }
    const platform::TextStyle score{kFont, kScoreSize, 0, platform::TextAlign::Center, ink};
    // A tie with a single leg leaves both leg columns blank and shows its goals under the
    // aggregate alone.
    const bool twoLegs = tie.legs.size() > 1;
    if (twoLegs) {
        // The first team is at home in the first leg and away in the second.
        d.caption(g, goals(matches[tie.legs[0]], first), c.firstLeg, y, score);
        d.caption(g, goals(matches[tie.legs[1]], !first), c.secondLeg, y, score);
    }
    // The aggregate comes ready from the tie and is not added up from the legs here; without one
    // the column shows a dash.
    const auto& total = first ? tie.firstGoals : tie.secondGoals;
    d.caption(g, total ? std::to_string(*total) : "-", c.aggregate, y,
              {kBoldFont, kScoreSize, 0, platform::TextAlign::Center, ink});
}

} // namespace

TabRows knockoutBracket(const Painter& d, platform::Group& tab,
                        std::span<const feed::Partido> matches, double top,
                        RowReleased onTieReleased) {
    TabRows out;
    out.list = verticalList(d, tab, top + 5, true);
    platform::Group* g = &out.list->content();
    const Columns c = columnsFor(d);
    const double left = d.topLeft.x();
    // Offset from the top of the list content to the next free line; each band and card adds its
    // own height to it.
    double y = 0;
    for (const feed::BracketRound& round : feed::knockoutBracket(matches, "Champions League")) {
        if (auto band = d.imagen(g, "images/fondo_header.png", platform::Canvas::kWidth / 2,
                                 y + kRoundBandHeight / 2)) {
            band->setSize(platform::Canvas::kWidth, kRoundBandHeight);
        }
        const platform::TextStyle heading{kFont, 21, 0, platform::TextAlign::Left,
                                          color(style::kHeaderLight)};
        d.caption(g, d.traducir(round.name), left + 20, y + kRoundBandHeight / 2, heading, 0);
        const platform::TextStyle column{kFont, 17, 0, platform::TextAlign::Center,
                                         color(style::kGreyBlue)};
        // The last round has no first and second leg headings, just the aggregate one.
        if (round.name != feed::kKnockoutRounds.back()) {
            d.caption(g, d.traducir("Ida"), c.firstLeg, y + kRoundBandHeight / 2, column);
            d.caption(g, d.traducir("Vuelta"), c.secondLeg, y + kRoundBandHeight / 2, column);
        }
        d.caption(g, d.traducir("Global"), c.aggregate, y + kRoundBandHeight / 2, column);
        y += kRoundBandHeight;
        for (const feed::BracketTie& tie : round.ties) {
            // A tie decided on away goals is 146 high instead of 120. The centre is still taken
            // from the upper 120, so the two sides stay at 36 and 84 from the card's top and the
            // note falls below them.
            const double height = kCardHeight + (tie.onAwayGoals ? kAwayGoalsNoteHeight : 0);
            const double centre = y + kCardHeight / 2;
            if (tie.legs.empty()) {
                // Not drawn yet: one quiet line, so a round still to come stays short.
                const double open = y + kOpenTieHeight / 2;
                if (auto card = d.imagen(g, kCardImage, platform::Canvas::kWidth / 2, open)) {
                    card->setSize(platform::Canvas::kWidth, kOpenTieHeight);
                }
                d.caption(g, d.traducir("Por definir"), c.name, open,
                          {kFont, kNameSize, 0, platform::TextAlign::Left, color(style::kGrey)}, 0);
                y += kOpenTieHeight;
                continue;
            }
            // A tie opens its deciding leg, the last one played or to play.
            const std::string id = std::to_string(tie.legs.back() + 1);
            out.rows.push_back(createScrollableRow(
                d.platform.widgets(), out.list,
                {id, kCardImage, kCardPressedImage, y + height / 2, onTieReleased}));
            out.rows.back()->node()->setName("tie:" + id);
            drawSide(d, g, c, tie, matches, true, centre - kCardHeight / 5);
            drawSide(d, g, c, tie, matches, false, centre + kCardHeight / 5);
            if (tie.onAwayGoals) {
                d.caption(g, d.traducir("Pasa por goles de visitante"), c.name,
                          y + kCardHeight + kAwayGoalsNoteHeight / 2 - 8,
                          {"Helvetica-Oblique", 17, 0, platform::TextAlign::Left,
                           color(style::kGreyBlue)},
                          0);
            }
            y += height;
        }
    }
    // The block's top edge is at y, so it adds exactly kListFooterHeight of empty scrolling after
    // the last card.
    d.transparentBlock(g, y + kListFooterHeight / 2, kListFooterHeight);
    return out;
}

} // namespace velmora::standings
