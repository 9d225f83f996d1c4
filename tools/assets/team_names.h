// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora::assets {

// Every image name under which a screen can ask for this team's picture, sorted and without
// repeats. The screens hold a team name in the form its source gave it (upper-cased in match
// records and squads, lower-cased in standings and scorers, or written in capitals by the feed)
// and each runs its own image-name form over it, so one team can be asked for under several
// names ("España" as "espana" and, written "ESPAÑA", as "espaNa").
std::vector<std::string> teamImageNames(std::string_view teamName);

} // namespace velmora::assets
