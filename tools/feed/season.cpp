// SPDX-License-Identifier: MIT
#include "tools/feed/season.h"

#include "tools/feed/cup.h"
#include "tools/feed/league.h"
#include "tools/feed/scorers.h"
#include "tools/feed/standings.h"

namespace velmora::feedgen {
namespace {

std::vector<Fixture> europeanCupOnly(const std::vector<Fixture>& fixtures) {
    std::vector<Fixture> cup;
    for (const Fixture& fixture : fixtures) {
        if (fixture.stage.find(kCupLabel) != std::string::npos) {
            cup.push_back(fixture);
        }
    }
    return cup;
}

} // namespace

void finishSeason(Season& season, const SeasonOptions& options, Rosters& rosters) {
    const std::vector<std::string> clubs = leagueClubs();
    season.leagueTable = tableOf(clubs, season.leagueFixtures);
    // Real feeds now and then state a goal difference that does not add up; the app computes its
    // own, so one row says one goal more than it should.
    season.leagueTable[season.leagueTable.size() / 2].statedDifference += 1;

    const std::string callUp = isoDay(dayOf(options.now) - std::chrono::days{3});
    for (const std::string& club : clubs) {
        season.squads.push_back(squadOf(rosters.of(club), callUp));
    }
    season.squads.push_back(
        squadOf(nationalSquad(), isoDay(dayOf(options.now) - std::chrono::days{40})));
    season.squads.push_back({"España", "", "", "", "", ""});

    season.leagueScorers =
        scorersOf(season.leagueFixtures, options.seed ^ 0x5c0e, rosters.source());
    season.cupScorers =
        scorersOf(europeanCupOnly(season.cupFixtures), options.seed ^ 0xc0b, rosters.source());
}

Season generateSeason(const SeasonOptions& options) {
    Random root{options.seed};
    Rosters rosters{options.seed};
    Season season;

    Random others = root.fork(0);
    season.cupFixtures = otherCompetitionFixtures(options.now, rosters, others);
    // A larger scale repeats the whole season with fresh results; tables, bracket and scorers
    // then count every copy, the bracket and the cup groups follow the first.
    for (int copy = 0; copy < std::max(1, options.scale); ++copy) {
        Random leagueRandom = root.fork(std::uint64_t(2 * copy + 1));
        auto league =
            leagueSeason(options.now, options.todayAnchor ? options.todayAnchor : options.now,
                         rosters, leagueRandom);
        season.leagueFixtures.insert(season.leagueFixtures.end(), league.begin(), league.end());

        Random cupRandom = root.fork(std::uint64_t(2 * copy + 2));
        CupSeason cup = cupSeason(options.now, rosters, cupRandom);
        season.cupFixtures.insert(season.cupFixtures.end(), cup.fixtures.begin(),
                                  cup.fixtures.end());
        if (copy == 0) {
            season.cupGroups = std::move(cup.groups);
            season.bracket = std::move(cup.bracket);
        }
    }

    finishSeason(season, options, rosters);
    return season;
}

} // namespace velmora::feedgen
