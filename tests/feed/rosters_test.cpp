// SPDX-License-Identifier: MIT
// Scorer rows and squads: their text forms and document order.

#include "feed/builder_rig.h"
#include "feed/rosters.h"

#include <gtest/gtest.h>

namespace velmora::feedtest {
namespace {

// Only " FC" with its leading space is cut, so "FC Porto FC" keeps its first "FC" and gives "fc
// porto". The cut has to come before the lower-casing, since the search is for capital letters.
TEST(ScorerClub, EveryFcIsRemovedThenLowerCased) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Liverpool FC", "liverpool"},
        {"Tottenham Hotspur", "tottenham hotspur"},
        {"FC Porto FC", "fc porto"},
        {"Paris FC Saint FC Germain", "paris saint germain"},
        {"Atlético Madrid", "atlético madrid"},
    };
    for (const auto& [team, club] : cases) {
        EXPECT_EQ(feed::scorerClubName(team), club) << team;
    }
}

TEST(ScorersDocument, RowsKeepDocumentOrder) {
    BuilderRig rig;
    std::pmr::vector<feed::Goleador> scorers;
    // The rows go into the caller's vector, and the return value carries a message only when the
    // document could not be read. That is why the assertion below can print `*problem`.
    const auto problem = rig.builder.scorers(
        R"([{"player": "Ødegaard", "team": "Arsenal FC", "goals": 10, "assists": 3,
             "minutesPlayed": "1262 min", "shots": 37, "target": 23},
            {"player": "Kane", "team": "Tottenham Hotspur", "goals": 9.0, "assists": 1,
             "minutesPlayed": "900 min", "shots": 20, "target": 10}])",
        scorers, "scorers");
    ASSERT_FALSE(problem) << *problem;
    // The checks below index both rows, so a wrong count has to end the test here.
    ASSERT_EQ(scorers.size(), 2u);
    EXPECT_EQ(scorers[0].jugador, "Ødegaard");
    // The team goes through the club form tested above, "Arsenal FC" becoming "arsenal", while the
    // player's name keeps its capitals and accents.
    EXPECT_EQ(scorers[0].equipo, "arsenal");
    EXPECT_EQ(scorers[0].cantidad_goles, 10);
    EXPECT_EQ(scorers[0].asistencias, 3);
    EXPECT_EQ(scorers[0].minutos_jugados, "1262 min");
    EXPECT_EQ(scorers[0].tiros, 37);
    EXPECT_EQ(scorers[0].aciertos, 23);
    EXPECT_EQ(scorers[1].jugador, "Kane");
    // The document writes this count as 9.0, so a number with a zero fraction must still be read
    // as a whole number.
    EXPECT_EQ(scorers[1].cantidad_goles, 9);
}

TEST(SquadsDocument, TeamUpperCasedWithTheAccentRuleAndListsUnchanged) {
    BuilderRig rig;
    ASSERT_FALSE(rig.builder.leagueFixtures(FixtureDocument()
                                                .section("squads", R"([
            {"team": "Perú", "date": "2018-12-08", "porteros": "A, B", "defensores": "C",
             "centrocampistas": "D", "delanteros": "E"},
            {"team": "México", "date": "2018-11-01"}])")
                                                .text(),
                                            "en", "league"));
    const auto& squads = rig.lists.retornarEquipos();
    ASSERT_EQ(squads.size(), 2u);
    EXPECT_EQ(squads[0].equipo, "PERÚ");
    EXPECT_EQ(squads[0].fecha, "2018-12-08");
    EXPECT_EQ(squads[0].porteros, "A, B");
    EXPECT_EQ(squads[0].defensas, "C");
    EXPECT_EQ(squads[0].centrocampistas, "D");
    EXPECT_EQ(squads[0].delanteros, "E");
    // Another accented lower-case letter stays lower-case; no squad published yet is empty.
    EXPECT_EQ(squads[1].equipo, "MéXICO");
    EXPECT_EQ(squads[1].porteros, "");
}

} // namespace
} // namespace velmora::feedtest
