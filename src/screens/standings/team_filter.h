// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"
#include "screens/partido_equipo.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora::standings {

// A match record's team name as a standings row holds it: "Ú" back to "ú", then A-Z lower-cased.
std::string standingsName(std::string_view equipo);

// The club's fixtures of one competition, in match-list order: the matches where `club` (as its
// standings row holds it) plays at home or away and whose stage contains `label`. `matches` is
// the match list, whose positions the records keep to open their details.
std::vector<screens::PartidoEquipo> teamFixtures(std::string_view club,
                                                 const std::pmr::vector<feed::Partido>& matches,
                                                 std::string_view label);

} // namespace velmora::standings
