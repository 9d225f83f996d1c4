/*
 * Draws the shoot-out as numbered circles down the centre line, each row pairing the kicks of the
 * same turn from both sides, and closes with the band that heads the events. Both lists are read
 * first because the longer one sets the number of rows.
 */
#include "screens/matches/detalles_bloques.h"
#include "screens/matches/detalles_eventos.h"

#include <algorithm>

namespace velmora::matches {
namespace {

constexpr double kCentro = platform::Canvas::kWidth / 2;
constexpr double kPrimeraFila = 100;
constexpr double kPasoFila = 64;
constexpr double kRadio = 20;
constexpr double kIcono = 60;
constexpr double kNombre = 90;

using platform::TextAlign;

// One side's k-th kick; `lado` is -1 for home (left of the circle), 1 for away.
void tiro(Dibujo& d, platform::Group* g, const Penal& penal, double y, int lado) {
    // Icon and name stand 60 and 90 from the centre on the side given by the sign, and the name is
    // anchored so that it grows outwards.
    d.imagen(g, penal.anotado ? "images/penal_favor.png" : "images/penal_contra.png",
             kCentro + lado * kIcono, y);
    d.caption(
        g, penal.jugador, kCentro + lado * kNombre, y,
        {"Helvetica", 21, 0, lado < 0 ? TextAlign::Right : TextAlign::Left, color(style::kWhite)},
        lado < 0 ? kDerecha : kIzquierda);
}

} // namespace

double dibujarPenales(Dibujo& d, platform::Group* g, double top, const feed::Penalties& penalties) {
    d.caption(g, d.tr("Penalties"), kCentro, top + 40,
            {"Helvetica-Bold", 24, 0, TextAlign::Center, color(style::kWhite)});
    const auto local = leerPenales(penalties.home);
    const auto visitante = leerPenales(penalties.away);
    // Five home kicks and four away give five rows, the last with its away half empty; the size
    // tests below keep the shorter list from being read past its end.
    const std::size_t filas = std::max(local.size(), visitante.size());
    double y = top + kPrimeraFila;
    for (std::size_t k = 0; k < filas; ++k, y += kPasoFila) {
        // The line fills the 24 between two circles, 64 less both radii, and is left out after the
        // last row.
        if (k + 1 < filas) {
            auto linea =
                d.display().newLine(g, {{kCentro, y + kRadio}, {kCentro, y + kPasoFila - kRadio}});
            linea->setColor(color(style::kHairline));
            linea->setWidth(3);
        }
        auto circulo = d.display().newCircle(g, kCentro, y, kRadio);
        circulo->setFill(color(style::kAccentBlue));
        d.caption(g, std::to_string(k + 1), kCentro, y,
                {"Helvetica-Bold", 20, 0, TextAlign::Center, color(style::kWhite)});
        if (k < local.size()) {
            tiro(d, g, local[k], y, -1);
        }
        if (k < visitante.size()) {
            tiro(d, g, visitante[k], y, 1);
        }
    }
    // y has gone one row too far, so it is taken back and 50 added below the last centre: with top
    // 0 and five rows it ends at 420 and the band starts at 406. Without kicks the band starts
    // where the first circle would have been centred.
    const double fin = filas > 0 ? y - kPasoFila + 50 : top + kPrimeraFila;
    return d.banda(g, fin, "Match events");
}

} // namespace velmora::matches
