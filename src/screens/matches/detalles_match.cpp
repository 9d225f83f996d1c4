#include "screens/matches/detalles.h"
#include "screens/matches/detalles_bloques.h"
#include "screens/matches/detalles_eventos.h"

// The match view (`crearMatch`): the blocks of the match view in their order, as the state of
// the match allows.
namespace velmora::matches {
namespace {

// Room under the last line so it can be scrolled clear of the banner.
constexpr double kEspacioFinal = 160;
constexpr double kAltoBandaEventos = 56;

std::optional<std::string> avisoSinEventos(const feed::Partido& partido) {
    if (partidoEnJuego(partido.estado)) {
        return "El partido está en juego.";
    }
    // Only a goalless match ended "0 - 0"; any other finished score gets no notice.
    if (partido.resul_local == 0 && partido.resul_visit == 0) {
        return "El juego terminó 0 - 0.";
    }
    return std::nullopt;
}

} // namespace

void Detalles::crearMatch() {
    Dibujo& d = dibujo();
    platform::ScrollViewOptions options;
    options.top = bottomTabs_;
    options.height = d.bottomRight().y() - bottomTabs_;
    options.bounce = false;
    options.bottomPadding = kEspacioFinal;
    scrollviewDetalles_ =
        platform::ScrollView::create(context_.app.platform().widgets(), &frame_.group(), options);
    scrollviewDetalles_->group().setName("scrollview_detalles");
    platform::Group* g = &scrollviewDetalles_->content();
    const feed::Partido& p = *partido_;

    double y = 0;
    if (partidoJugado(p.estado)) {
        if (p.penalties) {
            y = dibujarPenales(d, g, y, *p.penalties);
        }
        y = dibujarPosesion(d, g, y, p.posesion);
        if (!p.eventos) {
            if (const auto aviso = avisoSinEventos(p)) {
                y = dibujarAviso(d, g, y, d.tr(*aviso));
            }
        } else {
            y = dibujarLineaTiempo(d, g, y, *p.eventos);
        }
    } else {
        y = dibujarAviso(d, g, kAltoBandaEventos,
                         d.tr(p.estado == "POSTPONED" ? "El partido ha sido pospuesto."
                                                      : "El partido no ha empezado."));
    }
    dibujarInformacion(d, g, y, p, estadio_, context_.app.traductor().language());
}

} // namespace velmora::matches
