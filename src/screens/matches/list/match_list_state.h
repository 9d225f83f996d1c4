// SPDX-License-Identifier: MIT
#pragma once

#include "screens/matches/list/fitted_names.h"

#include <optional>

namespace velmora::matches {

// What the match list keeps from one build to the next for the whole run: `carga_partidos` is
// unset until the load-more button is used, then 1 until the app is restarted, and the team
// names as fitted into the rows.
struct MatchListState {
    std::optional<int> carga_partidos;
    FittedNames names;
};

} // namespace velmora::matches
