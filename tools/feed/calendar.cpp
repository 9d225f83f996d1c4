// SPDX-License-Identifier: MIT
#include "tools/feed/calendar.h"

#include <QDateTime>
#include <QString>
#include <cstdio>

namespace velmora::feedgen {

using namespace std::chrono;

Day dayOf(Instant t) {
    // Rounds down, not towards zero, so -1 falls on 1969-12-31 and the seconds within a day are
    // never negative.
    return floor<days>(sys_seconds{seconds{t}});
}

Instant startOf(Day day) {
    return sys_seconds{day}.time_since_epoch().count();
}

Instant at(Day day, int hour, int minute) {
    return startOf(day) + hour * 3600 + minute * 60;
}

std::string isoDay(Day day) {
    const year_month_day ymd{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(ymd.year()), unsigned(ymd.month()),
                  unsigned(ymd.day()));
    return text;
}

std::string isoInstant(Instant t) {
    const Instant inDay = t - startOf(dayOf(t));
    char time[16];
    std::snprintf(time, sizeof time, "T%02d:%02d:%02dZ", int(inDay / 3600), int(inDay / 60 % 60),
                  int(inDay % 60));
    return isoDay(dayOf(t)) + time;
}

Day onOrAfter(Day from, weekday wanted) {
    // Weekday subtraction wraps to 0 to 6 days: Thursday to Tuesday gives 5, the same weekday 0.
    return from + (wanted - weekday{from});
}

Day dateOf(int y, unsigned m, unsigned d) {
    return year{y} / month{m} / day{d};
}

std::optional<Instant> parseInstant(std::string_view text) {
    const QDateTime parsed =
        QDateTime::fromString(QString::fromUtf8(text.data(), qsizetype(text.size())), Qt::ISODate);
    // Text without an offset parses as local time and is refused, since its meaning would depend
    // on the machine's time zone.
    if (!parsed.isValid() || parsed.timeSpec() == Qt::LocalTime) {
        return std::nullopt;
    }
    return parsed.toSecsSinceEpoch();
}

Instant currentInstant() {
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace velmora::feedgen
