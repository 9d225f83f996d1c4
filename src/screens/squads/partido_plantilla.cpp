// SPDX-License-Identifier: MIT
#include "screens/squads/partido_plantilla.h"

#include "text/ascii_case.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace velmora::squads {

std::pmr::vector<feed::PlantillaEquipo> sortTeams(std::pmr::vector<feed::PlantillaEquipo> equipos) {
    std::stable_sort(equipos.begin(), equipos.end(),
                     [](const feed::PlantillaEquipo& a, const feed::PlantillaEquipo& b) {
                         const bool aFirst = a.equipo == kNationalTeam;
                         const bool bFirst = b.equipo == kNationalTeam;
                         // Two records that both carry the national team's name fall through to
                         // the plain comparison, which keeps the ordering consistent; equal names
                         // stay in feed order.
                         if (aFirst != bFirst) {
                             return aFirst;
                         }
                         // std::string compares its bytes as unsigned: UTF-8 sorts after ASCII.
                         return a.equipo < b.equipo;
                     });
    return equipos;
}

PartidoPlantilla squadMatchOf(const feed::Partido& partido, std::size_t index) {
    PartidoPlantilla game;
    game.equipo_local = partido.eq_local;
    game.equipo_visitante = partido.eq_visitante;
    game.fecha = partido.fecha;
    game.fecha_detalles = partido.fecha_detalles;
    game.fase = partido.fase;
    if (partido.resul_local && partido.resul_visit) {
        game.resultado =
            std::to_string(*partido.resul_local) + " - " + std::to_string(*partido.resul_visit);
    }
    game.estado = partido.estado;
    game.hora = partido.hora.substr(0, 5);
    game.matchIndex = index + 1;
    game.kickoffUtc = partido.kickoffUtc;
    return game;
}

std::string_view competitionOf(std::string_view fase) {
    // "Liga | Jornada 3" gives "Liga". Without a separator find returns npos and the whole text is
    // the competition.
    return fase.substr(0, fase.find(" | "));
}

SquadMatches teamFixtures(const std::string& equipo,
                          const std::pmr::vector<feed::Partido>& matches) {
    // Every match of the season is looked at, so the team names are compared where they lie.
    const std::string wanted = text::toLowerAscii(equipo);
    const auto isWanted = [&wanted](std::string_view team) {
        return std::ranges::equal(team, wanted,
                                  [](char a, char b) { return text::lowerAscii(a) == b; });
    };
    std::vector<PartidoPlantilla> games;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const feed::Partido& partido = matches[i];
        // One test covers both sides, so a match is listed once even if both names fit.
        if (isWanted(partido.eq_local) || isWanted(partido.eq_visitante)) {
            games.push_back(squadMatchOf(partido, i));
        }
    }
    if (equipo == kNationalTeam) {
        return games;
    }
    // Each game goes to its competition's group, the groups in the order of their names and
    // each in match-list order.
    std::map<std::string, std::vector<PartidoPlantilla>> byCompetition;
    for (PartidoPlantilla& game : games) {
        // Copied into a string before the move, because the view points into the very game that is
        // moved on the next line.
        const std::string competition(competitionOf(game.fase));
        byCompetition[competition].push_back(std::move(game));
    }
    std::vector<GrupoCompetencia> groups;
    groups.reserve(byCompetition.size());
    for (auto& [competition, grouped] : byCompetition) {
        groups.push_back({competition, std::move(grouped)});
    }
    // A club without matches returns an empty list of groups, not an empty list of games; addPages
    // relies on that to add its notice page.
    return groups;
}

} // namespace velmora::squads
