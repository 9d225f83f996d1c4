// SPDX-License-Identifier: MIT
#include "tools/feed/scorers.h"

#include "tools/feed/people.h"
#include "tools/feed/random.h"
#include "tools/feed/standings.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

namespace velmora::feedgen {
namespace {

constexpr std::size_t kListLength = 20;

// A result is enough here whatever the status says, so this is looser than countsForTable, which
// also demands "FINISHED".
bool hasPlayed(const Fixture& fixture) {
    return fixture.result.has_value();
}

} // namespace

std::string scorerClubName(std::string_view team) {
    static constexpr std::array<std::string_view, 8> kWithSuffix{
        "Arsenal", "Chelsea", "Liverpool", "Everton",
        "Fulham",  "Burnley", "Watford",   "Southampton"};
    const bool suffixed = std::ranges::find(kWithSuffix, team) != kWithSuffix.end();
    return std::string(team) + (suffixed ? " FC" : "");
}

std::vector<Scorer> scorersOf(std::span<const Fixture> fixtures, std::uint64_t seed,
                              RosterSource source) {
    std::map<std::pair<std::string, std::string>, int> goals; // (player, team) -> goals
    std::map<std::string, int> matchesPlayed;
    for (const Fixture& fixture : fixtures) {
        if (!hasPlayed(fixture)) {
            continue;
        }
        matchesPlayed[fixture.home] += 1;
        matchesPlayed[fixture.away] += 1;
        for (const Goal& goal : fixture.goals) {
            if (!goal.ownGoal) {
                goals[{goal.player, goal.forHome ? fixture.home : fixture.away}] += 1;
            }
        }
    }
    std::vector<std::tuple<int, std::string, std::string>> ranked;
    for (const auto& [key, count] : goals) {
        ranked.emplace_back(count, key.first, key.second);
    }
    std::ranges::stable_sort(
        ranked, [](const auto& a, const auto& b) { return std::get<0>(a) > std::get<0>(b); });
    if (ranked.size() > kListLength - 2) {
        ranked.resize(kListLength - 2);
    }

    Random random{seed};
    std::vector<Scorer> scorers;
    for (const auto& [count, player, team] : ranked) {
        const int matches = std::max(matchesPlayed[team], 1);
        Scorer scorer{player, scorerClubName(team), count, 0, 0, 0, 0};
        scorer.assists = random.between(0, std::max(1, count / 2 + 1));
        scorer.minutes = std::max(matches * 90 - random.between(0, matches * 20), count * 30);
        scorer.target = count + random.between(count / 2, count + 4);
        scorer.shots = scorer.target + random.between(count / 2 + 1, count + 6);
        scorers.push_back(std::move(scorer));
    }
    // Two squad players who have yet to score close the table: one who shoots, one who does not.
    std::string firstTeam = "Arsenal";
    if (!fixtures.empty()) {
        firstTeam = fixtures.front().home;
    }
    const Roster roster = source(firstTeam, seed);
    scorers.push_back({roster.midfielders[0], scorerClubName(firstTeam), 0, random.between(1, 3),
                       random.between(300, 900), random.between(4, 9), random.between(1, 3)});
    scorers.push_back(
        {roster.defenders[0], scorerClubName(firstTeam), 0, 0, random.between(90, 400), 0, 0});
    return scorers;
}

} // namespace velmora::feedgen
