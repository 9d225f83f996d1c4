// SPDX-License-Identifier: MIT
#pragma once

// The generated season as plain records, before it is written out as feed documents.

#include "tools/feed/calendar.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora::feedgen {

struct Score {
    int home = 0;
    int away = 0;
};

struct Goal {
    bool forHome = true;
    int minute = 0;
    std::string player; // the scorer, or for an own goal the defender who put it in
    bool penalty = false;
    bool ownGoal = false;
};

struct Event {
    std::string kind; // "goal", "red" or "change"
    std::string text; // side prefix, minute, "' ", player(s)
};

struct Shootout {
    std::string home; // "Taker/G,Taker/F,..."
    std::string away;
};

struct Fixture {
    std::string home;
    std::string away;
    Instant kickoff = 0;
    std::string status; // "TIMED", "LIVE", "FINISHED", ...
    std::string stage;
    std::optional<Score> result;
    std::optional<std::string> message;
    std::optional<int> nextRound;
    std::optional<std::vector<Event>> events;
    std::optional<std::string> possession;
    std::optional<std::string> localSquad;
    std::optional<std::string> visitorSquad;
    std::string stadium;
    std::string tv;
    std::optional<Shootout> penalties;
    std::vector<Goal> goals; // the goals behind `result`, for the scorers tables
};

struct StandingRow {
    std::string team;
    int played = 0;
    int won = 0;
    int drawn = 0;
    int lost = 0;
    int goals = 0;
    int goalsAgainst = 0;
    int points = 0;
    int statedDifference = 0; // what the document says; real feeds are sometimes off
};

struct Scorer {
    std::string player;
    std::string team;
    int goals = 0;
    int assists = 0;
    int minutes = 0;
    int shots = 0;
    int target = 0;
};

struct SquadList {
    std::string team;
    std::string date;
    std::string goalkeepers;
    std::string defenders;
    std::string midfielders;
    std::string forwards;
};

struct Tie {
    std::string round; // "Octavos de Final", ...
    std::string first; // home team of the first leg, "" while unknown
    std::string second;
    std::string summary; // aggregate score text, "" until decided
    int winner = 0;      // 0 undecided, 1 first, 2 second
};

struct Season {
    std::vector<Fixture> leagueFixtures;
    std::vector<StandingRow> leagueTable;
    std::vector<SquadList> squads;
    std::vector<Scorer> leagueScorers;

    std::vector<Fixture> cupFixtures; // European cup and the other competitions
    std::vector<std::vector<StandingRow>> cupGroups;
    std::vector<Scorer> cupScorers;
    std::vector<Tie> bracket;
};

// Which season the documents carry: the real 2018-19 one as played, or one made up from scratch
// (which --scale can multiply for stress runs).
enum class SeasonKind { Real, Synthetic };

struct SeasonOptions {
    Instant now = 0;
    // The moment today's league round is laid out around (the real season: the moment its
    // replay is placed by). A server that regenerates the feed keeps it at its start and moves
    // `now` on, so today's matches play out instead of moving with the clock. 0: the same as
    // `now`.
    Instant todayAnchor = 0;
    std::uint64_t seed = 1;
    int scale = 1;
    SeasonKind kind = SeasonKind::Real;
};

Season generateSeason(const SeasonOptions& options);

class Rosters;
// What every season derives from its fixtures: the league table, the squads and both scorers
// tables.
void finishSeason(Season& season, const SeasonOptions& options, Rosters& rosters);

} // namespace velmora::feedgen
