// SPDX-License-Identifier: MIT
// The cup fixtures document: group stage calendar, other competitions, group tables, knock-outs.

#include "tools/feed/feed_process.h"
#include "tools/feed/generated_feed.h"

#include <QDate>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>

namespace velmora::feedtest {
namespace {

using simdjson::dom::array;
using simdjson::dom::object;

bool isCupStage(const std::string& stage) {
    // The competition name is only the first part of a stage text, so it is searched for rather
    // than compared whole.
    return stage.find("Champions League") != std::string::npos;
}

TEST(FeedCupDocument, GroupStageIsSixMatchdaysOnTuesdaysAndWednesdays) {
    const std::regex stage(R"(Champions League \| Fase de Grupos - Jornada ([1-6]))");
    std::map<std::string, int> matchesPerClub;
    // Fixtures of other competitions are counted, since the document has to contain some for a
    // reader to skip.
    int others = 0;
    for (object fixture : generatedFeed().cupFixtures.root["fixtures"].get_array()) {
        const std::string stageText = text(fixture, "stage");
        if (!isCupStage(stageText)) {
            ++others;
            continue;
        }
        EXPECT_TRUE(std::regex_match(stageText, stage)) << stageText;
        const std::string date = text(fixture, "date");
        const int weekday =
            QDate::fromString(QString::fromStdString(dayPart(date)), Qt::ISODate).dayOfWeek();
        // Qt numbers the days from Monday as 1, so 2 and 3 are Tuesday and Wednesday. A date that
        // does not parse gives 0 and fails as well.
        EXPECT_TRUE(weekday == 2 || weekday == 3) << date;
        // The time starts at offset 11, after the ten characters of the date and the "T".
        EXPECT_TRUE(date.substr(11, 8) == "17:55:00" || date.substr(11, 8) == "20:00:00") << date;
        EXPECT_FALSE(hasKey(fixture, "penalties"));
        matchesPerClub[text(fixture, "homeTeamName")] += 1;
        matchesPerClub[text(fixture, "awayTeamName")] += 1;
    }
    EXPECT_GE(others, 1) << "no fixture of another competition to skip";
    // 32 clubs with 6 matches each make 96 group fixtures; counting per club also catches a club
    // that plays too often while another plays too little.
    EXPECT_EQ(matchesPerClub.size(), 32u);
    for (const auto& [club, matches] : matchesPerClub) {
        EXPECT_EQ(matches, 6) << club;
    }
}

TEST(FeedCupDocument, GroupTablesFollowTheResultsAndTwoRowsStandLevel) {
    // The points are worked out again from the finished fixtures, then compared with the tables. A
    // club without a finished match reads as 0.
    std::map<std::string, std::int64_t> points;
    for (object fixture : generatedFeed().cupFixtures.root["fixtures"].get_array()) {
        if (!isCupStage(text(fixture, "stage")) || text(fixture, "status") != "FINISHED") {
            continue;
        }
        const std::int64_t home = number(fixture["result"], "goalsHomeTeam");
        const std::int64_t away = number(fixture["result"], "goalsAwayTeam");
        points[text(fixture, "homeTeamName")] += home > away ? 3 : home == away ? 1 : 0;
        points[text(fixture, "awayTeamName")] += away > home ? 3 : home == away ? 1 : 0;
    }
    const array groups = generatedFeed().cupFixtures.root["standingsChampions"].get_array();
    ASSERT_EQ(groups.size(), 8u);
    bool levelPair = false;
    for (array group : groups) {
        ASSERT_EQ(group.size(), 4u);
        // Starts empty for each group, so the first row is not compared with the last row of the
        // group before.
        std::optional<std::tuple<std::int64_t, std::int64_t, std::int64_t>> previous;
        for (object row : group) {
            EXPECT_EQ(number(row, "points"), points[text(row, "teamName")])
                << text(row, "teamName");
            // Tuples compare from left to right: points, then goal difference, then goals scored.
            // A row with (10, 4, 9) may stand above (10, 4, 7), but not below it.
            const std::tuple rank{number(row, "points"),
                                  number(row, "goals") - number(row, "goalsAgainst"),
                                  number(row, "goals")};
            if (previous) {
                EXPECT_LE(rank, *previous);
                // Rows are level only when all three values match, and one such pair in the eight
                // groups is enough.
                levelPair = levelPair || rank == *previous;
            }
            previous = rank;
        }
    }
    EXPECT_TRUE(levelPair);
}

// Late in the season every knock-out round up to the semi-finals has been drawn.
TEST(FeedCupDocument, KnockOutSecondLegsNameTheClubThatGoesThrough) {
    QTemporaryDir folder;
    ASSERT_EQ(generateFeed(folder.path().toStdString(),
                           {"--season", "synthetic", "--now", "2019-05-20T12:00:00Z"}),
              0);
    const Document cup =
        loadDocument(folder.path().toStdString() + "/Apps/Sardeno/fixtures_sardeno.json");
    const std::regex knockout(R"(Champions League \| ((Octavos de Final|Cuartos de Final|)"
                              R"(Semifinales) - (Ida|Vuelta)|Final))");
    std::map<std::string, int> rounds;
    std::map<std::pair<std::string, std::string>, std::pair<std::int64_t, std::int64_t>> firstLegs;
    int withMessage = 0;
    for (object fixture : cup.root["fixtures"].get_array()) {
        const std::string stage = text(fixture, "stage");
        if (!isCupStage(stage) || stage.find("Grupos") != std::string::npos) {
            continue;
        }
        ASSERT_TRUE(std::regex_match(stage, knockout)) << stage;
        rounds[stage] += 1;
        if (!stage.ends_with("Ida") && !stage.ends_with("Vuelta")) {
            continue; // the final is still to come on this date
        }
        const std::string home = text(fixture, "homeTeamName");
        const std::string away = text(fixture, "awayTeamName");
        const std::int64_t homeGoals = number(fixture["result"], "goalsHomeTeam");
        const std::int64_t awayGoals = number(fixture["result"], "goalsAwayTeam");
        if (stage.ends_with("Ida")) {
            firstLegs[{home, away}] = {homeGoals, awayGoals};
            EXPECT_FALSE(hasKey(fixture, "nextRound"));
            continue;
        }
        ASSERT_TRUE(firstLegs.contains({away, home})) << "second leg before the first";
        const auto [firstHome, firstAway] = firstLegs[{away, home}];
        const std::int64_t homeTotal = homeGoals + firstAway;
        const std::int64_t awayTotal = awayGoals + firstHome;
        ASSERT_TRUE(fixture["nextRound"].is_int64());
        if (homeTotal != awayTotal) {
            EXPECT_EQ(number(fixture, "nextRound"), homeTotal > awayTotal ? 1 : 2) << home;
        }
        withMessage += hasKey(fixture, "message") ? 1 : 0;
    }
    EXPECT_EQ(rounds["Champions League | Octavos de Final - Vuelta"], 8);
    EXPECT_EQ(rounds["Champions League | Cuartos de Final - Ida"], 4);
    EXPECT_EQ(rounds["Champions League | Semifinales - Vuelta"], 2);
    EXPECT_EQ(rounds["Champions League | Final"], 1);
    EXPECT_GE(withMessage, 1);
}

} // namespace
} // namespace velmora::feedtest
