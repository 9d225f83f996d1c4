// SPDX-License-Identifier: MIT
#include "screens/matches/opening_match.h"

namespace velmora::matches {

std::optional<std::size_t> openingMatch(const std::vector<FixtureDay>& fixtures,
                                        const std::string& today) {
    std::optional<std::size_t> lastFinished;
    for (std::size_t i = 0; i < fixtures.size(); ++i) {
        const bool finished = fixtures[i].estado == "FINISHED";
        // Zero-padded YYYY-MM-DD strings sort as dates, so plain string comparison suffices.
        if (!finished && fixtures[i].fecha >= today) {
            return i;
        }
        if (finished) {
            lastFinished = i;
        }
    }
    // Returning here for an empty list also keeps size() - 1 below from wrapping around.
    if (lastFinished || fixtures.empty()) {
        return lastFinished;
    }
    return fixtures.size() - 1;
}

} // namespace velmora::matches
