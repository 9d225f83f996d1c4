// SPDX-License-Identifier: MIT
#include "screens/standings/scorers_tab.h"

#include "screens/matches/list_parts.h"
#include "screens/standings/scrollable_row.h"
#include "screens/standings/spoken_scorer.h"
#include "screens/standings/tab_lists.h"
#include "shell/accessible_as.h"
#include "text/first_to_upper.h"

namespace velmora::standings {
namespace {

constexpr const char* kRowImage = "images/fondo_partido_xs.png";
constexpr const char* kRowPressedImage = "images/fondo_partido_xs_over.png";
constexpr double kCrestSize = 40;
constexpr std::string_view kNoScorersNotice = "There is not scorers in the cup.";

} // namespace

TabRows tablaGoleadores(const Painter& d, platform::Group& tab,
                        const std::pmr::vector<feed::Goleador>& scorers, double top,
                        RowReleased onRowReleased) {
    const std::string bar = "images/fondo_header.png";
    const double barHeight = d.imageHeight(bar, 50);
    const double y = top + barHeight / 2;
    d.imagen(&tab, bar, platform::Canvas::kWidth / 2, y);
    auto jugador = d.caption(&tab, d.traducir("JUGADOR"), Painter::baseColumn() + 60, y,
                             {kFont, 20, 0, platform::TextAlign::Left, color(style::kGreyBlue)}, 0);
    const double goalsColumn =
        platform::Canvas::kWidth / 2 + platform::Canvas::kWidth / 3 - jugador->width() / 2;
    d.caption(&tab, d.traducir("GOLES"), goalsColumn, y,
              {kBoldFont, 20, 0, platform::TextAlign::Left, color(style::kHeaderLighter)});

    TabRows out;
    out.list = verticalList(d, tab, top + barHeight, false);
    if (scorers.empty() || scorers.front().jugador.empty()) {
        listNotice(d, *out.list, d.traducir(kNoScorersNotice));
        return out;
    }
    out.list->content().setAccessible(
        shell::accessibleAs(platform::AccessibleRole::List, d.traducir("Goleadores")));
    const double rowHeight = d.imageHeight(kRowImage, 60);
    const double crest = Painter::baseColumn() + 10;
    const double caption = crest + 55;
    for (std::size_t i = 0; i < scorers.size(); ++i) {
        const feed::Goleador& scorer = scorers[i];
        const std::string posicion = std::to_string(i + 1);
        // The first row's top edge sits one unit above the top of the list.
        const double centre = -1 + (i + 0.5) * rowHeight;
        out.rows.push_back(
            createScrollableRow(d.platform.widgets(), out.list,
                                {posicion, kRowImage, kRowPressedImage, centre, onRowReleased}));
        platform::Group* g = &screens::rowGroup(*out.rows.back());
        g->setAccessible(
            shell::accessibleAs(platform::AccessibleRole::ListItem,
                                spokenScorer(static_cast<int>(i) + 1, scorer, d.texts)));
        d.crest(g, scorer.equipo, crest, centre, kCrestSize);
        d.caption(g, posicion + ". " + std::string(scorer.jugador), caption,
                  centre - rowHeight / 4 + 4,
                  {kFont, 24, 350, platform::TextAlign::Left, color(style::kWhite)}, 0);
        d.caption(g, text::firstToUpperLeadingLetter(scorer.equipo), caption,
                  centre + rowHeight / 4 - 2,
                  {kFont, 21, 0, platform::TextAlign::Left, color(style::kGreyBlue)}, 0);
        d.caption(g, std::to_string(scorer.cantidad_goles), goalsColumn, centre,
                  {kBoldFont, 25, 250, platform::TextAlign::Center, color(style::kWhite)});
    }
    endListAt(*out.list, static_cast<double>(scorers.size()) * rowHeight + 100);
    return out;
}

} // namespace velmora::standings
