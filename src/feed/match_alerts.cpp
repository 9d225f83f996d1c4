// SPDX-License-Identifier: MIT
#include "feed/match_alerts.h"

#include "feed/match_progress.h"

#include <algorithm>
#include <string_view>

namespace velmora::feed {
namespace {

// The minutes of one kind of event, in the feed's order, for one side ("L-" home, "V-" away,
// empty for both); an event text is "L-23' Player".
std::vector<std::string> minutesOf(const Partido& partido, std::string_view kind,
                                   std::string_view side) {
    std::vector<std::string> minutes;
    if (!partido.eventos) {
        return minutes;
    }
    for (const MatchEvent& event : *partido.eventos) {
        const std::string_view caption = event.caption;
        if (event.kind != kind || (!side.empty() && caption.substr(0, 2) != side)) {
            continue;
        }
        const std::string_view rest = caption.substr(2);
        const auto mark = rest.find('\'');
        // "L-23' Player" gives "23". An event without the mark still adds an empty entry, so
        // positions keep matching the count of goals or cards.
        minutes.emplace_back(mark == std::string_view::npos ? std::string_view{}
                                                            : rest.substr(0, mark));
    }
    return minutes;
}

// The score can run ahead of the listed events; an index past the list gives an empty minute.
std::string nth(const std::vector<std::string>& minutes, int index) {
    return index >= 0 && index < static_cast<int>(minutes.size()) ? minutes[index] : std::string{};
}

int redCards(const Partido& partido) {
    int count = 0;
    if (partido.eventos) {
        for (const MatchEvent& event : *partido.eventos) {
            count += event.kind == "red" ? 1 : 0;
        }
    }
    return count;
}

} // namespace

std::string matchKey(const Partido& partido) {
    std::string key(partido.eq_local);
    key.append("|").append(partido.eq_visitante).append("|").append(partido.fase);
    return key;
}

store::SeenMatch seenNow(const Partido& partido) {
    store::SeenMatch seen;
    seen.match = matchKey(partido);
    const MatchProgress progress = progressOf(partido);
    seen.home = progress.home;
    seen.away = progress.away;
    seen.state = std::string(progress.state);
    seen.redCards = redCards(partido);
    return seen;
}

store::SeenMatch seenAfter(const store::SeenMatch& seen, const Partido& now) {
    store::SeenMatch after = seenNow(now);
    const MatchProgress earlier{seen.state, seen.home, seen.away};
    const MatchProgress later{after.state, after.home, after.away};
    if (stateGoesBack(earlier, later)) {
        after.state = seen.state;
    }
    if (stateGoesBack(earlier, later) || scoreGoesBack(earlier, later)) {
        after.home = seen.home;
        after.away = seen.away;
    }
    after.redCards = std::max(after.redCards, seen.redCards);
    return after;
}

std::vector<MatchAlert> alertsSince(const store::SeenMatch& seen, const Partido& now) {
    const store::SeenMatch current = seenAfter(seen, now);
    std::vector<MatchAlert> alerts;
    const bool wasPlaying = inPlay(seen.state) || seen.state == "FINISHED";
    if (!wasPlaying && inPlay(current.state)) {
        alerts.push_back({AlertKind::KickOff, 0, 0, {}});
    }
    int home = std::max(seen.home, 0);
    int away = std::max(seen.away, 0);
    if (current.home >= 0 && current.away >= 0) {
        const auto homeMinutes = minutesOf(now, "goal", "L-");
        const auto awayMinutes = minutesOf(now, "goal", "V-");
        if (current.home < home || current.away < away) {
            home = std::min(home, current.home);
            away = std::min(away, current.away);
            alerts.push_back({AlertKind::GoalDisallowed, home, away, {}});
        }
        while (home < current.home) {
            ++home;
            alerts.push_back({AlertKind::Goal, home, away, nth(homeMinutes, home - 1)});
        }
        while (away < current.away) {
            ++away;
            alerts.push_back({AlertKind::Goal, home, away, nth(awayMinutes, away - 1)});
        }
        if (current.redCards > seen.redCards) {
            const auto reds = minutesOf(now, "red", "");
            for (int card = seen.redCards; card < current.redCards; ++card) {
                alerts.push_back({AlertKind::RedCard, home, away, nth(reds, card)});
            }
        }
    }
    if (seen.state != "FINISHED" && current.state == "FINISHED") {
        alerts.push_back({AlertKind::FullTime, home, away, {}});
    }
    return alerts;
}

} // namespace velmora::feed
