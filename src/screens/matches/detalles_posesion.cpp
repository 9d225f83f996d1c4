/*
 * Draws the possession block of a match: a title with each side's percentage on its row, and below
 * it a bar split between the sides. `leerPosesion` yields both numbers or nothing; without them
 * the figures become "-" and the bar one grey stretch. The returned y lies 20 units under the
 * bar's lower edge.
 */
#include "screens/matches/detalles_bloques.h"
#include "screens/matches/detalles_eventos.h"

#include <algorithm>

namespace velmora::matches {
namespace {

constexpr double kMargenTexto = 30;
constexpr double kMargenBarra = 40;
constexpr double kAltoBarra = 14;
constexpr platform::Color kGrisNeutro{0.45f, 0.48f, 0.51f, 1};

using platform::TextAlign;

// The anchor makes x the left edge and y the vertical centre, so stretches can be laid end to end.
void tramo(Dibujo& d, platform::Group* g, double x, double y, double largo, platform::Color fill) {
    auto rect = d.display().newRect(g, x, y, std::max(0.0, largo), kAltoBarra);
    rect->setAnchor(0, 0.5);
    rect->setFill(fill);
}

} // namespace

double dibujarPosesion(Dibujo& d, platform::Group* g, double top,
                       const std::optional<std::string>& caption) {
    const double titulo = top + 40;
    d.caption(g, d.tr("Posesión"), platform::Canvas::kWidth / 2, titulo,
            {"Helvetica-Bold", 22, 0, TextAlign::Center, color(style::kWhite)});
    const auto posesion = leerPosesion(caption);
    auto cifra = [](int pct) { return std::to_string(pct) + "%"; };
    const platform::TextStyle estilo{"Helvetica-Bold", 24, 0, TextAlign::Left,
                                     color(style::kWhite)};
    const double izquierda = d.topLeft().x();
    const double derecha = d.bottomRight().x();
    d.caption(g, posesion ? cifra(posesion->local) : "-", izquierda + kMargenTexto, titulo, estilo,
            kIzquierda);
    d.caption(g, posesion ? cifra(posesion->visitante) : "-", derecha - kMargenTexto, titulo, estilo,
            kDerecha);

    const double barra = titulo + 45;
    const double ancho = d.visibleWidth();
    const double inicio = izquierda + kMargenBarra;
    if (posesion) {
        // Each side gives up one margin: with 768 visible and a 60/40 split the stretches are
        // 420.8 and 267.2, together 688, which is 768 less both margins.
        const double local = ancho * posesion->local / 100 - kMargenBarra;
        tramo(d, g, inicio, barra, local, color(style::kAccentBlue));
        // A tiny home share gives a negative length; clamped, it cannot pull this start left of
        // the bar.
        tramo(d, g, inicio + std::max(0.0, local), barra,
              ancho * posesion->visitante / 100 - kMargenBarra, color(style::kTabGreen));
    } else {
        tramo(d, g, inicio, barra, ancho - 2 * kMargenBarra, kGrisNeutro);
    }
    return barra + kAltoBarra / 2 + 20;
}

} // namespace velmora::matches
