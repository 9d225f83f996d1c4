#pragma once

#include "feed/records.h"
#include "store/follow_tables.h"

#include <set>
#include <string>
#include <string_view>

namespace velmora::app {

// The teams the user follows. A team is kept under the name the team filters compare: the
// feed's name with its ASCII letters in capitals ("BAYERN MüNCHEN"), so a standings row's
// "arsenal" and a fixture's "ARSENAL" are the same team whatever form a screen draws.
class FollowedTeams {
public:
    explicit FollowedTeams(store::FileSqlite& store) : tables_(store) {}

    // Creates the tables when missing and reads the followed set; start-up calls it once the
    // database is open.
    void load();

    static std::string keyOf(std::string_view team);

    bool empty() const { return teams_.empty(); }
    bool isFollowed(std::string_view team) const;
    bool followsEither(const feed::Partido& partido) const;
    // Stored at once, so a kill right after the tap keeps it.
    void setFollowed(std::string_view team, bool followed);

    store::FollowTables& tables() { return tables_; }

private:
    store::FollowTables tables_;
    std::set<std::string, std::less<>> teams_;
};

} // namespace velmora::app
