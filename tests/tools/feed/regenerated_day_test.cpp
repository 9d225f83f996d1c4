// SPDX-License-Identifier: MIT
#include "tools/feed/season.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace velmora::feedgen {
namespace {

constexpr Instant kStart = 1'544'560'260; // 2018-12-11T20:31:00Z

// Today's league round keyed by home club, as it stands at `now` when laid out at kStart.
std::map<std::string, Fixture> todaysRound(Instant now) {
    SeasonOptions options;
    options.now = now;
    options.todayAnchor = kStart;
    std::map<std::string, Fixture> round;
    for (const Fixture& f : generateSeason(options).leagueFixtures) {
        // The window runs from 14:31 to 02:31 the next day, both ends excluded. It is tied to
        // kStart and not to `now`, so both runs select the same matches.
        if (f.kickoff > kStart - 6 * 3600 && f.kickoff < kStart + 6 * 3600) {
            // emplace() keeps the first match of a home club and drops any other, so the size
            // check of 10 in the test would reveal a repeated club.
            round.emplace(f.home, f);
        }
    }
    return round;
}

TEST(FeedRegeneratedDay, TodaysMatchesPlayOutAsTheClockRunsOn) {
    const auto start = todaysRound(kStart);
    const auto later = todaysRound(kStart + 3 * 3600);
    ASSERT_EQ(start.size(), 10u);
    ASSERT_EQ(later.size(), 10u);
    std::map<std::string, int> startStates, laterStates;
    for (const auto& [home, fixture] : start) {
        // Kick-offs stay put; only the states move on.
        EXPECT_EQ(later.at(home).kickoff, fixture.kickoff) << home;
        // operator[] starts a new state at zero, so a state that no match has reads as 0 below.
        ++startStates[fixture.status];
        ++laterStates[later.at(home).status];
    }
    EXPECT_EQ(startStates["LIVE"], 2);
    EXPECT_EQ(startStates["EXTRATIME"], 1);
    EXPECT_EQ(startStates["PENALTIES"], 1);
    // That match kicks off at 22:31 and the later run stands at 23:31, one hour into play.
    EXPECT_EQ(laterStates["LIVE"], 1) << "the 20:31 + 2 h kick-off is in play three hours on";
    EXPECT_EQ(laterStates["EXTRATIME"], 0);
    EXPECT_EQ(laterStates["PENALTIES"], 0);
    EXPECT_EQ(laterStates["FINISHED"], 6);
    EXPECT_EQ(laterStates["POSTPONED"], 1);
    EXPECT_EQ(laterStates["TBD"], 1);
    for (const auto& [home, fixture] : later) {
        if (fixture.status == "FINISHED") {
            EXPECT_TRUE(fixture.result.has_value()) << home;
        }
    }
}

TEST(FeedRegeneratedDay, WithoutAnAnchorTheDayIsLaidOutAroundNow) {
    SeasonOptions anchored;
    anchored.now = kStart;
    anchored.todayAnchor = kStart;
    SeasonOptions plain;
    plain.now = kStart;
    const auto a = generateSeason(anchored).leagueFixtures;
    const auto b = generateSeason(plain).leagueFixtures;
    // Equal sizes are asserted first because the loop uses the same index for both lists.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].kickoff, b[i].kickoff);
        EXPECT_EQ(a[i].status, b[i].status);
    }
}

} // namespace
} // namespace velmora::feedgen
