// SPDX-License-Identifier: MIT
#include "screens/squads/squad_pages.h"

#include "screens/matches/fixture_centre.h"
#include "screens/matches/list_parts.h"
#include "screens/matches/opening_match.h"
#include "shell/accessible_as.h"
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
    // Anchored at its top edge, so a notice that wraps to several lines grows downwards from
    // kNoticeTop.
    text->setAnchor(0.5, 0);
    return page;
}

} // namespace

MatchPage::MatchPage(const PageFrame& frame, Group* parent, std::vector<PartidoPlantilla> games,
                     MatchBands bands)
    : frame_(frame), bands_(bands), games_(std::move(games)) {
    if (games_.empty()) {
        view_ = noticePage(frame_, parent, kNoMatches);
        return;
    }
    view_ = newPage(frame_, parent, kSpaceAfterMatches);
    rows_.emplace(
        frame_.widgets.display, view_->content(), frame_.bottom - frame_.top,
        [this](std::size_t game, Group& slot) { return buildGame(game, slot); },
        [this](std::size_t game) { buttons_.erase(game); });
    const double bandsHeight = bands_ == MatchBands::DateAndRound ? kHeaderBand : 2 * kDateBand;
    rows_->layout().reserve(games_.size());
    for (std::size_t i = 0; i < games_.size(); ++i) {
        rows_->layout().append(bandsHeight + kMatchRow);
    }
    view_->setContentLength(rows_->layout().length());
    view_->setPositionListener([this](double position) {
        if (shown_) {
            rows_->follow(position);
        }
    });
    if (const std::optional<double> opening = openingTop()) {
        view_->scrollTo(*opening, 0);
    }
}

void MatchPage::show() {
    // Works once per page. Later calls return here, so coming back to a tab finds the rows and the
    // scroll position as they were left.
    if (!rows_ || shown_) {
        return;
    }
    shown_ = true;
    // Starts from the position the constructor scrolled to, so the first rows built are those
    // around the opening match.
    rows_->follow(view_->scrollPosition());
}

MatchPage::~MatchPage() {
    // The page's view may outlive it by a moment; it must not call back into it.
    view_->setPositionListener({});
}

// `days` has one entry per game in the same order, so the index that openingMatch returns is also
// the slot's index in the layout. With no opening match the page stays at its top. Needs rows_, so
// it is called only for a page with games.
std::optional<double> MatchPage::openingTop() const {
    std::vector<matches::FixtureDay> days;
    days.reserve(games_.size());
    for (const PartidoPlantilla& game : games_) {
        days.push_back({game.fecha, game.estado});
    }
    if (const auto opening = matches::openingMatch(days, frame_.today)) {
        return rows_->layout().top(*opening);
    }
    return std::nullopt;
}

void MatchPage::update(std::size_t game, PartidoPlantilla fresh) {
    games_.at(game) = std::move(fresh);
    if (rows_) {
        rows_->redraw(game);
    }
}

void MatchPage::setListening(bool listening) {
    // Remembered as well as applied, because a row built later takes its state from listening_ and
    // would otherwise be enabled on a deaf page.
    listening_ = listening;
    for (const auto& [game, button] : buttons_) {
        button->setEnabled(listening);
    }
}

// Draws one game from the top of its own slot, so positions start at 0 whatever its place in the
// list. A club's game has its band at 0 and the row at 50; the national team's has bands at 0 and
// 40 and the row at 80.
bool MatchPage::buildGame(std::size_t game, Group& slot) {
    const PartidoPlantilla& shown = games_[game];
    if (bands_ == MatchBands::DateAndRound) {
        std::string header = shown.fecha_detalles;
        // The tab already names the competition, so only the second part of the stage joins the
        // date: "Liga | Jornada 3" adds " | Jornada 3". A stage without a separator leaves the
        // date alone.
        const std::vector<std::string> stage = text::split(shown.fase, " | ");
        if (stage.size() > 1) {
            header += " | " + frame_.texts(stage[1]);
        }
        band(frame_, slot, "images/fondo_header.png", 0, kHeaderBand, std::move(header),
             TextStyle{"Helvetica", 22, 0, TextAlign::Left, screens::colour(style::kGrey)});
        matchRow(game, slot, kHeaderBand);
        return true;
    }
    band(frame_, slot, "images/fondo_fecha.png", 0, kDateBand, shown.fecha_detalles,
         TextStyle{"Helvetica", 22, 0, TextAlign::Left, screens::colour(style::kLightBlue)});
    band(frame_, slot, "images/fondo_fecha.png", kDateBand, kDateBand, frame_.texts(shown.fase),
         TextStyle{"Helvetica", 21, 0, TextAlign::Left, screens::colour(style::kGrey)});
    matchRow(game, slot, 2 * kDateBand);
    return true;
}

// One match row with its top at `top` of the game's slot: the two teams at the ends, the score
// or time between. The row is a button that opens the match.
void MatchPage::matchRow(std::size_t game, Group& slot, double top) {
    const PartidoPlantilla& shown = games_[game];
    platform::Display& display = frame_.widgets.display;
    const double middle = top + kMatchRow / 2;
    // The row under the headings speaks for its own texts.
    auto match = display.newGroup(&slot);
    platform::WidgetButtonOptions row;
    row.id = std::to_string(shown.matchIndex);
    row.defaultFile = "images/fondo_partido.png";
    row.overFile = "images/fondo_partido_over.png";
    row.x = frame_.width / 2;
    row.y = middle;
    row.width = frame_.width;
    row.height = kMatchRow;
    row.onTouch = screens::handDragTo(view_, platform::ScrollDirection::Vertical);
    row.onRelease = [open = frame_.openMatch, index = shown.matchIndex](
                        const platform::TouchEvent&, platform::WidgetButton&) { open(index); };
    auto button = platform::WidgetButton::create(frame_.widgets, match.get(), std::move(row));
    button->setEnabled(listening_);
    buttons_[game] = std::move(button);
    screens::teamPicture(display, match.get(), shown.equipo_local, text::ImageNameForm::Form1,
                         kCrestInset, middle, 0.45);
    screens::teamPicture(display, match.get(), shown.equipo_visitante, text::ImageNameForm::Form1,
                         frame_.width - kCrestInset, middle, 0.45);
    const TextStyle nameStyle{"Helvetica", 17, 135, TextAlign::Left,
                              screens::colour(style::kLightGrey)};
    const auto name = [&](const std::string& team, double x, TextAlign align) {
        std::string named = frame_.texts(text::replaceCharsC(team));
        TextStyle style = nameStyle;
        style.align = align;
        style = screens::fitWords(named, style, kSmallestName);
        screens::textAt(display, match.get(), std::move(named), x, middle, style);
    };
    name(shown.equipo_local, kNameInset, TextAlign::Left);
    name(shown.equipo_visitante, frame_.width - kNameInset, TextAlign::Right);
    const auto traducir = [this](std::string_view text) { return frame_.texts(text); };
    const matches::FixtureCentre centre =
        matches::fixtureCentre(shown.estado, shown.resultado, shown.hora, traducir);
    const matches::MatchRowSpeech speech =
        matches::fixtureSpeech(shown.equipo_local, shown.equipo_visitante, shown.estado,
                               shown.resultado, shown.hora, traducir);
    match->setAccessible(shell::accessibleAs(platform::AccessibleRole::ListItem, speech.name()));
    matches::drawFixtureCentre(
        display, *match, centre, frame_.width / 2, middle,
        TextStyle{"Helvetica-Bold", centre.toBeDefined ? 22.0 : 30.0, 100, TextAlign::Center,
                  screens::colour(style::kWhite)},
        {frame_.clock, shown.kickoffUtc, shown.estado, matches::renamedByClock(match, speech)});
}

std::shared_ptr<platform::ScrollView>
buildSquadPage(const PageFrame& frame, Group* parent, const std::string& equipo,
               const std::optional<feed::PlantillaEquipo>& squad) {
    platform::Display& display = frame.widgets.display;
    const auto traducir = [&frame](std::string_view text) { return frame.texts(text); };
    // The goalkeepers decide whether there is a squad to show: a record without them gets the same
    // notice as no record, even if other sections have names.
    if (!squad || squad->porteros.empty()) {
        return noticePage(frame, parent, "La lista de convocados aún no se encuentra disponible.");
    }
    auto page = newPage(frame, parent, kSpaceAfterSquad);
    Group& content = page->content();
    band(frame, content, "images/fondo_header.png", 0, kHeaderBand,
         traducir("Última convocatoria: ") + std::string(squad->fecha),
         TextStyle{"Helvetica", 22, 0, TextAlign::Left, screens::colour(style::kLightBlue)});

    // The sections point into `squad` instead of copying it, which holds because they are used
    // only within this call. Their order here is the order on the page.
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
            // Two pieces are drawn as two lines around the row's middle: in a row from 100 to 200
            // the name is at 136 and the club at 168. A single piece sits on the middle at 150.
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
        // Advances past the header and all rows of the section. With three goalkeepers the header
        // is at 50, the rows start at 100, 200 and 300, and the next header goes to 400.
        headerTop += kHeaderBand + kPlayerRow * static_cast<double>(players.size());
    }
    return page;
}

} // namespace velmora::squads
