// SPDX-License-Identifier: MIT
#pragma once

// Where the real 2018-19 season is replayed: moved by whole weeks so that a moment outside it
// falls on the same day of the season's year, on its own weekday.

#include "tools/feed/calendar.h"

namespace velmora::feedgen {

// Whole weeks the season moves so that `anchor` lies within three days of the same date in the
// season's year (August 2018 to July 2019); 0 for an anchor inside that year.
int seasonShiftWeeks(Instant anchor);

// A kick-off moved by `weeks`, at the same local time in `zone` (an IANA name), whatever the
// clock changes of the two years.
Instant shiftedKickoff(Instant kickoff, int weeks, const char* zone);

} // namespace velmora::feedgen
