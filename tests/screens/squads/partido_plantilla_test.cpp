// SPDX-License-Identifier: MIT
#include "screens/squads/partido_plantilla.h"
#include "squads_feed.h"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

using squads::GrupoCompetencia;
using squads::PartidoPlantilla;

std::vector<std::string> names(const std::pmr::vector<feed::PlantillaEquipo>& teams) {
    std::vector<std::string> result;
    for (const auto& team : teams) {
        result.emplace_back(team.equipo);
    }
    return result;
}

std::pmr::vector<feed::PlantillaEquipo> squadsNamed(std::vector<std::string> names) {
    std::pmr::vector<feed::PlantillaEquipo> teams;
    for (auto& name : names) {
        teams.push_back({std::move(name), "", "", "", "", ""});
    }
    return teams;
}

// Works for a club's data only: std::get throws if the variant holds the national team's flat
// list.
std::vector<std::string> competitions(const squads::SquadMatches& data) {
    std::vector<std::string> result;
    for (const GrupoCompetencia& group : std::get<std::vector<GrupoCompetencia>>(data)) {
        result.push_back(group.competition);
    }
    return result;
}

// "ARSENAL" precedes "Arsenal" because "R" is a smaller byte than "r", and "ÁGUILAS" comes last
// because its first byte lies above all of ASCII.
TEST(TeamsOrder, NationalTeamFirstThenByteWiseOrder) {
    // Byte order puts every capital before any accented letter and "Z" before "a".
    const auto sorted = squads::sortTeams(
        squadsNamed({"ÁGUILAS", "LIVERPOOL", "Zeta", "ARSENAL", "MéXICO", "MONTERREY", "Arsenal"}));
    EXPECT_EQ(names(sorted), (std::vector<std::string>{"MéXICO", "ARSENAL", "Arsenal", "LIVERPOOL",
                                                       "MONTERREY", "Zeta", "ÁGUILAS"}));
}

TEST(TeamsOrder, OnlyTheExactNationalNameIsSingledOut) {
    // "MÉXICO" with a capital É is just another name and sorts after the plain capitals.
    const auto sorted = squads::sortTeams(squadsNamed({"MÉXICO", "MEXICO", "ARSENAL"}));
    EXPECT_EQ(names(sorted), (std::vector<std::string>{"ARSENAL", "MEXICO", "MÉXICO"}));
}

// "PerÚ" and "PERÚ" both become "perÚ" and match, while "PERú" becomes "perú" and its match
// against ECUADOR is left out.
TEST(TeamMatches, HomeAndAwayMatchesAreMatchedLowerCased) {
    const std::pmr::vector<feed::Partido> list{
        partido("PERÚ", "CHILE", "Amistoso", "FINISHED", 1, 1),
        partido("PerÚ", "BOLIVIA", "Amistoso", "FINISHED", 2, 0),
        partido("PERú", "ECUADOR", "Amistoso", "FINISHED", 0, 0),
        partido("COLOMBIA", "PERÚ", "Amistoso", "FINISHED", 0, 3),
    };
    // Lower-casing touches ASCII letters only: "Ú" stays "Ú" on both sides and matches, while a
    // small "ú" is another letter.
    const auto groups = std::get<std::vector<GrupoCompetencia>>(squads::teamFixtures("PERÚ", list));
    ASSERT_EQ(groups.size(), 1u);
    std::vector<std::string> rivals;
    for (const PartidoPlantilla& game : groups[0].games) {
        // The rival is the visitor except against COLOMBIA, the one match that the team plays
        // away.
        rivals.push_back(game.equipo_local == "COLOMBIA" ? game.equipo_local
                                                         : game.equipo_visitante);
    }
    EXPECT_EQ(rivals, (std::vector<std::string>{"CHILE", "BOLIVIA", "COLOMBIA"}));
}

TEST(TeamMatches, ClubGroupsSortByCompetitionAndKeepMatchListOrderInside) {
    const std::pmr::vector<feed::Partido> list{
        partido("TIGRES", "PUEBLA", "Liga MX | Jornada 1", "FINISHED", 2, 0),
        partido("TIGRES", "ATLAS", "Copa MX | Octavos", "FINISHED", 1, 0),
        partido("LEóN", "TIGRES", "Liga MX | Jornada 2", "FINISHED", 1, 1),
        partido("TIGRES", "AMéRICA", "CONCACAF Liga de Campeones | Final", "SCHEDULED"),
        partido("TIGRES", "TOLUCA", "Liga MX", "SCHEDULED"),
    };
    const auto data = squads::teamFixtures("TIGRES", list);
    // "Liga MX" and "Copa MX" take their byte-wise places like any other competition.
    EXPECT_EQ(competitions(data),
              (std::vector<std::string>{"CONCACAF Liga de Campeones", "Copa MX", "Liga MX"}));
    // Index 2 is "Liga MX", the last of the three sorted groups. It also takes in the match whose
    // stage has no " | ", where the whole text is the competition.
    const auto& league = std::get<std::vector<GrupoCompetencia>>(data)[2];
    std::vector<std::string> stages;
    for (const PartidoPlantilla& game : league.games) {
        stages.push_back(game.fase);
    }
    EXPECT_EQ(stages,
              (std::vector<std::string>{"Liga MX | Jornada 1", "Liga MX | Jornada 2", "Liga MX"}));
}

TEST(TeamMatches, NationalTeamGetsOneFlatListInMatchListOrder) {
    feed::FeedLists lists;
    fillSquadsFeed(lists);
    // The exact name "MéXICO" selects the flat list; the std::get below would throw if groups came
    // back.
    const auto data = squads::teamFixtures("MéXICO", lists.retornarPartidos().partido);
    const auto& games = std::get<std::vector<PartidoPlantilla>>(data);
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].equipo_local, "MéXICO");
    EXPECT_EQ(games[1].equipo_local, "PERÚ");
}

// The result still holds the groups alternative, only empty, so callers can read it like any other
// club's.
TEST(TeamMatches, TeamWithoutMatchesGetsNoGroups) {
    feed::FeedLists lists;
    fillSquadsFeed(lists);
    EXPECT_TRUE(
        competitions(squads::teamFixtures("ARSENAL", lists.retornarPartidos().partido)).empty());
}

TEST(TeamMatchRecord, CopiesTheMatchWithItsScoreAndShortTime) {
    struct Case {
        std::optional<int> local, visit;
        std::string resultado;
    };
    // A score needs both halves: 0 and 0 give "0 - 0", while a missing half gives an empty text
    // even if the other is known.
    for (const Case& c :
         {Case{2, 1, "2 - 1"}, Case{0, 0, "0 - 0"}, Case{{}, {}, ""}, Case{1, {}, ""}}) {
        feed::Partido p = partido("LIVERPOOL", "NAPOLI", "UEFA Champions League | Grupo C",
                                  "FINISHED", c.local, c.visit);
        p.hora = "20:45:00";
        // The second argument is the 0-based place in the match list, so 6 is stored as 7.
        const PartidoPlantilla game = squads::squadMatchOf(p, 6);
        EXPECT_EQ(game.resultado, c.resultado);
        EXPECT_EQ(game.hora, "20:45");
        EXPECT_EQ(game.fecha, "2018-12-11");
        EXPECT_EQ(game.fecha_detalles, " 11 December 2018");
        EXPECT_EQ(game.fase, "UEFA Champions League | Grupo C");
        EXPECT_EQ(game.estado, "FINISHED");
        // The detail takes the 1-based position.
        EXPECT_EQ(game.matchIndex, 7u);
    }
}

} // namespace
} // namespace velmora::testing
