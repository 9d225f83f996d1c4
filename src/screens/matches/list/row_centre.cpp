/*
 * Chooses the caption and style for the middle of a match row from the match's state, score and
 * kick-off time, and tells which states count as in play.
 */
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
    // A score with one side missing is no score to show either.
    if (!partido.resul_local || !partido.resul_visit || partido.estado == "TIMED") {
        // Keeps the first five characters, so "18:30:00" shows as "18:30"; a shorter text is shown
        // whole.
        return {std::string(partido.hora.substr(0, 5)), CentreStyle::KickOff};
    }
    if (partido.estado == "POSTPONED") {
        return {traducir("Postponed"), CentreStyle::Postponed};
    }
    return {std::to_string(*partido.resul_local) + " - " + std::to_string(*partido.resul_visit),
            CentreStyle::Score};
}

} // namespace velmora::matches
