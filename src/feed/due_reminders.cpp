#include "feed/due_reminders.h"

#include "text/unicode_case.h"

namespace velmora::feed {

void DueReminders::beginDocument(bool on, std::int64_t now, std::string firstLine, Wanted wanted) {
    on_ = on;
    now_ = now;
    firstLine_ = std::move(firstLine);
    wanted_ = std::move(wanted);
    due_.clear();
    upperNames_.clear();
}

const std::string& DueReminders::upperName(std::string_view name) {
    auto it = upperNames_.find(name);
    if (it == upperNames_.end()) {
        it = upperNames_.emplace(std::string(name), text::toUpperUnicode(name)).first;
    }
    return it->second;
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
    const std::string& home = upperName(partido.eq_local);
    const std::string& away = upperName(partido.eq_visitante);
    std::string alert;
    alert.reserve(firstLine_.size() + home.size() + away.size() + 6);
    alert.append(firstLine_).append("\n").append(home).append(" VS. ").append(away);
    due_.push_back({kickoff - kLeadSeconds, std::move(alert)});
}

} // namespace velmora::feed
