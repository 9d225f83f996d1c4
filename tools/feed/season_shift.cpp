// SPDX-License-Identifier: MIT
#include "tools/feed/season_shift.h"

#include <QDateTime>
#include <QTimeZone>

namespace velmora::feedgen {

using namespace std::chrono;

int seasonShiftWeeks(Instant anchor) {
    const Day today = dayOf(anchor);
    const year_month_day date{today};
    const int seasonYear = unsigned(date.month()) >= 8 ? 2018 : 2019;
    // 29 February has no day of its own in the season's year: the 28th stands for it.
    const unsigned dayOfMonth =
        std::min(unsigned(date.day()), unsigned((year{seasonYear} / date.month() / last).day()));
    const Day sameDate = dateOf(seasonYear, unsigned(date.month()), dayOfMonth);
    const auto apart = (today - sameDate).count();
    return int(apart >= 0 ? (apart + 3) / 7 : -((-apart + 3) / 7));
}

Instant shiftedKickoff(Instant kickoff, int weeks, const char* zone) {
    if (weeks == 0) {
        return kickoff;
    }
    const QDateTime local = QDateTime::fromSecsSinceEpoch(kickoff, QTimeZone(zone));
    return local.addDays(qint64(weeks) * 7).toSecsSinceEpoch();
}

} // namespace velmora::feedgen
