// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora::squads {

// The national team: its squad row carries this name, and it alone gets a squad page.
inline constexpr std::string_view kNationalTeam = "MéXICO";

// One match of a team as the teams list hands it to the squad detail.
struct PartidoPlantilla {
    std::string equipo_local;
    std::string equipo_visitante;
    std::string fecha; // YYYY-MM-DD
    std::string fecha_detalles;
    std::string fase;
    std::string resultado; // "2 - 1"; empty while the match has no score
    std::string estado;
    std::string hora; // HH:MM
    // The match's 1-based position in the match list, which opens its detail.
    std::size_t matchIndex = 0;
    // What a match in play runs its clock from.
    std::optional<std::int64_t> kickoffUtc = std::nullopt;
};

// One competition a club plays in: the stage text before its first " | ", and its matches.
struct GrupoCompetencia {
    std::string competition;
    std::vector<PartidoPlantilla> games;
};

// What the squad detail lists: the national team's matches in one list, a club's matches by
// competition.
using SquadMatches = std::variant<std::vector<PartidoPlantilla>, std::vector<GrupoCompetencia>>;

// The squads sorted by team name, byte by byte, the national team first.
std::pmr::vector<feed::PlantillaEquipo> sortTeams(std::pmr::vector<feed::PlantillaEquipo> equipos);

// The matches of `equipo` (home or away, compared lower-cased) in match-list order: one flat
// list for the national team, groups sorted by competition name for a club.
SquadMatches teamFixtures(const std::string& equipo,
                          const std::pmr::vector<feed::Partido>& matches);

// `index`: the match's 0-based position in the match list.
PartidoPlantilla squadMatchOf(const feed::Partido& partido, std::size_t index);

// The competition of a stage text: its part before the first " | ".
std::string_view competitionOf(std::string_view fase);

} // namespace velmora::squads
