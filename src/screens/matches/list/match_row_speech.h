// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"

#include <functional>
#include <string>
#include <string_view>

namespace velmora::matches {

// What a screen reader says of a match row, in the list's language: the teams with the score
// ("Liverpool 1, Napoli 0") or the teams and what the middle of the row shows instead ("Arsenal
// contra Everton, 17:30"), then how the match stands (full time, or the live clock in words),
// then what else the row shows: its message, the team that goes through, the followed mark.
class MatchRowSpeech {
public:
    MatchRowSpeech(const feed::Partido& partido,
                   const std::function<std::string(std::string_view)>& traducir, bool followed);

    // The row's name; `clock` holds the live clock's words for a row that runs one.
    std::string name(std::string_view clock = {}) const;

private:
    std::string teams_;
    std::string notes_;
};

} // namespace velmora::matches
