// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"
#include "feed/short_text_hash.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velmora::feed {

// A kick-off reminder found due, as plain data: when it fires (UTC seconds), its text and the
// match it is for (`matchKey`).
struct DueReminder {
    std::int64_t fireUtc = 0;
    std::string alert;
    std::string match;
};

// Which matches of a document get a kick-off reminder: one a minute before each match that has
// not started and has a kick-off to remind of (not postponed, its time set), while the
// reminders switch is on. The app schedules what this finds.
class DueReminders {
public:
    // Which matches the user wants reminders for; empty wants every match.
    using Wanted = std::function<bool(const Partido&)>;

    static constexpr int kLeadSeconds = 60;
    static constexpr const char* kAlert = "El partido va a comenzar!";

    // The switch, the device clock, the alert's first line and the choice of matches, read once
    // for a document: all hold while its fixtures are built, which run without a break on the
    // event loop.
    void beginDocument(bool on, std::int64_t now, std::string firstLine, Wanted wanted = {});
    // The kick-off counts to the minute (its seconds dropped); a match gets a reminder when that
    // is not before the device clock, even when its fire time is already past. A record without
    // a kick-off instant gets none: there is no moment to remind of.
    void consider(const Partido& partido);
    // What the document found due, in document order; the list starts empty again.
    std::vector<DueReminder> take() { return std::exchange(due_, {}); }

private:
    // A season names each team in many matches, so each name is put in capitals once a
    // document.
    const std::string& upperName(std::string_view name);

    bool on_ = false;
    std::int64_t now_ = 0;
    std::string firstLine_;
    Wanted wanted_;
    std::vector<DueReminder> due_;
    using UpperNames = std::unordered_map<std::string, std::string, ShortTextHash, std::equal_to<>>;
    UpperNames upperNames_;
    // The records of one download point at one shared copy of each team's name, so the copy's
    // address finds the capitals without hashing the text; the text is still compared before a
    // hit counts, since a record outside the download's memory has a copy of its own.
    struct RecentName {
        const char* at = nullptr;
        const UpperNames::value_type* entry = nullptr;
    };
    static constexpr std::size_t kRecentNames = 64;
    std::array<RecentName, kRecentNames> recentNames_{};
};

} // namespace velmora::feed
