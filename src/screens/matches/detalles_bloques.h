#pragma once

#include "feed/records.h"
#include "screens/matches/detalles_dibujo.h"

#include <optional>
#include <string>
#include <vector>

// The blocks of the match view, top to bottom. Each draws into the view's content from `top`
// and returns the bottom edge of what it drew.
namespace velmora::matches {

// The shoot-out rows, then the band with "Match events".
double dibujarPenales(Dibujo& d, platform::Group* g, double top, const feed::Penalties& penalties);

// The two percentages and the two-colour bar; without readable data "-" for both figures and
// one grey bar, since any figure shown would be made up.
double dibujarPosesion(Dibujo& d, platform::Group* g, double top,
                       const std::optional<std::string>& posesion);

// One slot per readable event in array order, home left and away right of the centre line.
double dibujarLineaTiempo(Dibujo& d, platform::Group* g, double top,
                          const std::vector<feed::MatchEvent>& eventos);

// A translated notice, centred.
double dibujarAviso(Dibujo& d, platform::Group* g, double top, const std::string& aviso);

// The information band and its lines: channel (Spanish only), date, time, stadium.
double dibujarInformacion(Dibujo& d, platform::Group* g, double top, const feed::Partido& partido,
                          const std::string& estadio, const std::string& language);

} // namespace velmora::matches
