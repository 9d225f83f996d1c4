// SPDX-License-Identifier: MIT
// Documents that cannot be used as a whole, and single elements that are skipped without
// sinking the rest of their document.

#include "feed/builder_rig.h"
#include "platform/log/console_log.h"
#include "support/fixture_document.h"

#include <functional>
#include <gtest/gtest.h>

namespace velmora::feedtest {
namespace {

using testing::FixtureDocument;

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
        FixtureDocument().match("A", "B").section("standings", R"({"not": "an array"})").text(),
        "en", "league"));
    EXPECT_EQ(rig.lists.retornarPartidos().partido.size(), 1u);
    EXPECT_TRUE(rig.lists.retornarPosiciones().empty());
    EXPECT_TRUE(log.contains("league: no array \"standings\"; its list stays empty"));
    EXPECT_TRUE(log.contains("league: no array \"squads\"; its list stays empty"));
}

// Each bad fixture sits between two good ones; only it is dropped.
TEST(SkippedElements, ABadFixtureIsSkippedAndCountedInOneLine) {
    const std::vector<std::pair<const char*, std::function<void(FixtureDocument&)>>> bad{
        {"not an object", [](FixtureDocument& d) { d.rawFixture("42"); }},
        {"no home team", [](FixtureDocument& d) { d.match("A", "B").without("homeTeamName"); }},
        {"home team not a text",
         [](FixtureDocument& d) { d.match("A", "B").raw("homeTeamName", "1"); }},
        {"date only", [](FixtureDocument& d) { d.match("A", "B").kickoff("2018-12-12"); }},
        {"month 13", [](FixtureDocument& d) { d.match("A", "B").kickoff("2018-13-12T20:00:00Z"); }},
        {"29 February of 2018",
         [](FixtureDocument& d) { d.match("A", "B").kickoff("2018-02-29T20:00:00Z"); }},
        {"hour 24", [](FixtureDocument& d) { d.match("A", "B").kickoff("2018-12-12T24:00:00Z"); }},
        {"letters for the hour",
         [](FixtureDocument& d) { d.match("A", "B").kickoff("2018-12-12Tab:00:00Z"); }},
        {"result an array", [](FixtureDocument& d) { d.match("A", "B").raw("result", "[1, 2]"); }},
        {"events an object",
         [](FixtureDocument& d) { d.match("A", "B").raw("events", R"({"goal": "x"})"); }},
        {"an event not an object",
         [](FixtureDocument& d) { d.match("A", "B").raw("events", R"(["goal"])"); }},
        {"stadium a number", [](FixtureDocument& d) { d.match("A", "B").raw("stadium", "7"); }},
        {"penalties without away",
         [](FixtureDocument& d) { d.match("A", "B").raw("penalties", R"({"home": "x"})"); }},
    };
    for (const auto& [fault, addBad] : bad) {
        BuilderRig rig;
        platform::LogCapture log;
        FixtureDocument document;
        document.match("G1", "X");
        addBad(document);
        document.match("G2", "X");
        const std::string doc = document.text();
        ASSERT_FALSE(rig.builder.leagueFixtures(doc, "en", "league")) << fault;
        const auto& matches = rig.lists.retornarPartidos().partido;
        ASSERT_EQ(matches.size(), 2u) << fault;
        EXPECT_EQ(matches[0].eq_local, "G1");
        EXPECT_EQ(matches[1].eq_local, "G2");
        int skipLines = 0;
        for (const std::string& line : log.lines()) {
            if (line.starts_with("league: skipped fixtures 1 (first: fixture 2: ")) {
                ++skipLines;
            }
        }
        EXPECT_EQ(skipLines, 1) << fault;
    }
}

TEST(SkippedElements, NullOptionalKeysAreAbsentNotWrong) {
    BuilderRig rig;
    ASSERT_FALSE(rig.builder.leagueFixtures(FixtureDocument()
                                                .match("A", "B")
                                                .raw("stadium", "null")
                                                .raw("events", "null")
                                                .raw("result", R"({"goalsHomeTeam": null})")
                                                .raw("tv", "null")
                                                .text(),
                                            "en", "league"));
    rig.lists.readDetails(0);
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
        FixtureDocument()
            .section("standings", "[[" + good +
                                      R"(, {"teamName": "NoPoints", "playedGames": 1,
                 "goals": 1, "goalsAgainst": 0}, )" +
                                      good + R"(], "not a group"])")
            .section("squads",
                     R"([{"date": "x"}, {"team": "Perú", "porteros": 5}, {"team": "Ok"}])")
            .text(),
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
