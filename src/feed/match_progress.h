// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"

#include <string_view>

namespace velmora::feed {

// A match in play: its score may still change either way.
bool inPlay(std::string_view estado);

// What a later copy of a fixtures document may say of a match without going back on an earlier
// one: a finished match stays finished, and a score never drops except while the match is in
// play (a goal taken back). A score of -1 is no score.
struct MatchProgress {
    std::string_view state;
    int home = -1;
    int away = -1;
};

// The state and the score of a listed match; a match neither in play nor finished has no score,
// whatever 0-0 a feed carries before the kick-off.
MatchProgress progressOf(const Partido& partido);

// Whether `later` takes back the state that `earlier` reached.
bool stateGoesBack(const MatchProgress& earlier, const MatchProgress& later);
// Whether `later` lowers a score of `earlier` while the match is not in play.
bool scoreGoesBack(const MatchProgress& earlier, const MatchProgress& later);

} // namespace velmora::feed
