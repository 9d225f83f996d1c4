// SPDX-License-Identifier: MIT
#include "screens/matches/lookups/stadiums.h"

#include <algorithm>
#include <array>

namespace velmora::matches {
namespace {

struct StadiumRow {
    std::string_view team;
    std::string_view stadium;
};

// The array takes its length from the rows, so a team can be added without adjusting a count. Team
// names must stay unique, since a second row with the same name would never be reached. Stadiums
// may repeat, as they do for "AMéRICA" and "CRUZ AZUL".
constexpr auto kStadiums = std::to_array<StadiumRow>({
    // English league.
    {"ARSENAL", "Emirates Stadium"},
    {"BOURNEMOUTH", "Vitality Stadium"},
    {"BRIGHTON AND HOVE", "Amex Stadium"},
    {"BURNLEY", "Turf Moor"},
    {"CARDIFF CITY", "Cardiff City Stadium"},
    {"CHELSEA", "Stamford Bridge"},
    {"CRYSTAL PALACE", "Selhurst Park"},
    {"EVERTON", "Goodison Park"},
    {"FULHAM", "Craven Cottage"},
    {"HUDDERSFIELD TOWN", "John Smith's Stadium"},
    {"LEICESTER CITY", "King Power Stadium"},
    {"LIVERPOOL", "Anfield Stadium"},
    {"MANCHESTER CITY", "Etihad Stadium"},
    {"MANCHESTER UNITED", "Old Trafford"},
    {"NEWCASTLE", "St. James Park"},
    {"SOUTHAMPTON", "St. Mary's Stadium"},
    {"TOTTENHAM HOTSPUR", "Spurs Stadium"},
    {"WATFORD", "Vicarage Road"},
    {"WEST HAM UNITED", "London Olympic Stadium"},
    {"WOLVERHAMPTON", "Molineux Stadium"},
    // Mexican first division.
    {"AMéRICA", "Estadio Azteca, Ciudad de Mexico"},
    {"ATLAS", "Estadio Jalisco, Guadalajara"},
    {"CRUZ AZUL", "Estadio Azteca, Ciudad de Mexico"},
    {"CHIVAS DE GUADALAJARA", "Estadio Akron, Zapopan"},
    {"LEóN", "Estadio León, León"},
    {"LOBOS BUAP", "Estadio Universitario BUAP, Puebla"},
    {"MONTERREY", "Estadio BBVA Bancomer, Guadalupe"},
    {"MORELIA", "Estadio Morelos, Morelia"},
    {"NECAXA", "Estadio Victoria, Aguascalientes"},
    {"PACHUCA", "Estadio Hidalgo, Pachuca"},
    {"PUEBLA", "Estadio Cuauhtémoc, Puebla"},
    {"QUERéTARO", "Estadio Corregidora, Querétaro"},
    {"SANTOS LAGUNA", "Estadio Corona, Torreón"},
    {"TIGRES", "Estadio Universitario, San Nicolás de los Garza"},
    {"TIJUANA", "Estadio Caliente, Tijuana"},
    {"TOLUCA", "Estadio Nemesio Díez, Toluca"},
    {"UNAM PUMAS", "Estadio Olímpico Universitario, Ciudad de Mexico"},
    {"VERACRUZ", "Luis 'Pirata' Fuente, Veracruz"},
    // Mexican second division.
    {"ATLANTE", "Estadio Andrés Quintana Roo, Cancún"},
    {"CELAYA", "Estadio Miguel Alemán Valdés, Celaya"},
    {"CIMARRONES", "Estadio Héroe de Nacozari, Hermosillo"},
    {"DORADOS DE SINALOA", "Estadio Banorte, Culiacán"},
    {"FC JUAREZ", "Estadio Olímpico Benito Juárez, Ciudad Juárez"},
    {"LEONES NEGROS", "Estadio Jalisco, Jalisco"},
    {"ALEBRIJES", "Estadio Tecnológico de Oaxaca, Oaxaca"},
    {"POTROS UAEM", "Estadio Alberto 'Chivo' Córdoba, Toluca"},
    {"MINEROS DE ZACATECAS", "Estadio Carlos Vega Villalba, Zacatecas"},
    {"ZACATEPEC", "Estadio Agustín 'Coruco' Díaz, Zacatepec"},
});

} // namespace

std::string_view getEstadio(std::string_view team) {
    // The comparison is byte for byte, with no trimming or case folding: "CHELSEA" finds "Stamford
    // Bridge", but "Chelsea" or "CHELSEA FC" finds nothing. The accented letters here must
    // therefore keep the encoding and case used by the match records.
    const auto row = std::find_if(kStadiums.begin(), kStadiums.end(),
                                  [team](const StadiumRow& row) { return row.team == team; });
    // The end test has to come first, because the end iterator refers to no row and must not be
    // dereferenced.
    return row == kStadiums.end() ? kUnknownStadium : row->stadium;
}

} // namespace velmora::matches
