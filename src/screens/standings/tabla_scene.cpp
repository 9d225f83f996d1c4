/*
 * Builds the competition picker and opens the chosen standings screen. Each row's id is its place
 * in competiciones counted from 1; on release that id leads back to the competition, whose module
 * name finds the screen to open. The overlay is opened before the screen is built, and the screen
 * closes it again when it has gone.
 */
#include "screens/standings/tabla_scene.h"

#include "platform/log/console_log.h"
#include "screens/standings/competiciones.h"
#include "screens/standings/contenido_tabla.h"
#include "screens/standings/dibujo_tabla.h"
#include "screens/standings/fila_desplazable.h"

namespace velmora::standings {
namespace {

constexpr double kEscalaLogo = 0.36;
// The logos sit this far inside the row's visible left end.
constexpr double kMargenLogo = 10;
constexpr const char* kFila = "images/fondo_partido.png";

} // namespace

Tabla::Tabla(screens::ScreenContext& ctx, ModulosTabla& tablas)
    : ListScene(ctx, std::string(kEscenaTabla)), ctx_(ctx), tablas_(tablas) {}

void Tabla::create(platform::Group& view) {
    app::App& app = ctx_.app;
    const Painter d = Painter::de(app);
    // Content starts below the shell's tabs, so their height is the top edge of the heading bar.
    const double borde = app.shell().tabs.getHeight();
    const std::string bar = "images/fondo_header.png";
    const double altoBarra = d.altoImagen(bar, 50);
    const double centroBarra = borde + altoBarra / 2;
    d.imagen(&view, bar, platform::Canvas::kWidth / 2, centroBarra);
    d.caption(&view, d.traducir("Elige un torneo para ver la tabla de posiciones:"),
            platform::Canvas::kWidth / 2, centroBarra,
            {kFuente, 22, 0, platform::TextAlign::Left, color(style::kAccentBlue)});

    scrollView_ = listaVertical(d, view, borde + altoBarra, true);
    const double paso = d.altoImagen(kFila, 60);
    for (std::size_t i = 0; i < competiciones.size(); ++i) {
        const Competicion& competition = competiciones[i];
        const double centro = (i + 0.5) * paso;
        botones_.push_back(crearFilaDesplazable(
            app.platform().widgets(), scrollView_,
            {std::to_string(i + 1), kFila, "images/fondo_partido_over.png", centro,
             [this](const std::string& id) { abrirDetalleTabla(id); }}));
        const std::string logo = "images/leagues/" + std::string(competition.pais) + ".png";
        // If the logo cannot be drawn, this stays at the margin and the name starts 45 from the
        // visible left edge.
        double centroLogo = d.topLeft.x() + kMargenLogo;
        // The logo is first drawn at x 0 because its place depends on its width. That width is
        // unscaled, so it is multiplied by the scale: a logo 100 wide shows as 36, is centred 28
        // from the edge and puts the name at 63.
        if (auto imagen = d.imagen(&scrollView_->content(), logo, 0, centro)) {
            imagen->setScale(kEscalaLogo, kEscalaLogo);
            centroLogo += imagen->width() * kEscalaLogo / 2;
            imagen->setX(centroLogo);
        }
        d.caption(&scrollView_->content(), std::string(competition.nombre), centroLogo + 35, centro,
                {kFuente, 23, 0, platform::TextAlign::Left, color(style::kWhite)}, 0);
    }
    d.bloqueTransparente(&scrollView_->content(), 200, kAltoPieLista);
}

void Tabla::listen(bool on) {
    // The list is null until create has run, and there are no buttons then either.
    if (scrollView_) {
        scrollView_->setLocked(!on);
    }
    for (auto& button : botones_) {
        button->setEnabled(on);
    }
}

void Tabla::abrirDetalleTabla(const std::string& id) {
    // The id "1" gives index 0; at() throws if the id lies beyond the list.
    const Competicion& competition = competiciones.at(std::stoul(id) - 1);
    TablaPosiciones* tabla = tablas_.porNombre(competition.modulo);
    // This has to return before the overlay opens, or the picker would be covered with no screen
    // to close it.
    if (!tabla) {
        platform::logLine("No standings screen " + std::string(competition.modulo));
        return;
    }
    app::App& app = ctx_.app;
    app::openOverlay(app.platform().scenes(), app.shell());
    // The league passes no picture, so its optional stays unset and no bracket is built.
    if (competition.modulo == kTablaInglaterra) {
        tabla->crearTabla(std::string(competition.nombre));
    } else {
        tabla->crearTabla(std::string(competition.nombre),
                          std::string(competition.imagen.value_or("")));
    }
}

} // namespace velmora::standings
