// SPDX-License-Identifier: MIT
// Numbers written as text or out of range, and texts longer than anything a screen can show:
// the element they stand in is kept, the value falls back or is cut, and the document's log
// says so once.

#include "feed/builder_rig.h"
#include "platform/log/console_log.h"

#include <gtest/gtest.h>

namespace velmora::feedtest {
namespace {

// Counting lines by their start is what shows that something was logged once; contains() would
// also hold for a line repeated per element.
int linesStartingWith(const platform::LogCapture& log, std::string_view start) {
    int n = 0;
    for (const std::string& line : log.lines()) {
        n += line.starts_with(start);
    }
    return n;
}

TEST(LenientNumbers, AScoreIsReadWhenItIsAWholeNumberAndOtherwiseTheMatchKeepsNoScore) {
    const struct {
        const char* goals;
        std::optional<int> read;
    } cases[] = {
        {"2", 2},
        {"\"2\"", 2},
        {"2.0", 2},
        {"\"-3\"", -3},
        {"1.5", std::nullopt},
        {"\"x\"", std::nullopt},
        {"\"\"", std::nullopt},
        {"\" 2\"", std::nullopt},
        {"[2]", std::nullopt},
        {"18446744073709551617", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"2147483648", std::nullopt},
        {"1e400", std::nullopt},
        {"null", std::nullopt},
    };
    for (const auto& c : cases) {
        BuilderRig rig;
        platform::LogCapture log;
        ASSERT_FALSE(
            rig.builder.leagueFixtures(FixtureDocument()
                                           .match("G1", "X")
                                           .match("A", "B")
                                           .raw("result", std::string(R"({"goalsHomeTeam": )") +
                                                              c.goals + R"(, "goalsAwayTeam": 1})")
                                           .raw("nextRound", c.goals)
                                           .text(),
                                       "en", "league"))
            << c.goals;
        const auto& matches = rig.lists.retornarPartidos().partido;
        ASSERT_EQ(matches.size(), 2u) << c.goals;
        const feed::Partido& p = matches[1];
        EXPECT_EQ(p.eq_local, "A") << c.goals;
        EXPECT_EQ(p.resul_local, c.read) << c.goals;
        // A null count is one not given yet; a count that cannot be read makes the score
        // unknown, since half a score would be a wrong one.
        const bool fellBack = !c.read && std::string_view(c.goals) != "null";
        EXPECT_EQ(p.resul_visit, fellBack ? std::nullopt : std::optional<int>(1)) << c.goals;
        EXPECT_EQ(p.siguiente_ronda, c.read) << c.goals;
        EXPECT_EQ(linesStartingWith(log, "league: skipped scores 1, next rounds 1 (first: "
                                         "goalsHomeTeam is not a whole number that fits)"),
                  fellBack ? 1 : 0)
            << c.goals;
        EXPECT_EQ(linesStartingWith(log, "league: skipped"), fellBack ? 1 : 0) << c.goals;
    }
}

TEST(LenientNumbers, TableAndScorerNumbersReadAsTextAndAnOutOfRangeOneSkipsOnlyItsRow) {
    BuilderRig rig;
    platform::LogCapture log;
    const std::string standings = R"([[
        {"teamName": "Text", "playedGames": "3", "goals": "4.0", "goalsAgainst": 2.0, "points": "9"},
        {"teamName": "Huge", "playedGames": 1, "goals": 99999999999999999999999, "goalsAgainst": 0,
         "points": 3}]])";
    ASSERT_FALSE(rig.builder.leagueFixtures(
        FixtureDocument().match("A", "B").section("standings", standings).text(), "en", "league"));
    EXPECT_EQ(rig.lists.retornarPartidos().partido.size(), 1u);
    ASSERT_EQ(rig.lists.retornarPosiciones().size(), 1u);
    const feed::GroupTable& group = rig.lists.retornarPosiciones()[0];
    ASSERT_EQ(group.size(), 1u);
    EXPECT_EQ(group[0].equipos, "text");
    EXPECT_EQ(group[0].partidos_jugados, 3);
    EXPECT_EQ(group[0].goles_favor, 4);
    EXPECT_EQ(group[0].goles_contra, 2);
    EXPECT_EQ(group[0].puntos, 9);
    EXPECT_TRUE(log.contains("league: skipped standings rows 1 (first: row 2 lacks a team or a "
                             "number)"));

    std::pmr::vector<feed::Goleador> scorers;
    ASSERT_FALSE(rig.builder.scorers(
        R"([{"player": "A", "team": "T", "goals": "7", "assists": 1.0, "minutesPlayed": "9",
             "shots": "20", "target": -1e999},
            {"player": "B", "team": "T", "goals": "7", "assists": 1.0, "minutesPlayed": "9",
             "shots": "20", "target": "5"}])",
        scorers, "scorers"));
    ASSERT_EQ(scorers.size(), 1u);
    EXPECT_EQ(scorers[0].jugador, "B");
    EXPECT_EQ(scorers[0].cantidad_goles, 7);
    EXPECT_EQ(scorers[0].asistencias, 1);
    EXPECT_EQ(scorers[0].tiros, 20);
    EXPECT_EQ(scorers[0].aciertos, 5);
}

TEST(LenientNumbers, AHugeNumberInsideATextIsLeftAsWrittenAndBadNumbersStillRefuseTheDocument) {
    BuilderRig rig;
    const std::string huge = "184467440737095516170";
    ASSERT_FALSE(rig.builder.leagueFixtures(FixtureDocument()
                                                .match("A", "B")
                                                .text("tv", huge)
                                                .raw("result", R"({"goalsHomeTeam": )" + huge + "}")
                                                .text(),
                                            "en", "league"));
    ASSERT_EQ(rig.lists.retornarPartidos().partido.size(), 1u);
    rig.lists.readDetails(0);
    EXPECT_EQ(rig.lists.retornarPartidos().partido[0].tv, feed::Text(huge));
    for (const char* bad : {"01", "1.", "-", "1e"}) {
        EXPECT_TRUE(rig.builder.leagueFixtures(
            FixtureDocument()
                .match("A", "B")
                .raw("result", std::string(R"({"goalsHomeTeam": )") + bad + "}")
                .raw("x", huge)
                .text(),
            "en", "league"))
            << bad;
    }
}

// Each byte of "é" is two; a cut through the middle of one would leave invalid UTF-8.
std::string longName(std::size_t bytes) {
    // The single byte in front makes the length odd, 1 + 2k: asked for 1048576 bytes, the loop
    // stops at 1048577. It also puts the even limits 200 and 4096 in the middle of a character.
    std::string text = "A";
    while (text.size() < bytes) {
        text += "\xC3\xA9";
    }
    return text;
}

TEST(BoundedTexts, AMegabyteNameIsCutToTwoHundredBytesAtACharacterAndLoggedOncePerDocument) {
    const std::string name = longName(1 << 20);
    const std::string text = longName(1 << 20);
    BuilderRig rig;
    platform::LogCapture log;
    ASSERT_FALSE(rig.builder.leagueFixtures(
        FixtureDocument()
            .match(name, name)
            .text("stadium", text)
            .text("tv", text)
            .match("B", name)
            .section("standings", R"([[{"teamName": ")" + name +
                                      R"(", "playedGames": 1, "goals": 1, "goalsAgainst": 0,
                                      "points": 3}]])")
            .section("squads", R"([{"team": ")" + name + "\"}]")
            .text(),
        "en", "league"));
    const auto& matches = rig.lists.retornarPartidos().partido;
    ASSERT_EQ(matches.size(), 2u);
    rig.lists.readDetails(0);
    rig.lists.readDetails(1);
    const feed::Partido& p = matches[0].eq_local.size() > 1 ? matches[0] : matches[1];
    // 1 + 2k bytes: the last whole "é" before the limit ends at byte 199.
    EXPECT_EQ(p.eq_local.size(), 199u);
    EXPECT_EQ(p.eq_visitante.size(), 199u);
    EXPECT_EQ(std::string_view(p.eq_local), name.substr(0, 199));
    ASSERT_TRUE(p.estadio && p.tv);
    EXPECT_EQ(p.estadio->size(), 4095u);
    EXPECT_EQ(std::string_view(*p.estadio), text.substr(0, 4095));
    EXPECT_EQ(rig.lists.retornarPosiciones().at(0).at(0).equipos.size(), 199u);
    EXPECT_EQ(rig.lists.retornarEquipos().at(0).equipo.size(), 199u);
    EXPECT_EQ(linesStartingWith(log, "league: "), 1);
    EXPECT_TRUE(log.contains("league: 7 texts cut to their limit (the longest had " +
                             std::to_string(name.size()) + " bytes)"));

    std::pmr::vector<feed::Goleador> scorers;
    ASSERT_FALSE(rig.builder.scorers(R"([{"player": ")" + name + R"(", "team": ")" + name +
                                         R"(", "goals": 1, "assists": 0, "minutesPlayed": "9",
                                         "shots": 1, "target": 1}])",
                                     scorers, "scorers"));
    ASSERT_EQ(scorers.size(), 1u);
    EXPECT_EQ(scorers[0].jugador.size(), 199u);
    EXPECT_EQ(scorers[0].equipo.size(), 199u);
    EXPECT_EQ(linesStartingWith(log, "scorers: "), 1);
}

TEST(BoundedTexts, TextsUpToTheirLimitAreKeptWhole) {
    BuilderRig rig;
    platform::LogCapture log;
    const std::string name(200, 'N');
    const std::string text(4096, 't');
    ASSERT_FALSE(rig.builder.leagueFixtures(
        FixtureDocument().match(name, "B").text("stadium", text).text(), "en", "league"));
    rig.lists.readDetails(0);
    const feed::Partido& p = rig.lists.retornarPartidos().partido.at(0);
    EXPECT_EQ(std::string_view(p.eq_local), name);
    ASSERT_TRUE(p.estadio);
    EXPECT_EQ(std::string_view(*p.estadio), text);
    EXPECT_FALSE(log.contains("cut to their limit"));
}

} // namespace
} // namespace velmora::feedtest
