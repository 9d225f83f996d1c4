/*
 * Draws the scorers' table: a header bar fixed in the tab and, below it, a scrolling list with a
 * button, crest, name, team and goal count for each scorer. The list and buttons go back to the
 * caller, which locks them while a scorer's card is open.
 */
#include "text/first_to_upper.h"
#include "screens/standings/contenido_tabla.h"
#include "screens/standings/fila_desplazable.h"

namespace velmora::standings {
namespace {

constexpr const char* kFila = "images/fondo_partido_xs.png";
constexpr const char* kFilaPulsada = "images/fondo_partido_xs_over.png";
constexpr double kEscudo = 40;

} // namespace

FilasTabla tablaGoleadores(const Painter& d, platform::Group& tab,
                           const std::vector<feed::Goleador>& goleadores, double arriba,
                           AlSoltarFila alSoltar) {
    const std::string bar = "images/fondo_header.png";
    const double altoBarra = d.altoImagen(bar, 50);
    const double y = arriba + altoBarra / 2;
    d.imagen(&tab, bar, platform::Canvas::kWidth / 2, y);
    auto jugador = d.caption(&tab, d.traducir("JUGADOR"), Painter::columnaBase() + 60, y,
                           {kFuente, 20, 0, platform::TextAlign::Left, color(style::kGreyBlue)}, 0);
    // Depends on the measured width of the player heading, so that heading has to be drawn first.
    // On a canvas 600 wide with a heading of 80, the goals centre is 300 + 200 - 40 = 460, shared
    // by the heading and the figures.
    const double columnaGoles =
        platform::Canvas::kWidth / 2 + platform::Canvas::kWidth / 3 - jugador->width() / 2;
    d.caption(&tab, d.traducir("GOLES"), columnaGoles, y,
            {kFuenteNegrita, 20, 0, platform::TextAlign::Left, color(style::kHeaderLighter)});

    FilasTabla out;
    out.list = listaVertical(d, tab, arriba + altoBarra, false);
    // A first record without a player name counts as no scorers at all. The header bar is already
    // drawn, so it stays above the notice.
    if (goleadores.empty() || goleadores.front().jugador.empty()) {
        avisoLista(d, *out.list, d.traducir(kAvisoSinGoleadores));
        return out;
    }
    platform::Group* g = &out.list->content();
    const double altoFila = d.altoImagen(kFila, 60);
    const double crest = Painter::columnaBase() + 10;
    const double caption = crest + 55;
    for (std::size_t i = 0; i < goleadores.size(); ++i) {
        const feed::Goleador& goleador = goleadores[i];
        // Counted from 1, this text is both the number shown and the row's id, which the release
        // handler parses back into a number.
        const std::string posicion = std::to_string(i + 1);
        // The first row's top edge sits one unit above the top of the list.
        const double centro = -1 + (i + 0.5) * altoFila;
        out.rows.push_back(crearFilaDesplazable(
            d.platform.widgets(), out.list, {posicion, kFila, kFilaPulsada, centro, alSoltar}));
        d.crest(g, goleador.equipo, crest, centro, kEscudo);
        // The two text lines share the row around its centre: in a row 60 high the name sits 11
        // above it and the team 13 below.
        d.caption(g, posicion + ". " + goleador.jugador, caption, centro - altoFila / 4 + 4,
                {kFuente, 24, 350, platform::TextAlign::Left, color(style::kWhite)}, 0);
        d.caption(g, text::firstToUpperLeadingLetter(goleador.equipo), caption,
                centro + altoFila / 4 - 2,
                {kFuente, 21, 0, platform::TextAlign::Left, color(style::kGreyBlue)}, 0);
        d.caption(g, std::to_string(goleador.cantidad_goles), columnaGoles, centro,
                {kFuenteNegrita, 25, 250, platform::TextAlign::Center, color(style::kWhite)});
    }
    d.bloqueTransparente(g, goleadores.size() * altoFila + 50, 100);
    return out;
}

} // namespace velmora::standings
