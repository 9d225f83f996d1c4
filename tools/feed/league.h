// SPDX-License-Identifier: MIT
#pragma once

#include "tools/feed/fixture_setup.h"

namespace velmora::feedgen {

inline constexpr std::string_view kLeagueLabel = "English Premier League";
inline constexpr int kLeagueRounds = 38;

// The 20 league clubs, in the shared team table's order.
std::vector<std::string> leagueClubs();

// A double round-robin of the league clubs over 38 rounds. The round nearest to `now` is played
// on the day of `now`, with matches finished, in play, in extra time, in a shoot-out, postponed,
// to be decided and still to come, so that every day shows a live matchday.
// Today's round is laid out around `anchor` and stands as it would at `now` (anchor <= now).
std::vector<Fixture> leagueSeason(Instant now, Instant anchor, Rosters& rosters, Random& random);

// Match days of the rounds (Saturdays, with a few midweek Tuesdays) for the season that starts in
// August of `startYear`.
std::vector<Day> leagueRoundDays(int startYear);

} // namespace velmora::feedgen
