// SPDX-License-Identifier: MIT
// The league fixtures document: calendar, names, states and the detail texts the app parses.

#include "tools/feed/generated_feed.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>

namespace velmora::feedtest {
namespace {

using simdjson::dom::array;
using simdjson::dom::object;

// The returned array is only a view into the shared document, which stays alive until the program
// ends.
array leagueFixtures() {
    return generatedFeed().leagueFixtures.root["fixtures"].get_array();
}

// False for null and also for a missing key, so it tells a match with a score from one without.
bool isNumber(object fixture, std::string_view side) {
    return fixture["result"][side].is_int64();
}

// Checks shape only: every fixture needs the seven text fields, a known status and a result
// object. The later tests rely on this when they read those fields without testing for them.
TEST(FeedLeagueDocument, FixturesHaveTheKeysAndTypesTheAppReads) {
    const std::regex date(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}Z)");
    const std::set<std::string> states{"TIMED",     "TBD",      "LIVE",     "EXTRATIME",
                                       "PENALTIES", "FINISHED", "POSTPONED"};
    for (object fixture : leagueFixtures()) {
        for (const char* key :
             {"homeTeamName", "awayTeamName", "date", "status", "stage", "tv", "stadium"}) {
            ASSERT_TRUE(fixture[key].is_string()) << key;
        }
        EXPECT_TRUE(std::regex_match(text(fixture, "date"), date)) << text(fixture, "date");
        EXPECT_TRUE(states.contains(text(fixture, "status"))) << text(fixture, "status");
        ASSERT_TRUE(fixture["result"].is_object());
        for (const char* side : {"goalsHomeTeam", "goalsAwayTeam"}) {
            const auto value = fixture["result"][side];
            // A side without a score must be null, so a missing key fails here as well as a text.
            EXPECT_TRUE(value.is_int64() || value.is_null()) << side;
        }
    }
}

// Every ordered pair of clubs must occur once, spread over rounds in which each club plays once.
// The round number is taken from the end of the stage text.
TEST(FeedLeagueDocument, IsADoubleRoundRobinOfTheTwentyTableClubs) {
    const std::set<std::string> stadiumKeys{
        "ARSENAL",           "BOURNEMOUTH",       "BRIGHTON AND HOVE",
        "BURNLEY",           "CARDIFF CITY",      "CHELSEA",
        "CRYSTAL PALACE",    "EVERTON",           "FULHAM",
        "HUDDERSFIELD TOWN", "LEICESTER CITY",    "LIVERPOOL",
        "MANCHESTER CITY",   "MANCHESTER UNITED", "NEWCASTLE",
        "SOUTHAMPTON",       "TOTTENHAM HOTSPUR", "WATFORD",
        "WEST HAM UNITED",   "WOLVERHAMPTON"};
    const std::regex stage(R"(English Premier League \| Jornada (\d+))");
    // Pairs are ordered, so A at home to B and B at home to A are two different entries. A second
    // insert of the same pair returns false and fails the test.
    std::set<std::pair<std::string, std::string>> pairings;
    std::map<int, std::multiset<std::string>> clubsByRound;
    std::set<std::string> clubs;
    std::size_t count = 0;
    for (object fixture : leagueFixtures()) {
        const std::string home = text(fixture, "homeTeamName");
        const std::string away = text(fixture, "awayTeamName");
        std::smatch round;
        const std::string stageText = text(fixture, "stage");
        ASSERT_TRUE(std::regex_match(stageText, round, stage)) << stageText;
        // Here the braces add two separate club names to the round, while in the next statement
        // they form one home and away pair.
        clubsByRound[std::stoi(round[1])].insert({home, away});
        EXPECT_TRUE(pairings.insert({home, away}).second) << home << " v " << away << " twice";
        // The expected names are in capitals, so the fixture's spelling is converted before the
        // two sets are compared.
        clubs.insert(upperAscii(home));
        ++count;
    }
    // Twenty clubs with nineteen home matches each give 380 fixtures, and 19 opponents met twice
    // give 38 rounds.
    EXPECT_EQ(count, 380u);
    EXPECT_EQ(clubs, stadiumKeys);
    ASSERT_EQ(clubsByRound.size(), 38u);
    for (const auto& [round, inRound] : clubsByRound) {
        // Twenty different clubs need at least ten matches. With 380 matches over 38 rounds that
        // leaves exactly ten for each round, so no club can appear twice in one.
        EXPECT_EQ(std::set<std::string>(inRound.begin(), inRound.end()).size(), 20u)
            << "round " << round << " has a club twice";
    }
    // Together with the uniqueness check above, this makes each pair of clubs meet exactly twice,
    // once on each ground.
    for (const auto& [home, away] : pairings) {
        EXPECT_TRUE(pairings.contains({away, home})) << "no return match " << away << " v " << home;
    }
}

// Compares each status with the kick-off time relative to kNow, then checks which mix of states
// the day of kNow offers.
TEST(FeedLeagueDocument, StatesFollowTheMomentOfGeneration) {
    const std::string now = kNow;
    std::multiset<std::string> today;
    for (object fixture : leagueFixtures()) {
        const std::string status = text(fixture, "status");
        const std::string date = text(fixture, "date");
        // The states are counted for today's matches only, while the checks below apply to the
        // whole season.
        if (dayPart(date) == dayPart(now)) {
            today.insert(status);
        }
        // These four states mean the match has begun, so its kick-off must lie before now and both
        // sides need a score. Dates are compared as text, which works because they share one
        // fixed-width UTC form.
        if (status == "FINISHED" || status == "LIVE" || status == "EXTRATIME" ||
            status == "PENALTIES") {
            EXPECT_LT(date, now) << status << " match has not kicked off";
            EXPECT_TRUE(isNumber(fixture, "goalsHomeTeam") && isNumber(fixture, "goalsAwayTeam"));
        }
        // A match still to come must have a later kick-off and no home score yet. POSTPONED and
        // TBD matches are not tied to the clock here.
        if (status == "TIMED") {
            EXPECT_GT(date, now);
            EXPECT_TRUE(fixture["result"]["goalsHomeTeam"].is_null());
        }
    }
    // The multiset keeps repeated states, so count() gives the number of today's matches in each.
    // The four rarer states must occur exactly once, the others at least as often as stated.
    EXPECT_GE(today.count("LIVE"), 2u);
    for (const char* once : {"EXTRATIME", "PENALTIES", "POSTPONED", "TBD"}) {
        EXPECT_EQ(today.count(once), 1u) << once;
    }
    EXPECT_GE(today.count("FINISHED"), 1u);
    EXPECT_GE(today.count("TIMED"), 1u);
}

// Reads the events of every fixture that has them, checks their text form and adds up the goals of
// each side to compare with the stated result.
TEST(FeedLeagueDocument, EventsUseTheDetailTextFormsAndAddUpToTheScore) {
    // The form is a side prefix, a minute, optional added time of one digit, an apostrophe and a
    // text without further apostrophes. For example, "L-45+2' Name (P)" matches, while "45' Name"
    // lacks the prefix and does not.
    const std::regex eventText(R"((L-|V-)(\d+)(\+\d)?' [^']+)");
    std::set<std::string> goalMarks;
    bool awaySide = false;
    for (object fixture : leagueFixtures()) {
        if (!hasKey(fixture, "events")) {
            continue;
        }
        int home = 0;
        int away = 0;
        for (object event : fixture["events"].get_array()) {
            // An event is an object with a single member whose key is the kind and whose value is
            // the text. The size is asserted first because only the first member is read.
            ASSERT_EQ(event.size(), 1u);
            const auto [kind, value] = *event.begin();
            ASSERT_THAT(std::string(kind), testing::AnyOf("goal", "red", "change"));
            const std::string eventString(value.get_string().value());
            ASSERT_TRUE(std::regex_match(eventString, eventText)) << eventString;
            awaySide = awaySide || eventString.starts_with("V-");
            if (kind == "change") {
                EXPECT_NE(eventString.find(','), std::string::npos) << eventString;
            }
            // The prefix alone decides which side gains the goal: L- counts for home and V- for
            // away, also when the text ends in "(OG)".
            if (kind == "goal") {
                (eventString.starts_with("L-") ? home : away) += 1;
                for (const char* mark : {"(OG)", "(P)"}) {
                    if (eventString.ends_with(mark)) {
                        goalMarks.insert(mark);
                    }
                }
            }
        }
        // number() throws on null, so a fixture that lists events must also have a score, even
        // when none of the events is a goal.
        EXPECT_EQ(home, number(fixture["result"], "goalsHomeTeam")) << text(fixture, "date");
        EXPECT_EQ(away, number(fixture["result"], "goalsAwayTeam")) << text(fixture, "date");
    }
    // These flags gather over the whole season: there must be an away event somewhere, and both
    // goal marks must occur at least once.
    EXPECT_TRUE(awaySide);
    EXPECT_EQ(goalMarks, (std::set<std::string>{"(OG)", "(P)"}));
}

// Both kinds of text are optional for a fixture, but where present they must split into figures
// that add up: 100 for possession and eleven players for a line-up.
TEST(FeedLeagueDocument, LineUpsAndPossessionUseTheirTextForms) {
    std::set<std::size_t> partCounts;
    for (object fixture : leagueFixtures()) {
        if (hasKey(fixture, "posession")) {
            const std::string possession = text(fixture, "posession");
            const auto dash = possession.find('-');
            ASSERT_NE(dash, std::string::npos);
            // For example "55-45" splits at the dash into 55 and 45, which add up to 100.
            EXPECT_EQ(std::stoi(possession.substr(0, dash)) +
                          std::stoi(possession.substr(dash + 1)),
                      100);
        }
        for (const char* key : {"localSquad", "visitorSquad"}) {
            if (!hasKey(fixture, key)) {
                continue;
            }
            const std::string lineUp = text(fixture, key);
            std::vector<std::string> parts;
            std::size_t players = 0;
            // Splits at each slash. The last part has no slash after it, so end becomes npos,
            // substr() takes the rest and the loop stops before the wrapped start is used.
            for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
                end = lineUp.find('/', start);
                parts.push_back(lineUp.substr(start, end - start));
                // Names in a part are separated by commas, so a part holds one more player than it
                // has commas. Parts of 1, 4, 4 and 2 players have 0, 3, 3 and 1 commas and give
                // 11.
                players += std::size_t(std::ranges::count(parts.back(), ',')) + 1;
            }
            // The first part may name one player only.
            EXPECT_EQ(parts.front().find(','), std::string::npos) << "one goalkeeper: " << lineUp;
            EXPECT_EQ(players, 11u) << lineUp;
            partCounts.insert(parts.size());
        }
    }
    // Line-ups of four parts and of five parts must both occur, and no other number of parts may.
    EXPECT_EQ(partCounts, (std::set<std::size_t>{4, 5}));
}

// Exactly one fixture may have a penalties object. It must be finished with a level score, and the
// kicks of both sides are checked as one list.
TEST(FeedLeagueDocument, OneMatchDecidedOnPenaltiesCarriesAMissedKick) {
    int shootouts = 0;
    for (object fixture : leagueFixtures()) {
        if (!hasKey(fixture, "penalties")) {
            continue;
        }
        ++shootouts;
        EXPECT_EQ(text(fixture, "status"), "FINISHED");
        EXPECT_EQ(number(fixture["result"], "goalsHomeTeam"),
                  number(fixture["result"], "goalsAwayTeam"));
        // Joining both sides with a comma lets one pattern check them together. An empty side
        // would leave a stray comma at the start or end, and the match would fail.
        const std::string kicks =
            text(fixture["penalties"], "home") + "," + text(fixture["penalties"], "away");
        EXPECT_NE(kicks.find("/F"), std::string::npos) << kicks;
        // Each kick is a name followed by /G or /F, as in "One/G,Two/F". The check before this one
        // asks for at least one /F.
        EXPECT_TRUE(std::regex_match(kicks, std::regex(R"([^,/]+/[GF](,[^,/]+/[GF])*)"))) << kicks;
    }
    EXPECT_EQ(shootouts, 1);
}

// Builds the table again from the fixtures and compares it with the published rows, their order
// included.
TEST(FeedLeagueDocument, StandingsAreComputedFromTheFinishedResults) {
    struct Totals {
        std::int64_t played = 0, goals = 0, against = 0, points = 0;
    };
    std::map<std::string, Totals> expected;
    for (object fixture : leagueFixtures()) {
        // Matches in play have a score too, but they must not count towards the table yet.
        if (text(fixture, "status") != "FINISHED") {
            continue;
        }
        const std::int64_t home = number(fixture["result"], "goalsHomeTeam");
        const std::int64_t away = number(fixture["result"], "goalsAwayTeam");
        auto add = [](Totals& totals, std::int64_t scored, std::int64_t conceded) {
            totals.played += 1;
            totals.goals += scored;
            totals.against += conceded;
            // A 2-1 win gives 3 points and 0, a 1-1 draw gives 1 to each side. The lambda is
            // called twice per match, with the goals swapped for the away club.
            totals.points += scored > conceded ? 3 : scored == conceded ? 1 : 0;
        };
        add(expected[text(fixture, "homeTeamName")], home, away);
        add(expected[text(fixture, "awayTeamName")], away, home);
    }
    const array groups = generatedFeed().leagueFixtures.root["standings"].get_array();
    ASSERT_EQ(groups.size(), 1u);
    const array rows = groups.at(0).get_array();
    ASSERT_EQ(rows.size(), 20u);
    // Rows whose goal difference disagrees with their goals are counted instead of failing at
    // once, because the table is expected to hold exactly one. A table without such a row fails as
    // well.
    int misstated = 0;
    std::optional<std::tuple<std::int64_t, std::int64_t, std::int64_t>> previous;
    for (object row : rows) {
        // A club without a finished match gets a new entry of zeros here, and its row must then
        // show zeros.
        const Totals& totals = expected[text(row, "teamName")];
        EXPECT_EQ(number(row, "playedGames"), totals.played);
        EXPECT_EQ(number(row, "goals"), totals.goals);
        EXPECT_EQ(number(row, "goalsAgainst"), totals.against);
        EXPECT_EQ(number(row, "points"), totals.points);
        misstated += number(row, "goalDifference") != totals.goals - totals.against ? 1 : 0;
        // Tuples compare from left to right: points, then goal difference, then goals scored. The
        // difference is the computed one, so the misstated row is still ranked by its true
        // figures. With 30 points and +12 each, 25 goals rank above 24.
        const std::tuple rank{totals.points, totals.goals - totals.against, totals.goals};
        if (previous) {
            EXPECT_LE(rank, *previous) << text(row, "teamName") << " ranked too low";
        }
        previous = rank;
    }
    EXPECT_EQ(misstated, 1);
}

// Sorts squads into published and unpublished by whether the goalkeeper text is empty. Twenty
// clubs and México make the 21 published teams, and one more team must have no goalkeepers.
TEST(FeedLeagueDocument, SquadsCoverEveryClubTheNationalTeamAndAnUnpublishedOne) {
    std::set<std::string> published;
    std::vector<std::string> unpublished;
    bool accentedU = false;
    for (object squad : generatedFeed().leagueFixtures.root["squads"].get_array()) {
        for (const char* key :
             {"team", "date", "porteros", "defensores", "centrocampistas", "delanteros"}) {
            // An unpublished squad still needs all six keys as texts: the goalkeeper text may be
            // empty but not missing.
            ASSERT_TRUE(squad[key].is_string()) << key;
        }
        const std::string goalkeepers = text(squad, "porteros");
        if (goalkeepers.empty()) {
            unpublished.push_back(text(squad, "team"));
        } else {
            published.insert(text(squad, "team"));
            // Only defenders and forwards of published squads are searched, and one match anywhere
            // is enough. The letter takes several bytes in UTF-8, so it is looked up as a string,
            // not as a single char.
            accentedU =
                accentedU || (text(squad, "defensores") + text(squad, "delanteros")).find("ú") !=
                                 std::string::npos;
        }
    }
    EXPECT_EQ(published.size(), 21u);
    EXPECT_TRUE(published.contains("México"));
    EXPECT_TRUE(published.contains("Brighton and Hove"));
    EXPECT_EQ(unpublished.size(), 1u);
    EXPECT_TRUE(accentedU);
}

} // namespace
} // namespace velmora::feedtest
