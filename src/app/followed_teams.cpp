/*
 * Keeps the followed teams in memory as a sorted set of capitalised keys, backed by a table.
 * Lookups use the set alone, so `load` has to run first.
 */
#include "app/followed_teams.h"

#include "text/ascii_case.h"

namespace velmora::app {

void FollowedTeams::load() {
    tables_.create();
    const auto stored = tables_.teams();
    teams_ = {stored.begin(), stored.end()};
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

void FollowedTeams::setFollowed(std::string_view team, bool followed) {
    const std::string key = keyOf(team);
    // Table and set get the same key, so both agree after each tap.
    tables_.setFollowed(key, followed);
    if (followed) {
        teams_.insert(key);
    } else {
        teams_.erase(key);
    }
}

} // namespace velmora::app
