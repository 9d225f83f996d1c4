#include "screens/squads/squad_pages.h"

#include "screens/matches/list_parts.h"
#include "screens/matches/opening_match.h"
#include "text/display_names.h"
#include "text/replace_all.h"
#include "text/split.h"

#include <array>

namespace velmora::squads {
namespace {

using platform::Group;
using platform::TextAlign;
using platform::TextStyle;

constexpr double kHeaderBand = 50; // images/fondo_header.png
constexpr double kDateBand = 40;   // images/fondo_fecha.png
constexpr double kMatchRow = 60;
constexpr double kPlayerRow = 100;
constexpr double kTextMargin = 20;
constexpr double kCrestInset = 30; // crest centres from the page's edges
constexpr double kNameInset = 60;  // name boxes from the page's edges
constexpr double kSpaceAfterMatches = 110;
constexpr double kSpaceAfterSquad = 105;
constexpr double kNoticeTop = 88;
constexpr double kSmallestName = 12;
constexpr const char* kNoMatches = "No hay partidos de este equipo.";

std::shared_ptr<platform::ScrollView> newPage(const PageFrame& frame, Group* parent,
                                              double spaceAfter) {
    platform::ScrollViewOptions options;
    options.left = frame.left;
    options.top = frame.top;
    options.width = frame.width;
    options.height = frame.bottom - frame.top;
    options.bottomPadding = spaceAfter;
    return platform::ScrollView::create(frame.widgets, parent, options);
}

// A band picture across the page with its top at `top`, and a left-aligned text on it.
void band(const PageFrame& frame, Group& content, const std::string& file, double top,
          double height, std::string text, TextStyle style) {
    platform::Display& display = frame.widgets.display;
    if (auto picture = display.newImage(&content, file)) {
        picture->setSize(frame.width, height);
        picture->setPosition(frame.width / 2, top + height / 2);
    }
    screens::textAt(display, &content, std::move(text), kTextMargin, top + height / 2, style);
}

// A page that holds only a notice, as where there is nothing to list.
std::shared_ptr<platform::ScrollView> noticePage(const PageFrame& frame, Group* parent,
                                                 std::string_view notice) {
    auto page = newPage(frame, parent, 0);
    auto text = frame.widgets.display.newText(
        &page->content(), frame.texts(notice), frame.width / 2, kNoticeTop,
        TextStyle{"Helvetica", 25, 450, TextAlign::Center, screens::colour(style::kWhite)});
    text->setAnchor(0.5, 0);
    return page;
}

// One match row with its top at `top`: the two teams at the ends, the score or time between,
// which is kept in `centres` when there are. The row is a button that opens the match.
void matchRow(const PageFrame& frame, MatchPage& page, const PartidoPlantilla& game, double top,
              MatchCentres* centres) {
    platform::Display& display = frame.widgets.display;
    Group& content = page.view->content();
    const double middle = top + kMatchRow / 2;
    platform::WidgetButtonOptions row;
    row.id = std::to_string(game.matchIndex);
    row.defaultFile = "images/fondo_partido.png";
    row.overFile = "images/fondo_partido_over.png";
    row.x = frame.width / 2;
    row.y = middle;
    row.width = frame.width;
    row.height = kMatchRow;
    row.onTouch = screens::handDragTo(page.view, platform::ScrollDirection::Vertical);
    row.onRelease = [open = frame.openMatch, index = game.matchIndex](
                        const platform::TouchEvent&, platform::WidgetButton&) { open(index); };
    page.rows.push_back(platform::WidgetButton::create(frame.widgets, &content, std::move(row)));
    screens::teamPicture(display, &content, game.equipo_local, text::ImageNameForm::Form1,
                         kCrestInset, middle, 0.45);
    screens::teamPicture(display, &content, game.equipo_visitante, text::ImageNameForm::Form1,
                         frame.width - kCrestInset, middle, 0.45);
    const TextStyle nameStyle{"Helvetica", 17, 135, TextAlign::Left,
                              screens::colour(style::kLightGrey)};
    const auto name = [&](const std::string& team, double x, TextAlign align) {
        std::string shown = frame.texts(text::replaceCharsC(team));
        TextStyle style = nameStyle;
        style.align = align;
        style = screens::fitWords(shown, style, kSmallestName);
        screens::textAt(display, &content, std::move(shown), x, middle, style);
    };
    name(game.equipo_local, kNameInset, TextAlign::Left);
    name(game.equipo_visitante, frame.width - kNameInset, TextAlign::Right);
    double size = 30;
    std::string centre = matchCentreText(frame.texts, game, size);
    auto drawn = screens::textAt(
        display, &content, std::move(centre), frame.width / 2, middle,
        TextStyle{"Helvetica-Bold", size, 100, TextAlign::Center, screens::colour(style::kWhite)});
    if (centres) {
        centres->push_back(std::move(drawn));
    }
}

// Scrolls the page to the top of the match it opens on.
void openOnNextMatch(const PageFrame& frame, MatchPage& page,
                     const std::vector<PartidoPlantilla>& games, const std::vector<double>& tops) {
    std::vector<matches::FixtureDay> days;
    for (const PartidoPlantilla& game : games) {
        days.push_back({game.fecha, game.estado});
    }
    if (const auto opening = matches::openingMatch(days, frame.today)) {
        page.view->scrollTo(tops[*opening], 0);
    }
}

} // namespace

std::string matchCentreText(const i18n::Frases& texts, const PartidoPlantilla& game, double& size) {
    if (game.estado == "TBD") {
        size = 22;
        return texts("Horario a definir");
    }
    size = 30;
    return game.estado == "FINISHED" ? game.resultado : game.hora;
}

MatchPage buildCompetitionPage(const PageFrame& frame, Group* parent,
                               const std::vector<PartidoPlantilla>& games, MatchCentres* centres) {
    if (games.empty()) {
        return {noticePage(frame, parent, kNoMatches), {}};
    }
    MatchPage page{newPage(frame, parent, kSpaceAfterMatches), {}};
    const TextStyle headerStyle{"Helvetica", 22, 0, TextAlign::Left, screens::colour(style::kGrey)};
    double top = 0;
    std::vector<double> tops;
    for (const PartidoPlantilla& game : games) {
        tops.push_back(top);
        std::string header = game.fecha_detalles;
        const std::vector<std::string> stage = text::split(game.fase, " | ");
        if (stage.size() > 1) {
            header += " | " + frame.texts(stage[1]);
        }
        band(frame, page.view->content(), "images/fondo_header.png", top, kHeaderBand,
             std::move(header), headerStyle);
        top += kHeaderBand;
        matchRow(frame, page, game, top, centres);
        top += kMatchRow;
    }
    openOnNextMatch(frame, page, games, tops);
    return page;
}

MatchPage buildNationalTeamPage(const PageFrame& frame, Group* parent,
                                const std::vector<PartidoPlantilla>& games, MatchCentres* centres) {
    if (games.empty()) {
        return {noticePage(frame, parent, kNoMatches), {}};
    }
    MatchPage page{newPage(frame, parent, kSpaceAfterMatches), {}};
    const TextStyle dateStyle{"Helvetica", 22, 0, TextAlign::Left,
                              screens::colour(style::kLightBlue)};
    const TextStyle stageStyle{"Helvetica", 21, 0, TextAlign::Left, screens::colour(style::kGrey)};
    double top = 0;
    std::vector<double> tops;
    for (const PartidoPlantilla& game : games) {
        tops.push_back(top);
        band(frame, page.view->content(), "images/fondo_fecha.png", top, kDateBand,
             game.fecha_detalles, dateStyle);
        top += kDateBand;
        band(frame, page.view->content(), "images/fondo_fecha.png", top, kDateBand,
             frame.texts(game.fase), stageStyle);
        top += kDateBand;
        matchRow(frame, page, game, top, centres);
        top += kMatchRow;
    }
    openOnNextMatch(frame, page, games, tops);
    return page;
}

std::shared_ptr<platform::ScrollView>
buildSquadPage(const PageFrame& frame, Group* parent, const std::string& equipo,
               const std::optional<feed::PlantillaEquipo>& squad) {
    platform::Display& display = frame.widgets.display;
    const auto traducir = [&frame](std::string_view text) { return frame.texts(text); };
    if (!squad || squad->porteros.empty()) {
        return noticePage(frame, parent, "La lista de convocados aún no se encuentra disponible.");
    }
    auto page = newPage(frame, parent, kSpaceAfterSquad);
    Group& content = page->content();
    band(frame, content, "images/fondo_header.png", 0, kHeaderBand,
         traducir("Última convocatoria: ") + std::string(squad->fecha),
         TextStyle{"Helvetica", 22, 0, TextAlign::Left, screens::colour(style::kLightBlue)});

    const std::array<std::pair<std::string_view, const feed::Text*>, 4> sections{{
        {"Porteros", &squad->porteros},
        {"Defensas", &squad->defensas},
        {"Centrocampistas", &squad->centrocampistas},
        {"Delanteros", &squad->delanteros},
    }};
    const TextStyle titleStyle{"Helvetica-Bold", 23, 0, TextAlign::Left,
                               screens::colour(style::kWhite)};
    const TextStyle nameStyle{"Helvetica", 25, 0, TextAlign::Left, screens::colour(style::kWhite)};
    const TextStyle clubStyle{"Helvetica", 21, 0, TextAlign::Left,
                              screens::colour(style::kGreyBlue)};
    double headerTop = kHeaderBand;
    for (const auto& [title, names] : sections) {
        band(frame, content, "images/fondo_header.png", headerTop, kHeaderBand, traducir(title),
             titleStyle);
        const std::vector<std::string> players = text::split(*names, ", ");
        double rowTop = headerTop + kHeaderBand;
        for (const std::string& player : players) {
            const double middle = rowTop + kPlayerRow / 2;
            if (auto picture = display.newImage(&content, "images/fondo_partido.png")) {
                picture->setSize(frame.width, kPlayerRow);
                picture->setPosition(frame.width / 2, middle);
            }
            screens::teamPicture(display, &content, equipo, text::ImageNameForm::Form1, 50, middle,
                                 0.55);
            const std::vector<std::string> pieces = text::split(player, "%(");
            if (pieces.size() > 1) {
                std::string club = pieces[1];
                text::replaceAll(club, ")", "");
                screens::textAt(display, &content, pieces[0], 100, middle - 14, nameStyle);
                screens::textAt(display, &content, std::move(club), 100, middle + 18, clubStyle);
            } else {
                screens::textAt(display, &content, pieces[0], 100, middle, nameStyle);
            }
            rowTop += kPlayerRow;
        }
        headerTop += kHeaderBand + kPlayerRow * static_cast<double>(players.size());
    }
    return page;
}

} // namespace velmora::squads
