// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace velmora::matches {

// The stadium of a home team (`getEstadio`), for matches whose record names none. The key is
// the team name as match records store it (upper-cased in the ASCII range only, so "AMéRICA"
// keeps its small é); anything else yields "Sin información".
std::string_view getEstadio(std::string_view team);

inline constexpr std::string_view kUnknownStadium = "Sin información";

} // namespace velmora::matches
