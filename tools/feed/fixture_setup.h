// SPDX-License-Identifier: MIT
#pragma once

// What the league and the cup share when they lay out and play their fixtures.

#include "tools/feed/match_play.h"
#include "tools/feed/season.h"

#include <map>
#include <span>

namespace velmora::feedgen {

class Rosters {
public:
    explicit Rosters(std::uint64_t seed, RosterSource source = rosterFor)
        : seed_(seed), source_(source) {}
    const Roster& of(const std::string& team);
    RosterSource source() const { return source_; }

private:
    std::uint64_t seed_;
    RosterSource source_;
    std::map<std::string, Roster> cache_;
};

// The season that `now` falls in starts in August of this year.
int seasonStartYear(Instant now);

// The state a match has at `now` when nothing unusual happened to it.
PlayState regularState(Instant kickoff, Instant now);
std::string statusOf(const PlayState& state);

// One team's squad as the league document lists it, called up on `date`.
SquadList squadOf(const Roster& roster, std::string date);

// Fills the score, timeline, line-ups, stadium and channel of a fixture whose teams, kick-off and
// stage are set.
void settleFixture(Fixture& fixture, const PlayState& state,
                   std::span<const std::string_view> channels, Rosters& rosters, Random& random);

} // namespace velmora::feedgen
