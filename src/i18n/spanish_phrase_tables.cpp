// SPDX-License-Identifier: MIT
#include "i18n/phrase_tables.h"

#include <array>

namespace velmora::i18n {
namespace {

// Order counts: the first rule takes "halftime", so the second is left with spellings such as
// "haltime" or "halfftime".
constexpr auto kRulesBeforeLeague = std::to_array<PhrasePair>({
    {"halftime", "mediotiempo"},
    // A pattern: "hal", any number of "f", "time". The hyphenated text has its own row.
    {"half-time", "ET'"},
});

constexpr auto kRulesAfterLeague = std::to_array<PhrasePair>({
    {"Match events", "Eventos del juego"},
});

// Keys match by exact bytes, so "MEXICO" and "Mexico" each need a row. Short words belong here
// rather than among the substring rules: "May" as a substring would turn "Mayo" into "Mayoo".
constexpr auto kWholeTextRows = std::to_array<PhrasePair>({
    {"MATCHES", "PARTIDOS"},
    {"STANDINGS", "POSICIONES"},
    {"TOP SCORERS", "GOLEADORES"},
    {"TEAMS", "EQUIPOS"},
    {"LEAGUE", "LIGA"},
    {"CUP", "COPA"},
    {"Matchday", "Fecha"},
    {"PLAYER", "JUGADOR"},
    {"GOALS", "GOLES"},
    {"Goals scored", "Goles anotados"},
    {"Minutes per goal", "Minutos por gol"},
    {"Assists", "Asistencias"},
    {"Minutes played", "Minutos jugados"},
    {"Shots on target", "Tiros al arco"},
    // Day names keep their accent as a capital: headers upper-case a-z only.
    {"Monday", "Lunes"},
    {"Tuesday", "Martes"},
    {"Wednesday", "MiÉrcoles"},
    {"Thursday", "Jueves"},
    {"Friday", "Viernes"},
    {"Saturday", "SÁbado"},
    {"Sunday", "Domingo"},
    {"January", "Enero"},
    {"February", "Febrero"},
    {"March", "Marzo"},
    {"April", "Abril"},
    {"May", "Mayo"},
    {"June", "Junio"},
    {"July", "Julio"},
    {"August", "Agosto"},
    {"September", "Septiembre"},
    {"October", "Octubre"},
    {"November", "Noviembre"},
    {"December", "Diciembre"},
    {"Postponed", "Pospuesto"},
    {"UNITED STATES", "ESTADOS UNIDOS"},
    {"MEXICO", "MÉXICO"},
    {"PANAMA", "PANAMÁ"},
    {"TRINIDAD AND TOBAGO", "TRINIDAD Y TOBAGO"},
    {"United States", "Estados Unidos"},
    {"Mexico", "México"},
    {"Panama", "Panamá"},
    {"Trinidad and Tobago", "Trinidad y Tobago"},
    {"There is not scorers in the cup.", "No hay goleadores en la copa."},
    {"HT'", "ET'"},
    {"half-time", "ET'"},
});

} // namespace

std::span<const PhrasePair> spanishSubstringRulesBeforeLeague() {
    return kRulesBeforeLeague;
}
std::span<const PhrasePair> spanishSubstringRulesAfterLeague() {
    return kRulesAfterLeague;
}
std::span<const PhrasePair> spanishWholeTextRows() {
    return kWholeTextRows;
}

} // namespace velmora::i18n
