#pragma once

#include "screens/matches/detalles_dibujo.h"

#include <optional>
#include <string>

namespace velmora::matches {

// Where the pitch lies in the line-up view's content.
struct Campo {
    double top = 0;
    double ancho = 0;
};

// Draws one team's formation into `grupo`: the formation text, the goalkeeper and the outfield
// lines by the position tables, each player in the team's shirt with the name under it. A
// line-up that cannot be drawn gets the notice instead. Returns whether it could be drawn.
bool dibujarFormacion(Dibujo& d, platform::Group* grupo, const std::optional<std::string>& caption,
                      const std::string& equipo, bool local, const Campo& campo);

// The notice shown where a line-up is missing, `y` being its centre.
void avisoSinFormacion(Dibujo& d, platform::Group* grupo, double y);

} // namespace velmora::matches
