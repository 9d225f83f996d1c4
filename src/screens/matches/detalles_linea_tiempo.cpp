/*
 * Stacks the events in a column of minute circles on the centre line, with home details to the
 * left and away details mirrored to the right. The texts are read into a list before anything is
 * drawn, so unreadable events take up no slot and the last circle is known when the connecting
 * lines are placed. One helper then draws each slot, choosing icon and captions by the kind of
 * event.
 */
#include "screens/matches/detalles_bloques.h"
#include "screens/matches/detalles_eventos.h"

namespace velmora::matches {
namespace {

constexpr double kCentro = platform::Canvas::kWidth / 2;
constexpr double kAltoFila = 100;
constexpr double kRadioMinuto = 26;
constexpr double kIcono = 70;
constexpr double kNombre = 100;
constexpr double kAnchoNombre = 200;

using platform::TextAlign;

const char* icono(TipoEvento kind) {
    // There is no default, so a compiler can warn when a new kind is added without a picture; a
    // plain goal leaves the switch and gets the last return.
    switch (kind) {
    case TipoEvento::Autogol:
        return "images/goles_contra.png";
    case TipoEvento::GolPenal:
        return "images/goles_penalty.png";
    case TipoEvento::Roja:
        return "images/red_card.png";
    case TipoEvento::Cambio:
        return "images/flechas_cambio.png";
    case TipoEvento::Gol:
        break;
    }
    return "images/goal.png";
}

void evento(Dibujo& d, platform::Group* g, const EventoLeido& e, double y) {
    // The sign mirrors the slot: the icon stands 70 and the name 100 from the centre, left for
    // home and right for away.
    const int lado = e.local ? -1 : 1;
    auto circulo = d.display().newCircle(g, kCentro, y, kRadioMinuto);
    circulo->setFill(color(style::kBarSlate));
    circulo->setStroke(color(style::kHairline), 2);
    if (!e.minuto.empty()) {
        d.caption(g, e.minuto + "'", kCentro, y,
                {"Helvetica-Bold", 19, 0, TextAlign::Center, color(style::kWhite)});
    }
    d.imagen(g, icono(e.kind), kCentro + lado * kIcono, y);

    const double x = kCentro + lado * kNombre;
    // The name is anchored on the edge facing the centre, so a longer one grows outwards and not
    // over the icon.
    const Anclaje anclaje = e.local ? kDerecha : kIzquierda;
    const TextAlign align = e.local ? TextAlign::Right : TextAlign::Left;
    auto nombre = [&](const std::string& caption, double dy, const char* font, double size,
                      style::Colour colour) {
        d.caption(g, caption, x, y + dy, {font, size, kAnchoNombre, align, color(colour)}, anclaje);
    };
    // Kinds with two captions place them above and below the circle's middle; a plain goal and a
    // red card have one, level with it.
    switch (e.kind) {
    case TipoEvento::Autogol:
        nombre(e.jugador, -12, "Helvetica-Bold", 22, style::kWhite);
        nombre(d.tr("Autogol"), 16, "Helvetica", 18, style::kLightGrey);
        break;
    case TipoEvento::GolPenal:
        nombre(e.jugador, -12, "Helvetica-Bold", 22, style::kWhite);
        nombre("Penalty", 16, "Helvetica", 18, style::kLightGrey);
        break;
    case TipoEvento::Cambio:
        nombre(e.jugador, -15, "Helvetica-Bold", 21, style::kWhite);
        nombre(e.segundo, 15, "Helvetica", 21, style::kGreyBlue);
        break;
    case TipoEvento::Gol:
    case TipoEvento::Roja:
        nombre(e.jugador, 0, "Helvetica-Bold", 22, style::kWhite);
        break;
    }
}

} // namespace

double dibujarLineaTiempo(Dibujo& d, platform::Group* g, double top,
                          const std::vector<feed::MatchEvent>& eventos) {
    std::vector<EventoLeido> leidos;
    for (const auto& e : eventos) {
        if (auto leido = leerEvento(e)) {
            leidos.push_back(std::move(*leido));
        }
    }
    // The first centre lies 60 below top, half a row plus 10.
    double y = top + kAltoFila / 2 + 10;
    for (std::size_t k = 0; k < leidos.size(); ++k, y += kAltoFila) {
        // The line runs from this circle's lower edge to the next one's upper edge, for a centre
        // at 60 from 86 to 134; the last circle has nothing to join.
        if (k + 1 < leidos.size()) {
            auto linea = d.display().newLine(
                g, {{kCentro, y + kRadioMinuto}, {kCentro, y + kAltoFila - kRadioMinuto}});
            linea->setColor(color(style::kHairline));
            linea->setWidth(3);
        }
        evento(d, g, leidos[k], y);
    }
    // The loop leaves y one row past the last centre. With top 0 and two events, the centres are
    // 60 and 160, y ends at 260 and 210 is returned. Without events no height is used.
    return leidos.empty() ? top : y - kAltoFila / 2;
}

} // namespace velmora::matches
