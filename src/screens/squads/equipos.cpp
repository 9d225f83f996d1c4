// SPDX-License-Identifier: MIT
#include "screens/squads/equipos.h"

#include "screens/matches/list_parts.h"
#include "screens/squads/partido_plantilla.h"
#include "shell/accessible_as.h"
#include "style/bars.h"
#include "text/display_names.h"

namespace velmora::squads {
namespace {

using platform::TextAlign;
using platform::TextStyle;

constexpr double kHeaderHeight = 50; // images/fondo_header.png
constexpr double kRowHeight = 70;    // images/fondo_partido_xs.png
constexpr double kCrestSize = 40;
constexpr double kTextMargin = 20;
constexpr double kSpaceAfterRows = 120;

} // namespace

void Equipos::create(platform::Group& view) {
    const std::pmr::vector<feed::PlantillaEquipo> teams =
        sortTeams(context_.feed.retornarEquipos());

    const double visibleHeight =
        context_.limites.bottomRight().y() - context_.limites.topLeft().y();
    platform::ScrollViewOptions options;
    options.top = context_.shell.tabs.getHeight();
    options.height = visibleHeight - style::kTopBarHeight + 45 + 50 - 180;
    options.bounce = false;
    options.bottomPadding = kSpaceAfterRows;
    scroll_ = platform::ScrollView::create(context_.platform.widgets(), &view, options);

    // Each header stands only over the rows it names: a list without the national team starts
    // with the clubs' header.
    double top = 0;
    bool clubsHeaderShown = false;
    bool nationalHeaderShown = false;
    for (const feed::PlantillaEquipo& team : teams) {
        const bool national = team.equipo == kNationalTeam;
        if (national && !nationalHeaderShown) {
            top = addSectionHeader("Selección Nacional", top);
            nationalHeaderShown = true;
        } else if (!national && !clubsHeaderShown) {
            top = addSectionHeader("Clubes", top);
            clubsHeaderShown = true;
        }
        top = addRow(std::string(team.equipo), top);
    }
}

double Equipos::addSectionHeader(const std::string& title, double top) {
    platform::Display& display = context_.platform.display();
    platform::Group& content = scroll_->content();
    const double middle = top + kHeaderHeight / 2;
    if (auto band = display.newImage(&content, "images/fondo_header.png")) {
        band->setPosition(platform::Canvas::kWidth / 2, middle);
    }
    screens::textAt(
        display, &content, context_.traductor.traducir(title),
        context_.limites.topLeft().x() + kTextMargin, middle,
        TextStyle{"Helvetica", 22, 0, TextAlign::Left, screens::colour(style::kLightGrey)});
    return top + kHeaderHeight;
}

double Equipos::addRow(const std::string& equipo, double top) {
    platform::Display& display = context_.platform.display();
    const double middle = top + kRowHeight / 2;
    const double left = context_.limites.topLeft().x();

    rows_.push_back(screens::listRow(
        context_.platform.widgets(), scroll_, equipo, "images/fondo_partido_xs.png",
        "images/fondo_partido_xs_over.png", middle, kRowHeight,
        [this](const platform::TouchEvent&, platform::WidgetButton& button) {
            abrirPlantilla(button.id());
        }));
    platform::Group& row = screens::rowGroup(*rows_.back());
    const std::string nombre = context_.traductor.traducir(text::replaceCharsD(equipo));
    row.setAccessible(shell::accessibleAs(platform::AccessibleRole::ListItem, nombre));

    if (auto crest = screens::teamPicture(display, &row, equipo, text::ImageNameForm::Form3,
                                          left + kTextMargin + kCrestSize / 2, middle, 1)) {
        crest->setSize(kCrestSize, kCrestSize);
    }
    screens::textAt(
        display, &row, nombre, left + kTextMargin * 2 + kCrestSize, middle,
        TextStyle{"Helvetica", 20, 420, TextAlign::Left, screens::colour(style::kWhite)});
    return top + kRowHeight;
}

void Equipos::show(platform::Group&, platform::ScenePhase phase) {
    if (phase != platform::ScenePhase::Did) {
        return;
    }
    context_.shell.publicidad.crearBanner();
    context_.shell.tabs.removerListenerTab(app::sceneName(app::SceneId::Teams));
}

// The list and its rows go deaf together: a row left enabled could still open a team under the
// detail.
void Equipos::removeListeners() {
    screens::setListening(scroll_.get(), rows_, false);
}

void Equipos::addListeners() {
    screens::setListening(scroll_.get(), rows_, true);
}

void Equipos::abrirPlantilla(const std::string& equipo) {
    app::openOverlay(context_.platform.scenes(), context_.shell);
    const feed::FeedLists::Partidos lists = context_.feed.retornarPartidos();
    detail_.crearDetalles(equipo, teamFixtures(equipo, lists.partido),
                          app::sceneName(app::SceneId::Teams));
}

} // namespace velmora::squads
