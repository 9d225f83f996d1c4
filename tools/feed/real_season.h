// SPDX-License-Identifier: MIT
#pragma once

#include "tools/feed/season.h"

namespace velmora::feedgen {

// The real 2018-19 season of both competitions as it stood at `options.now`: finished matches
// with their real scores, the ones under way at their real minute, the rest to come, and the
// tables, scorers and bracket that follow from them. Players are invented. A moment outside the
// season's year replays it moved by whole weeks (see seasonShiftWeeks).
Season realSeason(const SeasonOptions& options);

} // namespace velmora::feedgen
