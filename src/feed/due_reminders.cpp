// SPDX-License-Identifier: MIT
#include "feed/due_reminders.h"

#include "feed/match_alerts.h"
#include "text/unicode_case.h"

#include <bit>

namespace velmora::feed {

void DueReminders::beginDocument(bool on, std::int64_t now, std::string firstLine, Wanted wanted) {
    on_ = on;
    now_ = now;
    firstLine_ = std::move(firstLine);
    wanted_ = std::move(wanted);
    due_.clear();
    upperNames_.clear();
    recentNames_.fill({});
}

const std::string& DueReminders::upperName(std::string_view name) {
    const auto address = reinterpret_cast<std::uintptr_t>(name.data());
    // A multiplicative hash: its top bits pick the slot.
    constexpr int kShift = 64 - std::countr_zero(kRecentNames);
    RecentName& recent = recentNames_[(address * 0x9e3779b97f4a7c15ULL) >> kShift];
    if (recent.at == name.data() && recent.entry && recent.entry->first == name) {
        return recent.entry->second;
    }
    auto it = upperNames_.find(name);
    if (it == upperNames_.end()) {
        it = upperNames_.emplace(std::string(name), text::toUpperUnicode(name)).first;
    }
    // Entries of the map keep their place when it grows.
    recent = {name.data(), &*it};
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
    due_.push_back({kickoff - kLeadSeconds, std::move(alert), matchKey(partido)});
}

} // namespace velmora::feed
