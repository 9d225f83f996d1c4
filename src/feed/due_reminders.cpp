#include "feed/due_reminders.h"

#include "text/unicode_case.h"

namespace velmora::feed {

void DueReminders::beginDocument(bool on, std::int64_t now, std::string firstLine, Wanted wanted) {
    on_ = on;
    now_ = now;
    firstLine_ = std::move(firstLine);
    wanted_ = std::move(wanted);
    due_.clear();
}

void DueReminders::consider(const Partido& partido) {
    // A postponed match, or one whose time is still "TBD", has no kick-off to remind of.
    if (!on_ || !partido.kickoffUtc || partido.estado == "POSTPONED" || partido.estado == "TBD") {
        return;
    }
    if (wanted_ && !wanted_(partido)) {
        return;
    }
    const std::int64_t utc = *partido.kickoffUtc;
    const std::int64_t kickoff = utc - ((utc % 60) + 60) % 60;
    if (now_ > kickoff) {
        return;
    }
    // The stored names are upper-cased in ASCII only; the user reads them in full capitals.
    std::string alert = firstLine_;
    alert.append("\n").append(text::toUpperUnicode(partido.eq_local)).append(" VS. ");
    alert.append(text::toUpperUnicode(partido.eq_visitante));
    due_.push_back({kickoff - kLeadSeconds, std::move(alert)});
}

} // namespace velmora::feed
