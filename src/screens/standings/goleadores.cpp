// SPDX-License-Identifier: MIT
#include "screens/standings/goleadores.h"

#include "platform/log/console_log.h"
#include "screens/matches/list_parts.h"
#include "screens/matches/lookups/team_pictures.h"
#include "screens/standings/spoken_scorer.h"
#include "shell/accessible_as.h"
#include "text/first_to_upper.h"
#include "text/replace_all.h"

#include <array>

namespace velmora::standings {
namespace {

using platform::TextAlign;
using platform::TextStyle;

constexpr double kHeaderHeight = 50;
constexpr double kRowHeight = 100;
constexpr double kSideMargin = 20;
constexpr double kCrestOffset = 45; // crest centre from the visible left edge
constexpr double kNameOffset = 90;  // texts start right of the crest
constexpr double kSpaceAfterRows = 120;

// Club names as scorer rows carry them, made into the crest's image name before the screen's
// own form runs over it.
constexpr std::array<text::Replacement, 4> kCrestSteps{{
    {" ", "-"},
    {"ü", "u"},
    {"ö", "o"},
    {"&", "y"},
}};

} // namespace

// The replacements run on a copy before teamPicturePath() applies Form2, so "Köln & Bonn" goes in
// as "Koln-y-Bonn".
std::string scorerCrest(const std::string& equipo, const matches::ImageLoadable& canLoad) {
    std::string name = equipo;
    text::applyReplacements(name, kCrestSteps);
    return matches::teamPicturePath(name, text::ImageNameForm::Form2, canLoad);
}

void Goleadores::create(platform::Group& view) {
    platform::Display& display = context_.platform.display();
    const std::pmr::vector<feed::Goleador>& scorers = context_.feed.retornarGoleadores();

    const double top = context_.shell.tabs.getHeight();
    addHeader(view, top);

    platform::ScrollViewOptions options;
    options.top = top + kHeaderHeight;
    options.height = context_.limites.bottomRight().y() - options.top;
    options.bounce = false;
    options.bottomPadding = kSpaceAfterRows;
    scroll_ = platform::ScrollView::create(context_.platform.widgets(), &view, options);

    if (scorers.empty() || scorers.front().jugador.empty()) {
        screens::textAt(
            display, &scroll_->content(), std::string(kEmptyNotice), platform::Canvas::kWidth / 2,
            40,
            TextStyle{"Helvetica", 22, 0, TextAlign::Center, screens::colour(style::kLightGrey)});
        return;
    }
    for (std::size_t i = 0; i < scorers.size(); ++i) {
        addRow(static_cast<int>(i) + 1, scorers[i]);
    }
}

void Goleadores::addHeader(platform::Group& view, double top) {
    platform::Display& display = context_.platform.display();
    const auto& traductor = context_.traductor;
    if (auto band = display.newImage(&view, "images/fondo_header.png")) {
        band->setPosition(platform::Canvas::kWidth / 2, top + kHeaderHeight / 2);
    }
    const double middle = top + kHeaderHeight / 2;
    const TextStyle titleStyle{"Helvetica-Bold", 20, 0, TextAlign::Left,
                               screens::colour(style::kHeaderLight)};
    screens::textAt(display, &view, traductor.traducir("PLAYER"),
                    context_.limites.topLeft().x() + kSideMargin, middle, titleStyle);
    TextStyle goalsStyle = titleStyle;
    goalsStyle.align = TextAlign::Right;
    auto goals =
        screens::textAt(display, &view, traductor.traducir("GOALS"),
                        context_.limites.bottomRight().x() - kSideMargin, middle, goalsStyle);
    goalsX_ = goals->x() - goals->width() / 2;
}

void Goleadores::addRow(int posicion, const feed::Goleador& scorer) {
    platform::Display& display = context_.platform.display();
    const double middle = kRowHeight / 2 + (posicion - 1) * kRowHeight;
    const double left = context_.limites.topLeft().x();

    rows_.push_back(screens::listRow(
        context_.platform.widgets(), scroll_, std::to_string(posicion), "images/fondo_partido.png",
        "images/fondo_partido_over.png", middle, kRowHeight,
        [this, posicion](const platform::TouchEvent&, platform::WidgetButton&) {
            abrirGoleador(posicion);
        }));
    platform::Group& row = screens::rowGroup(*rows_.back());
    row.setAccessible(
        shell::accessibleAs(platform::AccessibleRole::ListItem,
                            spokenScorer(posicion, scorer, i18n::Frases(context_.traductor))));

    screens::pictureAt(display, &row,
                       scorerCrest(std::string(scorer.equipo), screens::loadableOn(display)),
                       left + kCrestOffset, middle, matches::getSizeEscudo());
    screens::textAt(
        display, &row,
        std::to_string(posicion) + ". " + text::firstToUpperLeadingLetter(scorer.jugador),
        left + kNameOffset, middle - 17,
        TextStyle{"Helvetica-Bold", 22, 0, TextAlign::Left, screens::colour(style::kWhite)});
    screens::textAt(
        display, &row, text::firstToUpperLeadingLetter(scorer.equipo), left + kNameOffset,
        middle + 17,
        TextStyle{"Helvetica", 19, 0, TextAlign::Left, screens::colour(style::kLightGrey)});
    screens::textAt(
        display, &row, std::to_string(scorer.cantidad_goles), goalsX_, middle,
        TextStyle{"Helvetica-Bold", 26, 0, TextAlign::Center, screens::colour(style::kWhite)});
}

void Goleadores::listen(bool on) {
    screens::setListening(scroll_.get(), rows_, on);
}

void Goleadores::abrirGoleador(int posicion) {
    const std::pmr::vector<feed::Goleador>& scorers = context_.feed.retornarGoleadores();
    if (posicion < 1 || posicion > static_cast<int>(scorers.size())) {
        platform::logLine("Goleadores: no scorer at position " + std::to_string(posicion));
        return;
    }
    platform::SceneManager& scenes = context_.platform.scenes();
    const app::Shell& shell = context_.shell;
    app::openOverlay(scenes, shell);
    context_.openers.abrirGoleador(posicion, scorers, [&scenes, &shell] {
        app::closeOverlay(scenes, shell, app::sceneName(app::SceneId::Scorers));
    });
}

} // namespace velmora::standings
