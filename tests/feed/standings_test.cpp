// SPDX-License-Identifier: MIT
// Group tables: rows from the document, sorted by points, computed goal difference, goals and
// each competition's last tie-break.

#include "feed/builder_rig.h"

#include <gtest/gtest.h>

namespace velmora::feedtest {
namespace {

// Builds one table row as JSON. The team name is pasted in unescaped, so it must hold no quote or
// backslash. The stated difference is a separate argument so that a case can make it disagree with
// goals minus goals against.
std::string row(const std::string& team, int points, int goals, int against,
                int statedDifference = 0) {
    return "{\"teamName\": \"" + team +
           "\", \"playedGames\": 6, \"goals\": " + std::to_string(goals) +
           ", \"goalsAgainst\": " + std::to_string(against) +
           ", \"goalDifference\": " + std::to_string(statedDifference) +
           ", \"points\": " + std::to_string(points) + "}";
}

// Copies the names out in their sorted order, in the lower-case form the builder stores, so that a
// whole order can be compared in one expectation.
std::vector<std::string> teams(const feed::GroupTable& group) {
    std::vector<std::string> names;
    for (const auto& entry : group) {
        names.emplace_back(entry.equipos);
    }
    return names;
}

struct TieCase {
    // Also becomes the end of the generated test's name, so it must be unique and hold only
    // letters, digits and underscores.
    const char* name;
    // JSON objects in document order, which matters when rows are level.
    std::vector<std::string> rows;
    std::vector<std::string> cupOrder;
    std::vector<std::string> leagueOrder;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// `TieCase`. Without it a failure would print the raw bytes of the struct.
void PrintTo(const TieCase& c, std::ostream* os) {
    *os << c.name;
}

class StandingsOrder : public ::testing::TestWithParam<TieCase> {};

TEST_P(StandingsOrder, BothCompetitionsRankTheirGroup) {
    const TieCase& c = GetParam();
    std::string group = "[";
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        group += (i ? "," : "") + c.rows[i];
    }
    group += "]";
    BuilderRig rig;
    ASSERT_FALSE(rig.builder.cupFixtures(
        FixtureDocument().section("standingsChampions", "[" + group + "]").text(), "en", "cup"));
    ASSERT_FALSE(rig.builder.leagueFixtures(
        FixtureDocument().section("standings", "[" + group + "]").text(), "en", "league"));
    ASSERT_EQ(rig.lists.retornarPosicionesChampions().size(), 1u);
    ASSERT_EQ(rig.lists.retornarPosiciones().size(), 1u);
    EXPECT_EQ(teams(rig.lists.retornarPosicionesChampions()[0]), c.cupOrder);
    EXPECT_EQ(teams(rig.lists.retornarPosiciones()[0]), c.leagueOrder);
}

// In "points_first" 9 points beat 3 although the differences are -4 and +9. In
// "computed_difference_not_the_stated_one" the row stating 9 really has 4-4 = 0 and loses to 6-4 =
// 2. In "goals_scored_breaks_equal_difference" both rows have +1, and 6 goals beat 2. Only
// "level_on_all_three", with 7 points, +2 and 5 goals on both sides, ranks differently in the cup
// and the league.
INSTANTIATE_TEST_SUITE_P(
    TieBreaks, StandingsOrder,
    ::testing::Values(TieCase{"points_first",
                              {row("Low", 3, 9, 0), row("High", 9, 1, 5)},
                              {"high", "low"},
                              {"high", "low"}},
                      TieCase{"level_on_all_three",
                              {row("Zeta", 7, 5, 3), row("Alfa", 7, 5, 3)},
                              {"zeta", "alfa"},
                              {"alfa", "zeta"}},
                      TieCase{"computed_difference_not_the_stated_one",
                              {row("Stated", 7, 4, 4, 9), row("Computed", 7, 6, 4, 0)},
                              {"computed", "stated"},
                              {"computed", "stated"}},
                      TieCase{"negative_differences",
                              {row("MinusThree", 4, 1, 4), row("Zero", 4, 2, 2),
                               row("MinusOne", 4, 3, 4), row("Plus", 4, 5, 1)},
                              {"plus", "zero", "minusone", "minusthree"},
                              {"plus", "zero", "minusone", "minusthree"}},
                      TieCase{"goals_scored_breaks_equal_difference",
                              {row("Few", 5, 2, 1), row("Many", 5, 6, 5)},
                              {"many", "few"},
                              {"many", "few"}},
                      TieCase{"one_row", {row("ONLY One", 1, 1, 1)}, {"only one"}, {"only one"}},
                      TieCase{"empty_group", {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StandingsRows, PositionIsThePlaceInTheDocumentBeforeSorting) {
    BuilderRig rig;
    const std::string group = "[" + row("Third", 1, 0, 0) + "," + row("First", 9, 0, 0) + "]";
    ASSERT_FALSE(rig.builder.cupFixtures(
        FixtureDocument().section("standingsChampions", "[" + group + "]").text(), "en", "cup"));
    const feed::GroupTable& sorted = rig.lists.retornarPosicionesChampions().at(0);
    EXPECT_EQ(sorted[0].equipos, "first");
    EXPECT_EQ(sorted[0].posicion, 2);
    EXPECT_EQ(sorted[1].posicion, 1);
    EXPECT_EQ(sorted[0].partidos_jugados, 6);
}

} // namespace
} // namespace velmora::feedtest
