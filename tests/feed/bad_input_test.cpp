// Documents that cannot be used as a whole, and single elements that are skipped without
// sinking the rest of their document.

#include "feed/builder_rig.h"
#include "platform/log/console_log.h"

#include <gtest/gtest.h>

namespace velmora::feedtest {
namespace {

constexpr const char* kStage = "English Premier League | Jornada 16";
constexpr const char* kGood = "2018-12-12T20:00:00Z";

TEST(UnusableDocument, FixturesDocumentsNeedJsonWithAFixturesArray) {
    const std::vector<std::string> bodies{
        "<!DOCTYPE html><html><body>500</body></html>",
        R"({"fixtures": [)",
        R"({"standings": []})",
        R"({"fixtures": {"a": 1}})",
        R"([1, 2, 3])",
        "\"text\"",
    };
    for (const std::string& body : bodies) {
        BuilderRig rig;
        // A reminder of an earlier download stays, since the chain stops at this document.
        rig.notifications.schedule(2000000000, "earlier", 1, {});
        EXPECT_TRUE(rig.builder.cupFixtures(body, "en", "cup")) << body;
        EXPECT_TRUE(rig.builder.leagueFixtures(body, "en", "league")) << body;
        EXPECT_TRUE(rig.lists.retornarPartidos().partido.empty());
        EXPECT_EQ(rig.notifications.scheduled().size(), 1u) << body;
    }
}

TEST(UnusableDocument, ScorersDocumentMustBeAnArray) {
    for (const std::string body : {R"({"scorers": []})", "[{", "<html>", "42"}) {
        BuilderRig rig;
        std::pmr::vector<feed::Goleador> scorers;
        EXPECT_TRUE(rig.builder.scorers(body, scorers, "scorers")) << body;
    }
}

TEST(UnusableDocument, MissingTablesLeaveTheirListsEmptyAndAreLogged) {
    BuilderRig rig;
    platform::LogCapture log;
    EXPECT_FALSE(rig.builder.leagueFixtures(
        BuilderRig::document({BuilderRig::fixture("A", "B", kGood, kStage)},
                             R"("standings": {"not": "an array"})"),
        "en", "league"));
    EXPECT_EQ(rig.lists.retornarPartidos().partido.size(), 1u);
    EXPECT_TRUE(rig.lists.retornarPosiciones().empty());
    EXPECT_TRUE(log.contains("league: no array \"standings\"; its list stays empty"));
    EXPECT_TRUE(log.contains("league: no array \"squads\"; its list stays empty"));
}

// Each bad fixture sits between two good ones; only it is dropped.
TEST(SkippedElements, ABadFixtureIsSkippedAndCountedInOneLine) {
    const std::vector<std::string> bad{
        "42",
        R"({"awayTeamName": "B", "date": "2018-12-12T20:00:00Z", "stage": "S", "status": "T"})",
        BuilderRig::fixture("A", "B", "2018-12-12", kStage),
        BuilderRig::fixture("A", "B", "2018-13-12T20:00:00Z", kStage),
        BuilderRig::fixture("A", "B", "2018-02-29T20:00:00Z", kStage),
        BuilderRig::fixture("A", "B", "2018-12-12T24:00:00Z", kStage),
        BuilderRig::fixture("A", "B", "2018-12-12Tab:00:00Z", kStage),
        BuilderRig::fixture("A", "B", kGood, kStage, R"("result": [1, 2])"),
        BuilderRig::fixture("A", "B", kGood, kStage, R"("events": {"goal": "x"})"),
        BuilderRig::fixture("A", "B", kGood, kStage, R"("events": ["goal"])"),
        BuilderRig::fixture("A", "B", kGood, kStage, R"("stadium": 7)"),
        BuilderRig::fixture("A", "B", kGood, kStage, R"("penalties": {"home": "x"})"),
        R"({"homeTeamName": 1, "awayTeamName": "B", "date": "2018-12-12T20:00:00Z",
            "stage": "S", "status": "T"})",
    };
    for (const std::string& fixture : bad) {
        BuilderRig rig;
        platform::LogCapture log;
        const std::string doc =
            BuilderRig::document({BuilderRig::fixture("G1", "X", kGood, kStage), fixture,
                                  BuilderRig::fixture("G2", "X", kGood, kStage)});
        ASSERT_FALSE(rig.builder.leagueFixtures(doc, "en", "league")) << fixture;
        const auto& matches = rig.lists.retornarPartidos().partido;
        ASSERT_EQ(matches.size(), 2u) << fixture;
        EXPECT_EQ(matches[0].eq_local, "G1");
        EXPECT_EQ(matches[1].eq_local, "G2");
        int skipLines = 0;
        for (const std::string& line : log.lines()) {
            if (line.starts_with("league: skipped fixtures 1 (first: fixture 2: ")) {
                ++skipLines;
            }
        }
        EXPECT_EQ(skipLines, 1) << fixture;
    }
}

TEST(SkippedElements, NullOptionalKeysAreAbsentNotWrong) {
    BuilderRig rig;
    ASSERT_FALSE(rig.builder.leagueFixtures(
        BuilderRig::document({BuilderRig::fixture(
            "A", "B", kGood, kStage,
            R"("stadium": null, "events": null, "result": {"goalsHomeTeam": null}, "tv": null)")}),
        "en", "league"));
    const auto& p = rig.lists.retornarPartidos().partido.at(0);
    EXPECT_FALSE(p.estadio);
    EXPECT_FALSE(p.eventos);
    EXPECT_FALSE(p.resul_local);
    EXPECT_FALSE(p.tv);
}

TEST(SkippedElements, BadRowsSquadsAndScorersAreSkippedTheRestKept) {
    BuilderRig rig;
    platform::LogCapture log;
    const std::string good = R"({"teamName": "Good", "playedGames": 1, "goals": 1,
                                 "goalsAgainst": 0, "points": 3})";
    ASSERT_FALSE(rig.builder.leagueFixtures(
        BuilderRig::document({}, R"("standings": [[)" + good +
                                     R"(, {"teamName": "NoPoints", "playedGames": 1,
                 "goals": 1, "goalsAgainst": 0}, )" +
                                     good + R"(], "not a group"],
                 "squads": [{"date": "x"}, {"team": "Perú", "porteros": 5}, {"team": "Ok"}])"),
        "en", "league"));
    ASSERT_EQ(rig.lists.retornarPosiciones().size(), 1u);
    const feed::GroupTable& group = rig.lists.retornarPosiciones()[0];
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(group[0].posicion, 1);
    EXPECT_EQ(group[1].posicion, 3);
    ASSERT_EQ(rig.lists.retornarEquipos().size(), 1u);
    EXPECT_EQ(rig.lists.retornarEquipos()[0].equipo, "OK");
    EXPECT_TRUE(log.contains("league: skipped standings rows 1, standings groups 1, squads 2 "
                             "(first: row 2 lacks a team or a number)"));

    std::pmr::vector<feed::Goleador> scorers;
    ASSERT_FALSE(rig.builder.scorers(
        R"([{"player": "A", "team": "T", "goals": 1, "assists": 0, "minutesPlayed": "9 min",
             "shots": 1, "target": 1}, {"player": "B"}, 7])",
        scorers, "scorers"));
    ASSERT_EQ(scorers.size(), 1u);
    EXPECT_TRUE(log.contains("scorers: skipped scorers 2 (first: scorer 2: a key is missing or "
                             "of the wrong type)"));
}

} // namespace
} // namespace velmora::feedtest
