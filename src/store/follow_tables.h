// SPDX-License-Identifier: MIT
#pragma once

#include "store/file_sqlite.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::store {

// What the match alerts last saw of one followed team's match. A score of -1 is no score.
struct SeenMatch {
    std::string match;
    int home = -1;
    int away = -1;
    std::string state;
    int redCards = 0;
};

// The tables behind followed teams, beside the settings in db.sqlite: FOLLOWED_TEAMS holds one
// row per team the user follows, keyed as the team filters compare names; FOLLOWED_MATCHES
// holds what the alerts last saw of each followed match, so that an event alerts once, also
// across a restart. Each write is one statement, so a kill leaves the old or the new row.
class FollowTables {
public:
    explicit FollowTables(FileSqlite& store) : store_(store) {}

    // Creates the tables when missing; nothing else in the file changes.
    void create();

    std::vector<std::string> teams();
    void setFollowed(std::string_view team, bool followed);

    std::vector<SeenMatch> seenMatches();
    void remember(const SeenMatch& seen);

private:
    FileSqlite& store_;
};

} // namespace velmora::store
