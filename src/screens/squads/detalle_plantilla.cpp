// SPDX-License-Identifier: MIT
#include "screens/squads/detalle_plantilla.h"

#include "platform/log/console_log.h"
#include "screens/matches/list/date_window.h"
#include "screens/matches/list_parts.h"
#include "screens/squads/squad_pages.h"
#include "style/bars.h"
#include "text/ascii_case.h"
#include "text/display_names.h"
#include "text/unicode_case.h"

#include <algorithm>

namespace velmora::squads {
namespace {

using platform::TextAlign;
using platform::TextStyle;

// The tabs are 85 high and stand at the top of a strip of 90, so the last 5 units of the band stay
// uncovered.
constexpr double kStripHeight = 90;
constexpr double kTabHeight = 85;
constexpr double kIpadTabWidth = 192;

} // namespace

DetallePlantilla::DetallePlantilla(screens::ScreenContext& context)
    : context_(context), frame_(context.platform, context.limites,
                                {.name = "DetallePlantilla", .backdropCatchesTouches = true}),
      star_(context.platform, context.following, context.feed, context.traductor) {}

void DetallePlantilla::crearDetalles(const std::string& equipo, SquadMatches matches,
                                     const std::string& returnScene) {
    returnScene_ = returnScene;
    squad_.reset();
    for (const feed::PlantillaEquipo& record : context_.feed.retornarEquipos()) {
        if (std::string_view(record.equipo) == equipo) {
            squad_ = record;
            break;
        }
    }
    labels_.clear();
    if (equipo == kNationalTeam) {
        labels_ = {"Partidos", "Plantilla"};
    } else if (const auto* groups = std::get_if<std::vector<GrupoCompetencia>>(&matches)) {
        for (const GrupoCompetencia& group : *groups) {
            labels_.push_back(group.competition);
        }
    }
    context_.shell.publicidad.crearBanner();

    frame_.open([this] { cerrarPlantilla(); }, [this] { afterClosing(); });
    addTitleBand(equipo);
    addTabStrip();
    addPages(equipo, std::move(matches));
    for (const auto& tab : tabs_) {
        tab->setEnabled(false);
    }
    if (!tabs_.empty()) {
        mostrarTabla(1);
    }
    frame_.slideIn();
    context_.updates.addFixtureListener(*this);
}

// A changed match is found by its old teams and stage, because `before` holds the values the pages
// were filled with. The new values come from the current match list at the change's position, and
// a match found on no page is passed over.
void DetallePlantilla::fixturesChanged(const app::FixtureChanges& changes) {
    const auto& listed = context_.feed.retornarPartidos().partido;
    for (const app::FixtureChange& change : changes.changed) {
        if (change.position >= listed.size()) {
            continue;
        }
        const feed::Partido& was = change.before;
        for (const auto& page : matchPages_) {
            const std::vector<PartidoPlantilla>& games = page->games();
            for (std::size_t i = 0; i < games.size(); ++i) {
                if (games[i].equipo_local != std::string_view(was.eq_local) ||
                    games[i].equipo_visitante != std::string_view(was.eq_visitante) ||
                    games[i].fase != std::string_view(was.fase)) {
                    continue;
                }
                // update replaces one element in place and leaves the number of games alone, so
                // `games` and `i` stay valid while the loop goes on.
                page->update(i, squadMatchOf(listed[change.position], change.position));
            }
        }
    }
}

void DetallePlantilla::addTitleBand(const std::string& equipo) {
    platform::Display& display = context_.platform.display();
    const QPointF topLeft = context_.limites.topLeft();
    if (auto bar = display.newImage(&frame_.group(), "images/navbar.png")) {
        bar->setPosition(platform::Canvas::kWidth / 2, topLeft.y() + style::kTopBarHeight / 2);
    }
    const std::string title = text::toUpperUnicode(
        context_.traductor.traducir(text::replaceCharsC(text::toUpperAscii(equipo))));
    screens::textAt(
        display, &frame_.group(), title, platform::Canvas::kWidth / 2, topLeft.y() + 75,
        TextStyle{"Helvetica", 22, 0, TextAlign::Center, screens::colour(style::kWhite)});
    frame_.addBackButton("volver", {topLeft.x() + 45, topLeft.y() + 75},
                         context_.traductor.traducir("Volver"));
    star_.place(frame_.group(), equipo,
                {context_.limites.bottomRight().x() - 45, topLeft.y() + 75});
}

void DetallePlantilla::addTabStrip() {
    platform::Display& display = context_.platform.display();
    const QPointF topLeft = context_.limites.topLeft();
    const double width = context_.limites.bottomRight().x() - topLeft.x();
    const double top = topLeft.y() + style::kTopBarHeight;
    if (auto band = display.newImage(&frame_.group(), "images/navbar.png")) {
        band->setSize(platform::Canvas::kWidth, kStripHeight);
        band->setPosition(platform::Canvas::kWidth / 2, top + kStripHeight / 2);
    }
    tabs_.clear();
    tabTexts_.clear();
    indicator_.reset();
    strip_.reset();
    const std::size_t count = labels_.size();
    if (count == 0) {
        return;
    }
    if (count >= 4) {
        tabWidth_ = context_.platform.device().model() == "iPad" ? kIpadTabWidth : width / 4;
    } else {
        tabWidth_ = width / static_cast<double>(count);
    }
    // With more than four competitions the strip scrolls sideways so that every tab can be
    // reached; with four or fewer the tabs fill it and it stays put.
    platform::ScrollViewOptions options;
    options.left = topLeft.x();
    options.top = top;
    options.width = width;
    options.height = kStripHeight;
    options.direction = platform::ScrollDirection::Horizontal;
    options.bounce = false;
    strip_ = platform::ScrollView::create(context_.platform.widgets(), &frame_.group(), options);

    for (std::size_t i = 0; i < count; ++i) {
        const int number = static_cast<int>(i) + 1;
        platform::WidgetButtonOptions tab;
        tab.id = std::to_string(number);
        tab.defaultFile = "images/tab.png";
        tab.overFile = "images/tab_over.png";
        tab.x = tabWidth_ / 2 + tabWidth_ * static_cast<double>(i);
        tab.y = kTabHeight / 2;
        tab.width = tabWidth_;
        tab.height = kTabHeight;
        tab.onTouch = screens::handDragTo(strip_, platform::ScrollDirection::Horizontal);
        tab.onRelease = [this, number](const platform::TouchEvent&, platform::WidgetButton&) {
            mostrarTabla(number);
        };
        tabs_.push_back(
            platform::WidgetButton::create(context_.platform.widgets(), &strip_->content(), tab));
        tabTexts_.push_back(screens::textAt(
            display, &strip_->content(), context_.traductor.traducir(labels_[i]), tab.x, tab.y,
            TextStyle{"Helvetica", 21, 130, TextAlign::Center, screens::colour(style::kWhite)}));
    }
    indicator_ = display.newImage(&strip_->content(), "images/tab_barra_over.png");
    if (indicator_) {
        indicator_->setSize(tabWidth_, kTabHeight);
        indicator_->setPosition(tabWidth_ / 2, kTabHeight / 2);
    }
}

void DetallePlantilla::addPages(const std::string& equipo, SquadMatches matches) {
    const QPointF topLeft = context_.limites.topLeft();
    const QPointF bottomRight = context_.limites.bottomRight();
    const platform::Device& device = context_.platform.device();
    const PageFrame frame{
        context_.platform.widgets(),
        i18n::Frases(context_.traductor),
        topLeft.x(),
        bottomRight.x() - topLeft.x(),
        topLeft.y() + style::kTopBarHeight + kStripHeight,
        bottomRight.y(),
        matches::localDate(device, device.nowSeconds()),
        [this](std::size_t index) { openMatch(index); },
        matches::MatchClock(context_.platform.runtime(), device, context_.traductor)};
    matchPages_.clear();
    pages_.clear();
    const auto addMatchPage = [this, &frame](std::vector<PartidoPlantilla> games,
                                             MatchBands bands) {
        matchPages_.push_back(
            std::make_unique<MatchPage>(frame, &frame_.group(), std::move(games), bands));
        pages_.push_back(matchPages_.back()->view());
    };
    if (equipo == kNationalTeam) {
        auto* games = std::get_if<std::vector<PartidoPlantilla>>(&matches);
        addMatchPage(games ? std::move(*games) : std::vector<PartidoPlantilla>{},
                     MatchBands::DateThenStage);
        pages_.push_back(buildSquadPage(frame, &frame_.group(), equipo, squad_));
    } else if (auto* groups = std::get_if<std::vector<GrupoCompetencia>>(&matches)) {
        for (GrupoCompetencia& group : *groups) {
            addMatchPage(std::move(group.games), MatchBands::DateAndRound);
        }
        if (groups->empty()) {
            // No competition, so no tab: the one page says that there is nothing to list.
            addMatchPage({}, MatchBands::DateAndRound);
        }
    }
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->group().setName("pagina-" + std::to_string(i + 1));
    }
}

void DetallePlantilla::mostrarTabla(int tab) {
    if (tab < 1 || tab > static_cast<int>(tabs_.size())) {
        return;
    }
    currentTab_ = tab;
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        const bool current = static_cast<int>(i) + 1 == tab;
        // The current tab is disabled, so tapping it again does nothing. Every other tab is
        // enabled here, which is also how setListening brings the tabs back.
        tabs_[i]->setEnabled(!current);
        tabTexts_[i]->setColor(screens::colour(current ? style::kLightBlue : style::kLightGrey));
        if (i < pages_.size()) {
            pages_[i]->group().setVisible(current);
        }
        // The matches pages come first, in the order of their tabs.
        if (current && i < matchPages_.size()) {
            // Match rows are first drawn at this point, so a competition whose tab is never opened
            // builds none.
            matchPages_[i]->show();
        }
        if (current && indicator_) {
            indicator_->setX(tabs_[i]->group().x());
        }
    }
}

void DetallePlantilla::openMatch(std::size_t matchIndex) {
    // Deaf before the match detail opens, so that no second row can be released under it; the
    // callback reverses this once that detail is done.
    setListening(false);
    context_.openers.openMatchFromDetail(std::to_string(matchIndex),
                                         [this] { setListening(true); });
}

void DetallePlantilla::setListening(bool listening) {
    for (const auto& page : pages_) {
        page->setLocked(!listening);
    }
    for (const auto& page : matchPages_) {
        page->setListening(listening);
    }
    frame_.setBackEnabled(listening);
    if (listening) {
        // mostrarTabla restores the tabs instead of a plain loop, because the current one must
        // stay disabled.
        mostrarTabla(currentTab_);
        return;
    }
    for (const auto& tab : tabs_) {
        tab->setEnabled(false);
    }
}

void DetallePlantilla::cerrarPlantilla() {
    frame_.slideOut();
}

void DetallePlantilla::destroyInterface() {
    frame_.destroy();
}

void DetallePlantilla::afterClosing() {
    context_.updates.removeFixtureListener(*this);
    matchPages_.clear();
    strip_.reset();
    tabs_.clear();
    tabTexts_.clear();
    indicator_.reset();
    pages_.clear();
    platform::logLine("DetallePlantilla: closed");
    app::closeOverlay(context_.platform.scenes(), context_.shell, returnScene_);
}

} // namespace velmora::squads
