// SPDX-License-Identifier: MIT
// The real 2018-19 season: football's rules hold at any moment, the real results come out, and
// a moment outside the season replays it moved by whole weeks.

#include "tools/feed/calendar.h"
#include "tools/feed/cup.h"
#include "tools/feed/real_matches.h"
#include "tools/feed/real_season.h"
#include "tools/teams/teams.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <set>

namespace velmora::feedgen {
namespace {

Instant instant(const char* iso) {
    return parseInstant(iso).value();
}

Season seasonAt(const char* iso, std::uint64_t seed = 7) {
    SeasonOptions options;
    options.kind = SeasonKind::Real;
    options.now = instant(iso);
    options.seed = seed;
    return realSeason(options);
}

bool isCup(const Fixture& fixture) {
    return fixture.stage.find(kCupLabel) != std::string::npos;
}

// Both competitions as the app shows them: the league and the cup, without the other
// competitions the cup document carries.
std::vector<Fixture> shownFixtures(const Season& season) {
    std::vector<Fixture> shown = season.leagueFixtures;
    std::ranges::copy_if(season.cupFixtures, std::back_inserter(shown), isCup);
    return shown;
}

int stateRank(const std::string& status) {
    static const std::map<std::string, int> kRanks{
        {"TIMED", 0},     {"TBD", 0},       {"POSTPONED", 0}, {"LIVE", 1},
        {"EXTRATIME", 2}, {"PENALTIES", 3}, {"FINISHED", 4}};
    return kRanks.at(status);
}

// "L-45+2' Ben Norstead (P)" is a goal of Ben Norstead; an own goal counts for no one.
std::optional<std::string> scorerOf(const Event& event) {
    if (event.kind != "goal" || event.text.ends_with(" (OG)")) {
        return std::nullopt;
    }
    std::string name = event.text.substr(event.text.find("' ") + 2);
    if (name.ends_with(" (P)")) {
        name.resize(name.size() - 4);
    }
    return name;
}

struct Moment {
    const char* what;
    const char* now;
};

// ctest names a case by its parameter: by what it is, not by its bytes.
void PrintTo(const Moment& moment, std::ostream* os) {
    *os << moment.what;
}

// Ordered in time: each moment is a later look at the same replay than the one before.
const std::vector<Moment> kMoments{
    {"before the season", "2018-08-03T12:00:00Z"},
    {"opening day", "2018-08-11T15:30:00Z"},
    {"a group night", "2018-12-11T20:31:00Z"},
    {"Boxing Day", "2018-12-26T16:10:00Z"},
    {"a league Saturday", "2019-01-12T15:50:00Z"},
    {"a knock-out night in extra time", "2019-03-06T21:55:00Z"},
    {"the weekend the clocks change", "2019-03-31T14:30:00Z"},
    {"a quarter-final night", "2019-04-17T20:40:00Z"},
    {"the league's last day", "2019-05-12T14:45:00Z"},
    {"the final", "2019-06-01T19:50:00Z"},
    {"after the season", "2019-07-10T12:00:00Z"},
};

class RealSeasonRules : public testing::TestWithParam<Moment> {};

TEST_P(RealSeasonRules, FootballsRulesHold) {
    const Instant now = instant(GetParam().now);
    const Season season = seasonAt(GetParam().now);
    const std::vector<Fixture> shown = shownFixtures(season);
    ASSERT_FALSE(season.leagueFixtures.empty());

    std::map<std::string, std::vector<Instant>> kickoffs;
    for (const Fixture& fixture : shown) {
        SCOPED_TRACE(fixture.home + " - " + fixture.away + " " + isoInstant(fixture.kickoff));
        kickoffs[fixture.home].push_back(fixture.kickoff);
        kickoffs[fixture.away].push_back(fixture.kickoff);
        if (!isCup(fixture)) {
            EXPECT_NE(fixture.status, "EXTRATIME");
            EXPECT_NE(fixture.status, "PENALTIES");
            EXPECT_FALSE(fixture.penalties);
        }
        const int rank = stateRank(fixture.status);
        if (rank == 0) {
            EXPECT_GT(fixture.kickoff, now);
            EXPECT_FALSE(fixture.result);
        } else if (rank < 4) {
            EXPECT_LE(fixture.kickoff, now);
            EXPECT_LT(now - fixture.kickoff, 3 * 3600);
        } else {
            EXPECT_GE(now - fixture.kickoff, 105 * 60);
        }
        if (fixture.result) {
            int home = 0;
            int away = 0;
            for (const Goal& goal : fixture.goals) {
                (goal.forHome ? home : away) += 1;
            }
            EXPECT_EQ(fixture.result->home, home);
            EXPECT_EQ(fixture.result->away, away);
        }
    }
    for (auto& [team, times] : kickoffs) {
        std::ranges::sort(times);
        for (std::size_t i = 1; i < times.size(); ++i) {
            EXPECT_GE(times[i] - times[i - 1], 48 * 3600)
                << team << " plays at " << isoInstant(times[i - 1]) << " and "
                << isoInstant(times[i]);
        }
    }

    // Every table row is what its team's finished matches add up to: the league's rows over the
    // league, the cup groups' over the group matches.
    std::vector<Fixture> groupMatches;
    std::ranges::copy_if(shown, std::back_inserter(groupMatches), [](const Fixture& f) {
        return f.stage.find("Fase de Grupos") != std::string::npos;
    });
    std::vector<std::pair<std::vector<StandingRow>, const std::vector<Fixture>*>> tables{
        {season.leagueTable, &season.leagueFixtures}};
    for (const auto& group : season.cupGroups) {
        tables.emplace_back(group, &groupMatches);
    }
    for (const auto& [table, fixtures] : tables) {
        for (const StandingRow& row : table) {
            SCOPED_TRACE(row.team);
            EXPECT_EQ(row.points, 3 * row.won + row.drawn);
            int played = 0;
            int goals = 0;
            int against = 0;
            for (const Fixture& fixture : *fixtures) {
                const bool home = fixture.home == row.team;
                if (fixture.status != "FINISHED" || (!home && fixture.away != row.team)) {
                    continue;
                }
                played += 1;
                goals += home ? fixture.result->home : fixture.result->away;
                against += home ? fixture.result->away : fixture.result->home;
            }
            EXPECT_EQ(row.played, played);
            EXPECT_EQ(row.goals, goals);
            EXPECT_EQ(row.goalsAgainst, against);
        }
    }

    // A scorer's tally is his goals in the events the documents carry.
    const std::vector<std::pair<const std::vector<Scorer>*, bool>> lists{
        {&season.leagueScorers, false}, {&season.cupScorers, true}};
    for (const auto& [scorers, cup] : lists) {
        std::map<std::string, int> inEvents;
        for (const Fixture& fixture : shown) {
            if (isCup(fixture) != cup || !fixture.events) {
                continue;
            }
            for (const Event& event : *fixture.events) {
                if (const auto name = scorerOf(event)) {
                    inEvents[*name] += 1;
                }
            }
        }
        for (const Scorer& scorer : *scorers) {
            EXPECT_EQ(scorer.goals, inEvents[scorer.player]) << scorer.player;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, RealSeasonRules, testing::ValuesIn(kMoments),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

TEST(RealSeason, ScoresAndStatesNeverGoBackAsTheClockRunsOn) {
    std::map<std::string, Fixture> earlier;
    // The moments, plus a few minutes apart on one evening.
    std::vector<const char*> nows;
    for (const Moment& moment : kMoments) {
        nows.push_back(moment.now);
        if (std::string_view(moment.now).starts_with("2019-03-06")) {
            nows.insert(nows.end(), {"2019-03-06T22:05:00Z", "2019-03-06T22:25:00Z"});
        }
    }
    for (const char* now : nows) {
        std::map<std::string, Fixture> current;
        for (const Fixture& fixture : shownFixtures(seasonAt(now))) {
            current[fixture.stage + fixture.home + fixture.away] = fixture;
        }
        for (const auto& [key, before] : earlier) {
            SCOPED_TRACE(key + " at " + now);
            const auto after = current.find(key);
            ASSERT_NE(after, current.end());
            EXPECT_GE(stateRank(after->second.status), stateRank(before.status));
            if (before.result) {
                ASSERT_TRUE(after->second.result);
                EXPECT_GE(after->second.result->home, before.result->home);
                EXPECT_GE(after->second.result->away, before.result->away);
            }
        }
        earlier = std::move(current);
    }
}

const Fixture* findFixture(const std::vector<Fixture>& fixtures, std::string_view home,
                           std::string_view away, std::string_view stage) {
    const auto found = std::ranges::find_if(fixtures, [&](const Fixture& f) {
        return f.home == home && f.away == away && f.stage.find(stage) != std::string::npos;
    });
    return found == fixtures.end() ? nullptr : &*found;
}

const Tie* findTie(const Season& season, std::string_view round, std::string_view team) {
    const auto found = std::ranges::find_if(season.bracket, [&](const Tie& tie) {
        return tie.round == round && (tie.first == team || tie.second == team);
    });
    return found == season.bracket.end() ? nullptr : &*found;
}

TEST(RealSeasonResults, TheLeagueEndsWithCityOnePointAboveLiverpool) {
    const Season season = seasonAt("2019-05-12T23:00:00Z");
    ASSERT_GE(season.leagueTable.size(), 2u);
    EXPECT_EQ(season.leagueTable[0].team, "Manchester City");
    EXPECT_EQ(season.leagueTable[0].points, 98);
    EXPECT_EQ(season.leagueTable[0].played, 38);
    EXPECT_EQ(season.leagueTable[1].team, "Liverpool");
    EXPECT_EQ(season.leagueTable[1].points, 97);
}

TEST(RealSeasonResults, TheRoundOf16IsDecidedAsItWas) {
    const Season season = seasonAt("2019-03-14T12:00:00Z");
    const Tie* ajax = findTie(season, "Octavos de Final", "Ajax");
    ASSERT_NE(ajax, nullptr);
    EXPECT_EQ(ajax->first, "Ajax");
    EXPECT_EQ(ajax->second, "Real Madrid");
    EXPECT_EQ(ajax->summary, "5-3");
    EXPECT_EQ(ajax->winner, 1);

    // Porto went through in extra time of the second leg at home.
    const Tie* porto = findTie(season, "Octavos de Final", "FC Porto");
    ASSERT_NE(porto, nullptr);
    EXPECT_EQ(porto->first, "AS Roma");
    EXPECT_EQ(porto->summary, "3-4");
    EXPECT_EQ(porto->winner, 2);
    const Fixture* second =
        findFixture(season.cupFixtures, "FC Porto", "AS Roma", "Octavos de Final - Vuelta");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->result->home, 3);
    EXPECT_EQ(second->result->away, 1);
    EXPECT_EQ(second->nextRound, 1);
    EXPECT_EQ(second->message, "Global 4-3");
    EXPECT_TRUE(std::ranges::any_of(*second->events, [](const Event& e) {
        return e.kind == "goal" && std::stoi(e.text.substr(2)) > 90;
    })) << "the deciding goal comes in extra time";

    // Manchester United through on away goals in Paris.
    const Tie* united = findTie(season, "Octavos de Final", "Manchester United");
    ASSERT_NE(united, nullptr);
    EXPECT_EQ(united->summary, "3-3");
    EXPECT_EQ(united->winner, 1);
    EXPECT_EQ(findFixture(season.cupFixtures, "Paris Saint-Germain", "Manchester United", "Vuelta")
                  ->message,
              "Global 3-3, gol de visitante");
}

TEST(RealSeasonResults, PortoAndRomaAreInExtraTimeAtTheirRealScore) {
    const Season season = seasonAt("2019-03-06T21:55:00Z");
    const Fixture* match = findFixture(season.cupFixtures, "FC Porto", "AS Roma", "Vuelta");
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->status, "EXTRATIME");
    EXPECT_EQ(match->result->home, 2);
    EXPECT_EQ(match->result->away, 1);
}

TEST(RealSeasonResults, TottenhamLoseTheFinalToLiverpool) {
    const Season season = seasonAt("2019-06-02T08:00:00Z");
    const Fixture* final =
        findFixture(season.cupFixtures, "Tottenham Hotspur", "Liverpool", "| Final");
    ASSERT_NE(final, nullptr);
    EXPECT_EQ(final->status, "FINISHED");
    EXPECT_EQ(final->result->home, 0);
    EXPECT_EQ(final->result->away, 2);
    ASSERT_FALSE(season.bracket.empty());
    const Tie& last = season.bracket.back();
    EXPECT_EQ(last.round, "Final");
    EXPECT_EQ(last.winner, 2);
    // The bracket's columns feed each other: the finalists come from the two semi-finals.
    const auto semis = season.bracket.end() - 3;
    EXPECT_TRUE(semis[0].first == "Tottenham Hotspur" || semis[0].second == "Tottenham Hotspur");
    EXPECT_TRUE(semis[1].first == "Liverpool" || semis[1].second == "Liverpool");
}

TEST(RealSeasonResults, AKnockOutRoundIsPublishedOnceTheRoundBeforeIsOver) {
    const Season groups = seasonAt("2018-12-11T20:31:00Z");
    EXPECT_EQ(findFixture(groups.cupFixtures, "Ajax", "Real Madrid", "Octavos"), nullptr);
    EXPECT_TRUE(std::ranges::all_of(groups.bracket, [](const Tie& t) { return t.first.empty(); }));
    const Season drawn = seasonAt("2018-12-20T12:00:00Z");
    EXPECT_NE(findFixture(drawn.cupFixtures, "Ajax", "Real Madrid", "Octavos de Final - Ida"),
              nullptr);
    EXPECT_EQ(findFixture(drawn.cupFixtures, "Ajax", "Juventus", "Cuartos"), nullptr);
}

TEST(RealSeasonFiles, EveryClubIsOneTheAppKnows) {
    const std::vector<RealMatch>& matches = realMatches();
    EXPECT_EQ(std::ranges::count(matches, true, &RealMatch::league), 380);
    EXPECT_EQ(std::ranges::count(matches, false, &RealMatch::league), 125);
    for (const RealMatch& match : matches) {
        EXPECT_NE(teams::findTeam(match.home), nullptr) << match.home;
        EXPECT_NE(teams::findTeam(match.away), nullptr) << match.away;
    }
}

// Local kick-off times of the files are read across the clock changes of both zones.
TEST(RealSeasonFiles, KickOffTimesAreConvertedFromLocalTime) {
    struct Case {
        const char* home;
        const char* away;
        const char* utc;
    };
    const std::vector<Case> cases{
        {"Manchester United", "Leicester City", "2018-08-10T19:00:00Z"}, // 20:00 BST
        {"Liverpool", "Napoli", "2018-12-11T20:00:00Z"},                 // 21:00 CET
        {"FC Porto", "AS Roma", "2019-03-06T20:00:00Z"},                 // 21:00 CET
        {"Tottenham Hotspur", "Liverpool", "2019-06-01T19:00:00Z"},      // 21:00 CEST
    };
    for (const Case& c : cases) {
        const auto found = std::ranges::find_if(realMatches(), [&](const RealMatch& m) {
            return m.home == c.home && m.away == c.away && isoInstant(m.kickoff) == c.utc;
        });
        EXPECT_NE(found, realMatches().end()) << c.home << " - " << c.away << " at " << c.utc;
    }
}

TEST(RealSeasonShift, AMomentOutsideTheSeasonReplaysItOnTheSameWeekdaysAndLocalHours) {
    const char* now = "2027-01-09T15:50:00Z"; // a Saturday afternoon
    const Season season = seasonAt(now);
    const std::vector<RealMatch>& real = realMatches();
    ASSERT_EQ(season.leagueFixtures.size(), 380u);
    std::set<Instant> shifts;
    for (std::size_t i = 0; i < season.leagueFixtures.size(); ++i) {
        const QTimeZone london("Europe/London");
        const QDateTime played = QDateTime::fromSecsSinceEpoch(real[i].kickoff, london);
        const QDateTime replayed =
            QDateTime::fromSecsSinceEpoch(season.leagueFixtures[i].kickoff, london);
        EXPECT_EQ(replayed.time(), played.time()) << i;
        const qint64 days = played.date().daysTo(replayed.date());
        EXPECT_EQ(days % 7, 0) << i;
        shifts.insert(days);
    }
    EXPECT_EQ(shifts.size(), 1u) << "every match moves alike";
    for (const Fixture& fixture : shownFixtures(season)) {
        EXPECT_GE(fixture.kickoff, instant("2026-07-01T00:00:00Z")) << fixture.home;
    }
    // The matches of that Saturday are those of a Saturday of January 2019, in play at 15:50.
    const Day today = dayOf(instant(now));
    int live = 0;
    for (const Fixture& fixture : season.leagueFixtures) {
        if (dayOf(fixture.kickoff) == today) {
            live += fixture.status == "LIVE" ? 1 : 0;
        }
    }
    EXPECT_GE(live, 3);
}

TEST(RealSeasonShift, AMomentInsideTheSeasonsYearIsNotMoved) {
    const Season season = seasonAt("2019-07-10T12:00:00Z");
    EXPECT_EQ(season.leagueFixtures.front().kickoff, realMatches().front().kickoff);
    EXPECT_TRUE(std::ranges::all_of(season.leagueFixtures,
                                    [](const Fixture& f) { return f.status == "FINISHED"; }));
}

TEST(RealSeasonPeople, SquadsAreInventedAndStablePerTeamAndSeed) {
    const Season first = seasonAt("2018-12-11T20:31:00Z", 7);
    const Season again = seasonAt("2019-02-01T10:00:00Z", 7);
    const Season other = seasonAt("2018-12-11T20:31:00Z", 8);
    ASSERT_FALSE(first.squads.empty());
    EXPECT_EQ(first.squads[0].team, "Arsenal");
    EXPECT_EQ(first.squads[0].forwards, again.squads[0].forwards);
    EXPECT_NE(first.squads[0].forwards, other.squads[0].forwards);
    // None of the synthetic season's borrowed surnames of real players.
    for (const char* famous : {"Kane", "Salah", "Mbappé", "Ødegaard", "Kimmich", "de Jong"}) {
        for (const SquadList& squad : first.squads) {
            if (squad.team == "México") {
                continue; // the national team's call-up is a real one
            }
            EXPECT_EQ((squad.defenders + squad.midfielders + squad.forwards).find(famous),
                      std::string::npos)
                << squad.team << " has a " << famous;
        }
    }
}

} // namespace
} // namespace velmora::feedgen
