// SPDX-License-Identifier: MIT
#include "store/follow_tables.h"

#include "store/sqlite_statement.h"
#include "store/table_definitions.h"

namespace velmora::store {

void FollowTables::create() {
    store_.execute(kFollowedTeams.create);
    store_.execute(kFollowedMatches.create);
}

std::vector<std::string> FollowTables::teams() {
    std::vector<std::string> teams;
    if (SqliteConnection* db = store_.connection()) {
        db->forEachRow("SELECT TEAM FROM FOLLOWED_TEAMS ORDER BY TEAM", {},
                       [&teams](const SqliteStatement& row) {
                           if (auto team = row.textColumn("TEAM")) {
                               teams.push_back(std::move(*team));
                           }
                       });
    }
    return teams;
}

void FollowTables::setFollowed(std::string_view team, bool followed) {
    if (followed) {
        // TEAM is the primary key, so following a team twice keeps one row; OR IGNORE makes the
        // second insert succeed rather than fail.
        store_.execute("INSERT OR IGNORE INTO FOLLOWED_TEAMS (TEAM) VALUES (?)", {team});
    } else {
        store_.execute("DELETE FROM FOLLOWED_TEAMS WHERE TEAM = ?", {team});
    }
}

std::vector<SeenMatch> FollowTables::seenMatches() {
    std::vector<SeenMatch> seen;
    if (SqliteConnection* db = store_.connection()) {
        db->forEachRow("SELECT MATCH, HOME, AWAY, STATE, RED_CARDS FROM FOLLOWED_MATCHES", {},
                       [&seen](const SqliteStatement& row) {
                           SeenMatch match;
                           match.match = row.textColumn("MATCH").value_or("");
                           // The score columns are NOT NULL, so a match without a score is stored
                           // as -1 and reads back as -1.
                           match.home = row.intColumn("HOME").value_or(-1);
                           match.away = row.intColumn("AWAY").value_or(-1);
                           match.state = row.textColumn("STATE").value_or("");
                           match.redCards = row.intColumn("RED_CARDS").value_or(0);
                           seen.push_back(std::move(match));
                       });
    }
    return seen;
}

void FollowTables::remember(const SeenMatch& seen) {
    // MATCH is the primary key, so a match remembered at 1-0 and then at 2-0 leaves one row,
    // holding 2-0.
    store_.execute("INSERT OR REPLACE INTO FOLLOWED_MATCHES (MATCH, HOME, AWAY, STATE, RED_CARDS) "
                   "VALUES (?, ?, ?, ?, ?)",
                   {seen.match, seen.home, seen.away, seen.state, seen.redCards});
}

} // namespace velmora::store
