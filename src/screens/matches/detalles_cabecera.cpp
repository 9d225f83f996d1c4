/*
 * Draws the header in one pass into the frame's group, measuring down from the top visible edge
 * and in from both side edges. The match in partido_ must be set beforehand, since it is read
 * without a check. The lower edge of the background band is returned so that the next block can
 * start there, whatever the marker or the captions did.
 */
#include "text/ascii_case.h"
#include "text/display_names.h"
#include "screens/matches/detalles.h"
#include "screens/matches/detalles_eventos.h"
#include "screens/matches/lookups/escudo.h"

// The fixed header of the match detail: date, stage, both teams, the score and the marker.
namespace velmora::matches {
namespace {

constexpr double kBarraEstado = 30;
constexpr double kAltoBanda = 300;
// The score and both team pictures share this height below the top edge, so moving it shifts the
// names and the marker too.
constexpr double kLineaMarcador = 160;
// The team pictures stand this far in from the visible edges, so that their names fit.
constexpr double kMargenEquipo = 105;
constexpr double kEscalaEquipo = 0.8;

using platform::TextAlign;

// A side without a goal count shows "-" by itself, so 2 and nothing gives "2 - -"; a match not yet
// played never shows figures, even if the record carries them.
std::string marcador(const feed::Partido& partido) {
    if (!partidoJugado(partido.estado)) {
        return "-- : --";
    }
    auto goles = [](const std::optional<int>& g) { return g ? std::to_string(*g) : "-"; };
    return goles(partido.resul_local) + " - " + goles(partido.resul_visit);
}

} // namespace

double Detalles::crearCabecera() {
    constexpr double kCentro = platform::Canvas::kWidth / 2;
    Dibujo& d = dibujo();
    platform::Group* g = &frame_.group();
    const double top = d.topLeft().y();
    const feed::Partido& p = *partido_;

    auto band = d.imagen(g, "images/partido_fondo_resultado.png", kCentro, top, kArriba);
    // imagen gives null when the picture can't be loaded; the fixed 300 then keeps the blocks
    // below in place.
    const double bottom = top + (band ? band->height() : kAltoBanda);
    const double caption = top + kBarraEstado;

    d.caption(g, d.tr(text::toUpperAscii(p.fecha_detalles)), kCentro, caption + 22,
            {"Helvetica-Bold", 21, 0, TextAlign::Center, color(style::kWhite)});
    d.caption(g, d.tr(p.fase), kCentro, caption + 52,
            {"Helvetica", 20, 0, TextAlign::Center, color(style::kLightBlue)});

    const double linea = top + kLineaMarcador;
    d.caption(g, marcador(p), kCentro, linea,
            {"Helvetica-Bold", 50, 0, TextAlign::Center, color(style::kWhite)});
    const ImageLoadable cargable = [&d](const std::string& file) { return d.cargable(file); };
    auto equipo = [&](const std::string& nombre, double x) {
        // Only the scaling depends on the picture, so a team whose picture fails to load still
        // gets its name.
        if (auto picture = d.imagen(
                g, teamPicturePath(nombre, text::ImageNameForm::Form1, cargable), x, linea)) {
            picture->setScale(kEscalaEquipo, kEscalaEquipo);
        }
        d.caption(g, d.tr(text::replaceCharsA(nombre)), x, linea + 50,
                {"Helvetica-Bold", 19, 190, TextAlign::Center, color(style::kWhite)}, kArriba);
    };
    equipo(p.eq_local, d.topLeft().x() + kMargenEquipo);
    equipo(p.eq_visitante, d.bottomRight().x() - kMargenEquipo);

    const double debajo = linea + 66;
    // States that are neither in play nor FINISHED leave this place empty.
    if (partidoEnJuego(p.estado)) {
        d.imagen(g, "images/" + d.tr("live.png"), kCentro, debajo);
    } else if (p.estado == "FINISHED") {
        d.caption(g, "FINAL", kCentro, debajo,
                {"Helvetica", 23, 0, TextAlign::Center, color(style::kLightGrey)});
    }

    frame_.addBackButton("btn_volver", {d.topLeft().x() + 50, caption + 30});
    return bottom;
}

} // namespace velmora::matches
