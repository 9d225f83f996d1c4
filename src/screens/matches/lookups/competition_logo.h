// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace velmora::matches {

// The logo key of a competition or stage text (`getCompetencia`): one of "concacaf", "europa",
// "inglaterra", "mexico", "argentina", "espana", "colombia", "mundial", "conmebol", "generico".
std::string_view getCompetencia(std::string_view stage);

// "images/leagues/" + the logo key + ".png".
std::string competitionLogoPath(std::string_view stage);

} // namespace velmora::matches
