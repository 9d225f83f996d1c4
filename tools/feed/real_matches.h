// SPDX-License-Identifier: MIT
#pragma once

// The real 2018-19 season of both competitions, read from the files bundled with the tool.

#include "tools/feed/calendar.h"
#include "tools/feed/season.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora::feedgen {

struct RealMatch {
    bool league = true;
    std::string round; // as the file names it: "Matchday 17", "Group C", "Round of 16", "Final"
    std::string home;  // in the team table's spelling
    std::string away;
    Instant kickoff = 0;                // UTC
    const char* zone = "Europe/London"; // the local time the file gives
    std::optional<Score> halfTime;
    Score fullTime;
    std::optional<Score> extraTime; // the score after extra time, counting the first 90 minutes
};

// Every match of the league, then of the cup, in the files' order. Read once; an unreadable
// bundle (a broken build) gives an empty list and says so on stderr.
const std::vector<RealMatch>& realMatches();

// The team table's name for a team as the files write it ("AFC Ajax (NED)" is "Ajax").
std::string teamNamed(std::string_view fileName);

} // namespace velmora::feedgen
