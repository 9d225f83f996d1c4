// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the match detail reads the feed's free-text fields: events, shoot-out kicks, possession.
namespace velmora::matches {

enum class EventKind { Goal, OwnGoal, PenaltyGoal, RedCard, Substitution };

struct TimelineEvent {
    EventKind kind = EventKind::Goal;
    bool local = false;
    // Empty when the text has no "' " separator: then neither the minute nor the players can be
    // told apart, and only the icon is drawn.
    std::string minute;
    // The scorer (marker cut off), the player sent off, or the first player of a change.
    std::string jugador;
    // The second player of a change.
    std::string secondPlayer;
};

// One event object as drawn. An object without text has nothing to draw and gives nothing; a
// key other than "goal", "red" and "change" is read as a change.
std::optional<TimelineEvent> readEvent(const feed::MatchEvent& event);

struct Kick {
    std::string jugador;
    bool scored = true;
};

// One side's kicks, "taker/flag" joined by ","; the flag "F" marks a miss. An empty list has no
// kicks.
std::vector<Kick> readKicks(std::string_view list);

struct Possession {
    int local = 0;
    int away = 0;
};

// "53-47": two whole percentages, home first. Absent or unreadable gives nothing.
std::optional<Possession> readPossession(const std::optional<std::string_view>& caption);

// FINISHED and the three in-play states: the score and the match's events can be shown.
bool matchPlayed(std::string_view estado);
// LIVE, EXTRATIME and PENALTIES.
bool matchInPlay(std::string_view estado);
// TIMED, TBD and POSTPONED: the fixed events band shows above the notice.
bool showsEventsBand(std::string_view estado);

} // namespace velmora::matches
