/*
 * Chooses what stands in the middle of a match's row, a caption and the style it is drawn in, by
 * the first test that fits, so the order of the tests is part of the rule.
 */
#include "screens/matches/list/centre_text.h"

namespace velmora::matches {

bool enJuego(std::string_view estado) {
    return estado == "LIVE" || estado == "EXTRATIME" || estado == "PENALTIES";
}

TextoCentral textoCentral(const feed::Partido& partido,
                          const std::function<std::string(std::string_view)>& traducir) {
    if (partido.estado == "TBD") {
        return {traducir("Horario a definir"), EstiloCentro::PorDefinir};
    }
    // A score with one side missing is no score to show either.
    if (!partido.resul_local || !partido.resul_visit || partido.estado == "TIMED") {
        // An hour of "20:45:00" gives "20:45"; one with fewer than five characters comes out
        // whole.
        return {partido.hora.substr(0, 5), EstiloCentro::Hora};
    }
    if (partido.estado == "POSTPONED") {
        return {traducir("Postponed"), EstiloCentro::Pospuesto};
    }
    return {std::to_string(*partido.resul_local) + " - " + std::to_string(*partido.resul_visit),
            EstiloCentro::Marcador};
}

} // namespace velmora::matches
