/*
 * Draws one team's line-up from the back to the front. The text is parsed first, then each line of
 * shirts is placed below a name already drawn, so the y returned by `jugador` carries the layout
 * from line to line. `formacion_posiciones` supplies the places; the code here turns them into
 * pictures and captions.
 */
#include "screens/matches/formacion_equipo.h"

#include "text/image_names.h"
#include "screens/matches/formacion_posiciones.h"
#include "screens/matches/lookups/escudo.h"

namespace velmora::matches {
namespace {

constexpr double kCentro = platform::Canvas::kWidth / 2;
// A fixed y within the group, not added to `campo.top`.
constexpr double kPortero = 145;
constexpr double kEscalaCamiseta = 0.7;
constexpr double kBordeFormacion = 112;
constexpr double kAltoCamiseta = 100;
constexpr const char* kSinCamiseta = "images/shirts/noLineup.png";

using platform::TextAlign;

// A shirt with the player's name under it; returns the centre of the name.
double jugador(Dibujo& d, platform::Group* g, const std::string& camiseta,
               const std::string& nombre, double x, double y) {
    // `kSinCamiseta` is passed as the substitute picture; if there is still no node, the name is
    // placed as for a shirt 100 high.
    auto shirt = d.imagen(g, camiseta, x, y, {}, kSinCamiseta);
    double alto = kAltoCamiseta;
    if (shirt) {
        shirt->setScale(kEscalaCamiseta, kEscalaCamiseta);
        alto = shirt->height();
    }
    // The name hangs under the picture's natural height, not its drawn one.
    const double centroNombre = y + alto / 2 + 5;
    d.caption(g, nombre, x, centroNombre,
            {"Helvetica", 21, 170, TextAlign::Center, color(style::kWhite)});
    return centroNombre;
}

} // namespace

void avisoSinFormacion(Dibujo& d, platform::Group* grupo, double y) {
    d.caption(grupo, d.tr("Las formaciones de los equipos aún no estan disponibles"), kCentro, y,
            {"Helvetica", 25, 450, TextAlign::Center, color(style::kWhite)});
}

bool dibujarFormacion(Dibujo& d, platform::Group* g, const std::optional<std::string>& caption,
                      const std::string& equipo, bool local, const Campo& campo) {
    const auto alineacion = caption ? leerAlineacion(*caption) : std::nullopt;
    // An absent text and one with too few parts both end here, before anything is drawn.
    if (!alineacion) {
        avisoSinFormacion(d, g, campo.top + 330);
        return false;
    }
    d.caption(g, textoFormacion(*alineacion), kBordeFormacion, campo.top + 30,
            {"Helvetica", 24, 0, TextAlign::Left, color(style::kLightBlue)}, kIzquierda);

    const double nombrePortero =
        jugador(d, g, "images/shirts/Fportero.png", alineacion->portero, kCentro, kPortero);
    // Outfield shirts always come from the shirts folder, whatever the crest folder is.
    const std::string camiseta =
        picturePath("shirts/F", text::replaceCharsImage1(equipo), kSinCamiseta,
                    [&d](const std::string& file) { return d.cargable(file); });

    const auto tipos = lineasDe(*alineacion);
    // Holds the name centre of the last player drawn in each line. `lineaReferencia` points only
    // to earlier lines, so the entry read is already filled.
    std::vector<double> ultimoNombre(tipos.size(), 0);
    for (std::size_t l = 0; l < tipos.size(); ++l) {
        const int ref = lineaReferencia(*alineacion, l);
        const double referencia =
            ref < 0 ? nombrePortero : ultimoNombre[static_cast<std::size_t>(ref)];
        const auto& nombres = alineacion->lineas[l];
        const int n = static_cast<int>(nombres.size());
        // An empty line still takes its room, so the lines after it keep their places.
        ultimoNombre[l] =
            referencia + desplazamientoY(*alineacion, l, 1, local) + kAltoCamiseta / 2 + 5;
        for (int i = 1; i <= n; ++i) {
            // With shirts 100 high, a home 4-4-2 runs like this: goalkeeper's name at 200, outer
            // defenders at 270 with names at 325, outer midfielders at 430 with names at 485,
            // forwards at 570.
            ultimoNombre[l] = jugador(d, g, camiseta, nombres[static_cast<std::size_t>(i - 1)],
                                      centroX(tipos[l], n, i, campo.ancho),
                                      referencia + desplazamientoY(*alineacion, l, i, local));
        }
    }
    return true;
}

} // namespace velmora::matches
