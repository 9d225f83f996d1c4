// SPDX-License-Identifier: MIT
#pragma once

#include "feed/json_values.h"
#include "feed/records.h"

#include <simdjson.h>
#include <vector>

// The scorer rows and the squads, one record per element in document order.
namespace velmora::feed {

void buildScorers(simdjson::dom::array scorers, std::pmr::vector<Goleador>& into,
                  SkipCount& skipped);
void buildSquads(simdjson::dom::array squads, std::pmr::vector<PlantillaEquipo>& into,
                 SkipCount& skipped);

// A scorer's club: every " FC" removed, then ASCII lower case.
std::string scorerClubName(std::string_view team);

} // namespace velmora::feed
