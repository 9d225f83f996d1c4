// SPDX-License-Identifier: MIT
#include "screens/matches/list/row_centre.h"

namespace velmora::matches {

bool isInPlay(std::string_view estado) {
    return estado == "LIVE" || estado == "EXTRATIME" || estado == "PENALTIES";
}

RowCentre rowCentre(const feed::Partido& partido,
                    const std::function<std::string(std::string_view)>& traducir) {
    if (partido.estado == "TBD") {
        return {traducir("Horario a definir"), CentreStyle::ToBeDefined};
    }
    // Before the kick-off rule: a postponed match without a score would read as a match that
    // still kicks off at its old time.
    if (partido.estado == "POSTPONED") {
        return {traducir("Postponed"), CentreStyle::Postponed};
    }
    // A score with one side missing is no score to show either.
    if (!partido.resul_local || !partido.resul_visit || partido.estado == "TIMED") {
        return {std::string(partido.hora.substr(0, 5)), CentreStyle::KickOff};
    }
    return {std::to_string(*partido.resul_local) + " - " + std::to_string(*partido.resul_visit),
            CentreStyle::Score};
}

} // namespace velmora::matches
