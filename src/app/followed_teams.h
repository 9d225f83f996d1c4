// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"
#include "store/follow_tables.h"

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace velmora::app {

// The teams the user follows, and what the alerts last saw of each of their matches. A team is
// kept under the name the team filters compare: the feed's name with its ASCII letters in
// capitals ("BAYERN MüNCHEN"), so a standings row's "arsenal" and a fixture's "ARSENAL" are the
// same team whatever form a screen draws.
class FollowedTeams {
public:
    explicit FollowedTeams(store::FileSqlite& store) : tables_(store) {}

    // Creates the tables when missing and reads the followed set and what was seen; start-up
    // calls it once the database is open.
    void load();

    static std::string keyOf(std::string_view team);

    bool empty() const { return teams_.empty(); }
    bool isFollowed(std::string_view team) const;
    bool followsEither(const feed::Partido& partido) const;
    // Stored at once, so a kill right after the tap keeps it. Following a team also stores how
    // each of its `listed` matches stands now, so the first change after the tap alerts; a
    // match already watched for its other team keeps what was seen of it.
    void setFollowed(std::string_view team, bool followed,
                     std::span<const feed::Partido> listed = {});

    // What the alerts last saw of a match (by `feed::matchKey`), or null before the first look.
    const store::SeenMatch* lastSeen(std::string_view match) const;
    void remember(const store::SeenMatch& seen);

private:
    store::FollowTables tables_;
    std::set<std::string, std::less<>> teams_;
    std::map<std::string, store::SeenMatch, std::less<>> seen_;
};

} // namespace velmora::app
