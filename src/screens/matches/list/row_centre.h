// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"

#include <functional>
#include <string>
#include <string_view>

namespace velmora::matches {

// The states of a match in play: its row gets the live result box and, unless it carries a
// message, a running clock.
bool isInPlay(std::string_view estado);

// Which of the four looks the text in the middle of a match row takes.
enum class CentreStyle {
    ToBeDefined, // kick-off not fixed yet
    KickOff,     // kick-off time
    Postponed,   // postponed, with or without a score
    Score,       // the score
};

struct RowCentre {
    std::string caption;
    CentreStyle textStyle;
};

// The text in the middle of a match row, by the first rule that holds: "TBD" shows that the time
// is to be fixed (even with a score), "POSTPONED" says so (with or without a score), no score or
// "TIMED" shows the kick-off time, anything else shows the score.
RowCentre rowCentre(const feed::Partido& partido,
                    const std::function<std::string(std::string_view)>& traducir);

} // namespace velmora::matches
