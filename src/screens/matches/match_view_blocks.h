#pragma once

#include "feed/records.h"
#include "screens/matches/painter.h"

#include <optional>
#include <string>
#include <vector>

// The blocks of the match view, top to bottom. Each draws into the view's content from `top`
// and returns the bottom edge of what it drew.
namespace velmora::matches {

// The shoot-out rows, then the band with "Match events".
double drawShootOut(Painter& d, platform::Group* g, double top, const feed::Penalties& penalties);

// The two percentages and the two-colour bar; without readable data "-" for both figures and
// one grey bar, since any figure shown would be made up.
double drawPossession(Painter& d, platform::Group* g, double top,
                      const std::optional<std::string_view>& posesion);

// One slot per readable event in array order, home left and away right of the centre line.
double drawTimeline(Painter& d, platform::Group* g, double top, const feed::EventList& eventos);

// A translated notice, centred.
double drawNotice(Painter& d, platform::Group* g, double top, const std::string& notice);

// The information band and its lines: channel (Spanish only), date, time, stadium.
double drawInformation(Painter& d, platform::Group* g, double top, const feed::Partido& partido,
                       const std::string& estadio, const std::string& language);

} // namespace velmora::matches
