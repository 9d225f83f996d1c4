/*
 * Draws the text blocks that close the match view: a centred notice and the labelled information
 * lines. Each takes the height to start from and returns the height at which the next block may
 * begin.
 */
#include "screens/matches/detalles_bloques.h"

namespace velmora::matches {
namespace {

constexpr double kPrimeraLinea = 35;
constexpr double kPasoLinea = 40;

using platform::TextAlign;

} // namespace

double dibujarAviso(Dibujo& d, platform::Group* g, double top, const std::string& aviso) {
    auto node =
        d.caption(g, aviso, platform::Canvas::kWidth / 2, top + 40,
                {"Helvetica", 24, 500, TextAlign::Center, color(style::kHeaderLight)}, kArriba);
    // The height is read from the finished node because it depends on the text; 40 is the gap
    // above and 20 the gap below.
    return top + 40 + node->height() + 20;
}

double dibujarInformacion(Dibujo& d, platform::Group* g, double top, const feed::Partido& p,
                          const std::string& estadio, const std::string& language) {
    double y =
        d.banda(g, top + 20, d.tr("Información"), "images/icono_informacion.png") + kPrimeraLinea;
    const platform::TextStyle estilo{"Helvetica", 21, 0, TextAlign::Left, color(style::kWhite)};
    // y is captured by reference and moves down 40 per line, so leaving out the channel leaves no
    // gap.
    auto linea = [&](const std::string& etiqueta, const std::string& valor) {
        d.caption(g, d.tr(etiqueta) + ": " + valor, d.topLeft().x() + 30, y, estilo, kIzquierda);
        y += kPasoLinea;
    };
    // The channel line is for Spanish readers only.
    if (p.tv && !p.tv->empty() && language == "es") {
        linea("Canal de TV", *p.tv);
    }
    linea("Fecha", p.fecha);
    // The seconds are replaced by zeros: "20:45:30" is shown as "20:45:00".
    linea("Hora", p.estado == "TBD" ? "Por definir" : p.hora.substr(0, 6) + "00");
    linea("Estadio", d.tr(estadio));
    return y;
}

} // namespace velmora::matches
