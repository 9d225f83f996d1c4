#include "screens/squads/partido_plantilla.h"

#include "text/ascii_case.h"
#include "text/split.h"

#include <algorithm>

namespace velmora::squads {

std::pmr::vector<feed::PlantillaEquipo> sortTeams(std::pmr::vector<feed::PlantillaEquipo> equipos) {
    std::stable_sort(equipos.begin(), equipos.end(),
                     [](const feed::PlantillaEquipo& a, const feed::PlantillaEquipo& b) {
                         const bool aFirst = a.equipo == kNationalTeam;
                         const bool bFirst = b.equipo == kNationalTeam;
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
    return game;
}

std::string competitionOf(const std::string& fase) {
    return text::split(fase, " | ").front();
}

SquadMatches teamFixtures(const std::string& equipo,
                          const std::pmr::vector<feed::Partido>& matches) {
    const std::string wanted = text::toLowerAscii(equipo);
    std::vector<PartidoPlantilla> games;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const feed::Partido& partido = matches[i];
        if (text::toLowerAscii(partido.eq_local) == wanted ||
            text::toLowerAscii(partido.eq_visitante) == wanted) {
            games.push_back(squadMatchOf(partido, i));
        }
    }
    if (equipo == kNationalTeam) {
        return games;
    }
    std::vector<GrupoCompetencia> groups;
    for (const PartidoPlantilla& game : games) {
        const std::string competition = competitionOf(game.fase);
        if (std::none_of(groups.begin(), groups.end(), [&](const GrupoCompetencia& group) {
                return group.competition == competition;
            })) {
            groups.push_back({competition, {}});
        }
    }
    std::sort(groups.begin(), groups.end(),
              [](const auto& a, const auto& b) { return a.competition < b.competition; });
    for (GrupoCompetencia& group : groups) {
        for (const PartidoPlantilla& game : games) {
            if (competitionOf(game.fase) == group.competition) {
                group.games.push_back(game);
            }
        }
    }
    return groups;
}

} // namespace velmora::squads
