// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace velmora::matches {

// A stage text is the competition, " | ", then the round. Without the separator both parts are
// empty: the text names neither for sure.
struct StageParts {
    std::string competition;
    std::string roundName;
};
StageParts splitStage(std::string_view fase);

} // namespace velmora::matches
