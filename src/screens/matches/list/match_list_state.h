#pragma once

#include <optional>

namespace velmora::matches {

// What the match list keeps from one build to the next for the whole run: `carga_partidos` is
// unset until the load-more button is used, then 1 until the app is restarted.
struct MatchListState {
    std::optional<int> carga_partidos;
};

} // namespace velmora::matches
