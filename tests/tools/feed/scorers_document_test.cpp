// SPDX-License-Identifier: MIT
// Both scorers documents: the fields the scorer card reads and figures that fit each other.

#include "tools/feed/generated_feed.h"

#include <gtest/gtest.h>
#include <regex>

namespace velmora::feedtest {
namespace {

using simdjson::dom::object;

// The parameter picks the document: "league" selects the league scorers, and the other value the
// cup scorers.
class FeedScorersDocument : public testing::TestWithParam<const char*> {};

// Walks the rows in document order and checks each against the one before it, then asks for the
// two edge cases over the whole list.
TEST_P(FeedScorersDocument, RowsAreRankedAndTheirFiguresFit) {
    const GeneratedFeed& feed = generatedFeed();
    const Document& document =
        std::string(GetParam()) == "league" ? feed.leagueScorers : feed.cupScorers;
    const simdjson::dom::array rows = document.root.get_array();
    EXPECT_GE(rows.size(), 15u);
    EXPECT_LE(rows.size(), 25u);
    const std::regex minutes(R"(\d+ min)");
    bool noGoal = false;
    bool noShot = false;
    // Starts at the largest value so that the first row passes the ranking check whatever its
    // goals.
    std::int64_t previousGoals = INT64_MAX;
    for (object row : rows) {
        for (const char* key : {"player", "team", "minutesPlayed"}) {
            ASSERT_TRUE(row[key].is_string()) << key;
        }
        for (const char* key : {"goals", "assists", "shots", "target"}) {
            ASSERT_TRUE(row[key].is_int64()) << key;
        }
        EXPECT_TRUE(std::regex_match(text(row, "minutesPlayed"), minutes));
        const std::int64_t goals = number(row, "goals");
        // Equal goals are allowed, so 9, 7, 7, 4 is in order while 7, 9 is not.
        EXPECT_LE(goals, previousGoals) << "not ranked by goals";
        previousGoals = goals;
        EXPECT_LE(number(row, "target"), number(row, "shots"));
        // With the line above this gives goals <= target <= shots, so a row without shots cannot
        // claim a goal.
        EXPECT_LE(goals, number(row, "target"));
        noGoal = noGoal || goals == 0;
        noShot = noShot || number(row, "shots") == 0;
    }
    // The list must include a player without a goal and one without a shot, which may be the same
    // row.
    EXPECT_TRUE(noGoal);
    EXPECT_TRUE(noShot);
}

INSTANTIATE_TEST_SUITE_P(BothCompetitions, FeedScorersDocument, testing::Values("league", "cup"));

// One suffixed club in the league list is enough. The space is part of the test, so a name merely
// ending in those letters does not count.
TEST(FeedScorersDocumentClubs, SomeLeagueClubsCarryTheFcSuffix) {
    bool suffixed = false;
    for (object row : generatedFeed().leagueScorers.root.get_array()) {
        suffixed = suffixed || text(row, "team").ends_with(" FC");
    }
    EXPECT_TRUE(suffixed);
}

} // namespace
} // namespace velmora::feedtest
