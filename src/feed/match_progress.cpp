// SPDX-License-Identifier: MIT
#include "feed/match_progress.h"

namespace velmora::feed {

bool inPlay(std::string_view estado) {
    return estado == "LIVE" || estado == "EXTRATIME" || estado == "PENALTIES";
}

MatchProgress progressOf(const Partido& partido) {
    const bool scored = partido.estado == "FINISHED" || inPlay(partido.estado);
    return {.state = partido.estado,
            .home = scored ? partido.resul_local.value_or(-1) : -1,
            .away = scored ? partido.resul_visit.value_or(-1) : -1};
}

bool stateGoesBack(const MatchProgress& earlier, const MatchProgress& later) {
    return earlier.state == "FINISHED" && later.state != "FINISHED";
}

bool scoreGoesBack(const MatchProgress& earlier, const MatchProgress& later) {
    return !inPlay(later.state) && (later.home < earlier.home || later.away < earlier.away);
}

} // namespace velmora::feed
