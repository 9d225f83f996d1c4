// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace velmora::matches {

// What a team's fixture list needs to know of each match to choose where it opens.
struct FixtureDay {
    std::string fecha; // YYYY-MM-DD, local
    std::string estado;
};

// The match a team's fixture list (in match-list order) opens on: the first not yet finished
// on `today` (YYYY-MM-DD, local) or later, else the last one finished, else the last one; none
// for an empty list.
std::optional<std::size_t> openingMatch(const std::vector<FixtureDay>& fixtures,
                                        const std::string& today);

} // namespace velmora::matches
