// SPDX-License-Identifier: MIT
#include "app/followed_teams.h"

#include "feed/match_alerts.h"
#include "text/ascii_case.h"

namespace velmora::app {

void FollowedTeams::load() {
    tables_.create();
    const auto stored = tables_.teams();
    teams_ = {stored.begin(), stored.end()};
    seen_.clear();
    for (store::SeenMatch& seen : tables_.seenMatches()) {
        std::string key = seen.match;
        seen_.insert_or_assign(std::move(key), std::move(seen));
    }
}

std::string FollowedTeams::keyOf(std::string_view team) {
    return text::toUpperAscii(team);
}

bool FollowedTeams::isFollowed(std::string_view team) const {
    // With nobody followed, the answer comes without building a key.
    return !teams_.empty() && teams_.contains(keyOf(team));
}

bool FollowedTeams::followsEither(const feed::Partido& partido) const {
    return isFollowed(partido.eq_local) || isFollowed(partido.eq_visitante);
}

void FollowedTeams::setFollowed(std::string_view team, bool followed,
                                std::span<const feed::Partido> listed) {
    const std::string key = keyOf(team);
    if (followed && !teams_.contains(key)) {
        for (const feed::Partido& partido : listed) {
            const bool home = keyOf(partido.eq_local) == key;
            const bool away = keyOf(partido.eq_visitante) == key;
            const bool watchedAlready = (home && isFollowed(partido.eq_visitante)) ||
                                        (away && isFollowed(partido.eq_local));
            if ((home || away) && !watchedAlready) {
                remember(feed::seenNow(partido));
            }
        }
    }
    tables_.setFollowed(key, followed);
    if (followed) {
        teams_.insert(key);
    } else {
        teams_.erase(key);
    }
}

const store::SeenMatch* FollowedTeams::lastSeen(std::string_view match) const {
    const auto found = seen_.find(match);
    return found == seen_.end() ? nullptr : &found->second;
}

void FollowedTeams::remember(const store::SeenMatch& seen) {
    tables_.remember(seen);
    seen_.insert_or_assign(seen.match, seen);
}

} // namespace velmora::app
