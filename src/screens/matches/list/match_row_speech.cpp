// SPDX-License-Identifier: MIT
#include "screens/matches/list/match_row_speech.h"

#include "i18n/fill_in.h"
#include "screens/matches/list/row_centre.h"
#include "screens/spoken_name.h"
#include "text/display_names.h"

namespace velmora::matches {
namespace {

void addPart(std::string& spoken, std::string_view part) {
    if (part.empty()) {
        return;
    }
    if (!spoken.empty()) {
        spoken += ", ";
    }
    spoken += part;
}

} // namespace

MatchRowSpeech::MatchRowSpeech(const feed::Partido& partido,
                               const std::function<std::string(std::string_view)>& traducir,
                               bool followed) {
    // The names as the row draws them, less the capitals.
    const auto team = [&traducir](std::string_view name) {
        return screens::spokenName(traducir(text::replaceCharsA(name)));
    };
    const std::string home = team(partido.eq_local);
    const std::string away = team(partido.eq_visitante);
    const RowCentre centre = rowCentre(partido, traducir);
    switch (centre.textStyle) {
    case CentreStyle::ToBeDefined:
        teams_ = i18n::fillIn(traducir("# contra #"), {home, away});
        addPart(teams_, traducir("horario a definir"));
        break;
    case CentreStyle::Postponed:
        teams_ = i18n::fillIn(traducir("# contra #"), {home, away});
        addPart(teams_, traducir("pospuesto"));
        break;
    case CentreStyle::KickOff:
        teams_ = i18n::fillIn(traducir("# contra #"), {home, away});
        addPart(teams_, centre.caption);
        break;
    case CentreStyle::Score:
        teams_ = home + " " + std::to_string(*partido.resul_local) + ", " + away + " " +
                 std::to_string(*partido.resul_visit);
        if (partido.estado == "FINISHED") {
            addPart(teams_, traducir("finalizado"));
        } else if (isInPlay(partido.estado) && partido.mensaje && partido.estado != "LIVE") {
            // The row shows the message in place of the clock.
            addPart(teams_, traducir("en juego"));
        }
        break;
    }
    if (partido.mensaje && partido.estado != "LIVE") {
        addPart(notes_, traducir(*partido.mensaje));
    }
    if (partido.siguiente_ronda) {
        addPart(notes_, i18n::fillIn(traducir("# pasa a la siguiente ronda"),
                                     {*partido.siguiente_ronda == 1 ? home : away}));
    }
    if (followed) {
        addPart(notes_, traducir("equipo seguido"));
    }
}

std::string MatchRowSpeech::name(std::string_view clock) const {
    std::string spoken = teams_;
    addPart(spoken, clock);
    addPart(spoken, notes_);
    return spoken;
}

} // namespace velmora::matches
