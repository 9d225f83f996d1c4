// SPDX-License-Identifier: MIT
#include "screens/standings/standings_tab.h"

#include "i18n/fill_in.h"
#include "screens/matches/list_parts.h"
#include "screens/spoken_name.h"
#include "screens/standings/group_letter.h"
#include "screens/standings/scrollable_row.h"
#include "screens/standings/tab_lists.h"
#include "shell/accessible_as.h"
#include "text/display_names.h"
#include "text/unicode_case.h"

#include <cstdint>

namespace velmora::standings {
namespace {

constexpr const char* kHeaderBar = "images/fondo_header.png";
constexpr std::string_view kNoDrawNotice = "The draw wil be held on August 25.";
constexpr const char* kRowImage = "images/fondo_partido_xs.png";
constexpr const char* kRowPressedImage = "images/fondo_partido_xs_over.png";
constexpr double kBandWidth = 7;
constexpr double kSquareSide = 30;

// Where each value column stands: every header text is centred a fixed gap to the right of the
// previous one's right edge, so the columns follow the header texts' widths in the language.
struct Columns {
    // Horizontal centres, not left edges: header texts and cells are both centred on them.
    double p, goals, dg, pts;
};

double crestColumn() {
    return Painter::baseColumn() + 18;
}

platform::TextStyle headerStyle() {
    return {kFont, 20, 0, platform::TextAlign::Left, color(style::kLightGrey)};
}

// Draws the header texts and returns the centres they end up on. If the team caption ends at 200,
// P is centred at 355; a P 14 wide ends at 362, which puts the goals column at 417.
Columns columnHeader(const Painter& d, platform::Group* parent, double y, bool stressPoints) {
    const double left = Painter::baseColumn() + 55;
    auto equipo = d.caption(parent, d.traducir("#    EQUIPO"), left, y, headerStyle(), 0);
    double right = left + equipo->width();
    // Each call moves `right` on to the end of the text just drawn, so the calls must follow the
    // columns from left to right.
    auto nextColumn = [&](std::string caption, double gap, platform::TextStyle textStyle) {
        const double centre = right + gap;
        auto node = d.caption(parent, std::move(caption), centre, y, std::move(textStyle));
        right = centre + node->width() / 2;
        return centre;
    };
    Columns c{};
    c.p = nextColumn("P", 155, headerStyle());
    c.goals = nextColumn(d.traducir("Goles"), 55, headerStyle());
    c.dg = nextColumn(d.traducir("DG"), 40, headerStyle());
    platform::TextStyle pts = headerStyle();
    if (stressPoints) {
        pts.font = kBoldFont;
        pts.color = color(style::kHeaderLight);
    }
    c.pts = nextColumn("PTS", 40, pts);
    return c;
}

platform::TextStyle cellStyle(double width, const char* font, style::Colour ink) {
    return {font, 25, width, platform::TextAlign::Center, color(ink)};
}

struct Tabla {
    const Painter& d;
    const StandingsVariant& variant;
    TabRows& out;
    const RowReleased& onRowReleased;
    double rowHeight;

    platform::Group* content() const { return &out.list->content(); }

    void entry(int i, const feed::FilaPosicion& f, double y, const Columns& c) const {
        out.rows.push_back(createScrollableRow(
            d.platform.widgets(), out.list,
            {std::string(f.equipos), kRowImage, kRowPressedImage, y, onRowReleased}));
        platform::Group* g = &screens::rowGroup(*out.rows.back());
        if (auto zone = zoneColour(variant.zones, i)) {
            auto separatorBand = d.platform.display().newRect(g, d.topLeft.x() + kBandWidth / 2, y,
                                                              kBandWidth, rowHeight - 2);
            separatorBand->setFill(color(*zone));
        }
        d.crest(g, f.equipos, crestColumn(), y, variant.crest);
        auto rank = d.caption(g, std::to_string(i) + ". ", crestColumn() + 50, y,
                              {kFont, 23, 0, platform::TextAlign::Left, color(style::kWhite)}, 0);
        const double rankCentre = crestColumn() + 50 + rank->width() / 2;
        const std::string nombre = text::toUpperUnicode(d.traducir(text::replaceCharsB(f.equipos)));
        d.caption(g, nombre, rankCentre + 30, y,
                  d.wordsFit(nombre, {kBoldFont, variant.nameSize, 160, platform::TextAlign::Left,
                                      color(style::kWhite)}),
                  0);
        d.caption(g, std::to_string(f.partidos_jugados), c.p, y,
                  cellStyle(50, kFont, style::kLightGrey));
        d.caption(g, std::to_string(f.goles_favor) + ":" + std::to_string(f.goles_contra), c.goals,
                  y, cellStyle(70, kFont, style::kLightGrey));
        // A whole number prints its minus sign when negative and no sign otherwise. The feed's
        // two counts may each be any int, so their difference is taken in 64 bits.
        const std::int64_t difference = std::int64_t{f.goles_favor} - f.goles_contra;
        d.caption(g, std::to_string(difference), c.dg, y, cellStyle(50, kFont, style::kLightGrey));
        d.caption(g, std::to_string(f.puntos), c.pts, y,
                  cellStyle(50, kBoldFont, style::kBrightest));
        g->setAccessible(shell::accessibleAs(
            platform::AccessibleRole::TableRow,
            i18n::fillIn(
                d.traducir("#, #, jugados #, diferencia de goles #, #"),
                {std::to_string(i), screens::spokenName(nombre), std::to_string(f.partidos_jugados),
                 spokenDifference(difference),
                 i18n::fillInCount(f.puntos, d.traducir("1 punto"), d.traducir("# puntos"))})));
    }

    // A screen reader reads a bare "-3" as a dash: the sign is said in words.
    std::string spokenDifference(std::int64_t difference) const {
        if (difference == 0) {
            return "0";
        }
        const std::uint64_t size = difference < 0 ? 0 - static_cast<std::uint64_t>(difference)
                                                  : static_cast<std::uint64_t>(difference);
        return i18n::fillIn(d.traducir(difference < 0 ? "menos #" : "más #"),
                            {std::to_string(size)});
    }

    // Rows of one group, the first one's top edge at `top` of the content.
    void rows(const feed::GroupTable& group, double top, const Columns& c) const {
        for (std::size_t i = 0; i < group.size(); ++i) {
            // Ranks and zones count from 1, positions from 0. The half row turns a top edge into a
            // centre: rows 60 high from top 0 are centred at 30, 90, 150.
            entry(static_cast<int>(i) + 1, group[i], top + (i + 0.5) * rowHeight, c);
        }
    }

    // Puts one coloured square with its text per zone below the rows, then sets where the list
    // ends. With the last row centred at 1000 and two zones, the squares stand at 1107 and 1162
    // and the list ends at 1162 + 95 + 47.5 = 1304.5.
    void legend(double lastRowCentre) const {
        double y = lastRowCentre + 107;
        double last = y;
        for (const Zone& zone : variant.zones) {
            auto box =
                d.platform.display().newRect(content(), crestColumn(), y, kSquareSide, kSquareSide);
            box->setFill(color(zone.color));
            d.caption(content(), d.traducir(zone.legend), crestColumn() + 50, y,
                      {kFont, 24, 0, platform::TextAlign::Left, color(style::kLightGrey)}, 0);
            // `y` already points at the next square when the loop ends, so the last one drawn is
            // remembered separately.
            last = y;
            y += 55;
        }
        endListAt(*out.list, last + 95 + kListFooterHeight / 2);
    }
};

void nameTable(const Painter& d, platform::ScrollView& list) {
    list.content().setAccessible(
        shell::accessibleAs(platform::AccessibleRole::Table, d.traducir("Tabla de posiciones")));
}

// Only the first group decides. A later group that is empty still gets its title and column
// header, with no rows beneath.
bool noStandings(const std::pmr::vector<feed::GroupTable>& groups) {
    return groups.empty() || groups.front().empty();
}

} // namespace

TabRows crearTablaGeneral(const Painter& d, platform::Group& tab, const StandingsVariant& variant,
                          const std::pmr::vector<feed::GroupTable>& groups, double top,
                          RowReleased onRowReleased) {
    const double barHeight = d.imageHeight(kHeaderBar, 50);
    TabRows out;
    const Tabla table{d, variant, out, onRowReleased, d.imageHeight(kRowImage, 60)};
    if (!variant.blockPerGroup) {
        out.list = verticalList(d, tab, top + barHeight, true);
        nameTable(d, *out.list);
        if (noStandings(groups)) {
            listNotice(d, *out.list, std::string(kNoDrawNotice));
            return out;
        }
        const double y = top + barHeight / 2;
        d.imagen(&tab, kHeaderBar, platform::Canvas::kWidth / 2, y);
        const Columns c = columnHeader(d, &tab, y, variant.stressPoints);
        table.rows(groups.front(), 0, c);
        table.legend((groups.front().size() - 0.5) * table.rowHeight);
        return out;
    }
    out.list = verticalList(d, tab, top, true);
    nameTable(d, *out.list);
    if (noStandings(groups)) {
        listNotice(d, *out.list, std::string(kNoDrawNotice));
        return out;
    }
    // Each block starts where the blocks before it end, whatever their sizes.
    double y = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        platform::Group* content = table.content();
        const double title = y + barHeight / 2;
        d.imagen(content, kHeaderBar, platform::Canvas::kWidth / 2, title);
        d.caption(content, d.traducir("Grupo ") + groupLetter(g), platform::Canvas::kWidth / 2,
                  title, {kFont, 23, 0, platform::TextAlign::Left, color(style::kAccentBlue)});
        d.imagen(content, kHeaderBar, platform::Canvas::kWidth / 2, title + barHeight);
        const Columns c = columnHeader(d, content, title + barHeight, variant.stressPoints);
        table.rows(groups[g], y + 2 * barHeight, c);
        y += 2 * barHeight + groups[g].size() * table.rowHeight;
    }
    table.legend(y - table.rowHeight / 2);
    return out;
}

} // namespace velmora::standings
