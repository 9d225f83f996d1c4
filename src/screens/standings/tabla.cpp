// SPDX-License-Identifier: MIT
#include "screens/standings/tabla.h"

#include "app/scene_id.h"
#include "platform/log/console_log.h"
#include "screens/matches/list_parts.h"
#include "screens/standings/competition.h"
#include "screens/standings/painter.h"
#include "screens/standings/scrollable_row.h"
#include "screens/standings/tab_lists.h"
#include "shell/accessible_as.h"

namespace velmora::standings {
namespace {

constexpr double kLogoScale = 0.36;
// The logos sit this far inside the row's visible left end.
constexpr double kLogoMargin = 10;
constexpr const char* kRowImage = "images/fondo_partido.png";

} // namespace

Tabla::Tabla(screens::ScreenContext& ctx, StandingsScreens& standingsScreens)
    : ListScene(ctx, app::sceneName(app::SceneId::Standings)), ctx_(ctx),
      standingsScreens_(standingsScreens) {}

void Tabla::create(platform::Group& view) {
    const Painter d = Painter::forScreen(ctx_);
    const double tabsBottom = ctx_.shell.tabs.getHeight();
    const std::string bar = "images/fondo_header.png";
    const double barHeight = d.imageHeight(bar, 50);
    const double barCentre = tabsBottom + barHeight / 2;
    d.imagen(&view, bar, platform::Canvas::kWidth / 2, barCentre);
    d.caption(&view, d.traducir("Elige un torneo para ver la tabla de posiciones:"),
              platform::Canvas::kWidth / 2, barCentre,
              {kFont, 22, 0, platform::TextAlign::Left, color(style::kAccentBlue)});

    scrollView_ = verticalList(d, view, tabsBottom + barHeight, true);
    const double step = d.imageHeight(kRowImage, 60);
    for (std::size_t i = 0; i < competiciones.size(); ++i) {
        const Competition& competition = competiciones[i];
        const double centre = (i + 0.5) * step;
        rows_.push_back(createScrollableRow(
            ctx_.platform.widgets(), scrollView_,
            {std::to_string(i + 1), kRowImage, "images/fondo_partido_over.png", centre,
             [this](const std::string& id) { abrirDetalleTabla(id); }}));
        platform::Group& row = screens::rowGroup(*rows_.back());
        row.setAccessible(shell::accessibleAs(platform::AccessibleRole::ListItem,
                                              std::string(competition.nombre)));
        const std::string logo = "images/leagues/" + std::string(competition.pais) + ".png";
        double logoCentre = d.topLeft.x() + kLogoMargin;
        if (auto imagen = d.imagen(&row, logo, 0, centre)) {
            imagen->setScale(kLogoScale, kLogoScale);
            logoCentre += imagen->width() * kLogoScale / 2;
            imagen->setX(logoCentre);
        }
        d.caption(&row, std::string(competition.nombre), logoCentre + 35, centre,
                  {kFont, 23, 0, platform::TextAlign::Left, color(style::kWhite)}, 0);
    }
    d.transparentBlock(&scrollView_->content(), 200, kListFooterHeight);
}

void Tabla::listen(bool on) {
    // Before `create` there is no list and no rows, and the call does nothing.
    if (scrollView_) {
        scrollView_->setLocked(!on);
    }
    for (auto& button : rows_) {
        button->setEnabled(on);
    }
}

void Tabla::abrirDetalleTabla(const std::string& id) {
    const Competition& competition = competiciones.at(std::stoul(id) - 1);
    StandingsScreen* table = standingsScreens_.byName(competition.modulo);
    if (!table) {
        platform::logLine("No standings screen " + std::string(competition.modulo));
        return;
    }
    app::openOverlay(ctx_.platform.scenes(), ctx_.shell);
    if (competition.modulo == kLeagueScreen) {
        table->crearTabla(std::string(competition.nombre));
    } else {
        table->crearTabla(std::string(competition.nombre),
                          std::string(competition.imagen.value_or("")));
    }
}

} // namespace velmora::standings
