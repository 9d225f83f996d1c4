// SPDX-License-Identifier: MIT
#include "tools/feed/fixture_setup.h"

#include "tools/teams/teams.h"

#include <algorithm>

namespace velmora::feedgen {

const Roster& Rosters::of(const std::string& team) {
    auto found = cache_.find(team);
    if (found == cache_.end()) {
        found = cache_.emplace(team, source_(team, seed_)).first;
    }
    return found->second;
}

namespace {

std::string listed(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

} // namespace

SquadList squadOf(const Roster& roster, std::string date) {
    return {roster.team,
            std::move(date),
            listed(roster.goalkeepers),
            listed(roster.defenders),
            listed(roster.midfielders),
            listed(roster.forwards)};
}

// July starts a new season: March 2019 gives 2018, July 2019 gives 2019.
int seasonStartYear(Instant now) {
    const std::chrono::year_month_day today{dayOf(now)};
    return unsigned(today.month()) >= 7 ? int(today.year()) : int(today.year()) - 1;
}

// At 50 minutes after kick-off it is half-time, minute 45; at 70 minutes, (4200 - 1080) / 60 + 1
// gives 53.
PlayState regularState(Instant kickoff, Instant now) {
    const Instant elapsed = now - kickoff;
    if (elapsed < 0) {
        return {};
    }
    if (elapsed >= 115 * 60) {
        return {PlayState::Phase::Finished, 90, false, false};
    }
    // The second half starts 63 minutes after kick-off, at the 45th minute of play.
    const int minute = elapsed < 2700   ? int(elapsed / 60) + 1
                       : elapsed < 3780 ? 45
                                        : std::min(90, int((elapsed - 1080) / 60) + 1);
    return {PlayState::Phase::InPlay, minute, false, false};
}

std::string statusOf(const PlayState& state) {
    switch (state.phase) {
    case PlayState::Phase::NotStarted:
        return "TIMED";
    case PlayState::Phase::InPlay:
        return state.minute > 90 ? "EXTRATIME" : "LIVE";
    case PlayState::Phase::Finished:
        return "FINISHED";
    }
    return "TIMED";
}

void settleFixture(Fixture& fixture, const PlayState& state,
                   std::span<const std::string_view> channels, Rosters& rosters, Random& random) {
    // A status set by the caller is kept.
    if (fixture.status.empty()) {
        fixture.status = statusOf(state);
    }
    const teams::Team* host = teams::findTeam(fixture.home);
    // Some records leave the stadium out; the app then looks it up by the home team.
    if (host != nullptr && !random.chance(0.15)) {
        fixture.stadium = std::string(host->stadium);
    }
    fixture.tv = std::string(random.pick(channels));
    playMatch(fixture, rosters.of(fixture.home), rosters.of(fixture.away), state, random);
}

} // namespace velmora::feedgen
