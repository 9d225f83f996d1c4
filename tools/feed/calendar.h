// SPDX-License-Identifier: MIT
#pragma once

// UTC instants as whole seconds since the epoch, and the calendar arithmetic the season needs.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::feedgen {

using Instant = std::int64_t;
using Day = std::chrono::sys_days;

Day dayOf(Instant t);
Instant at(Day day, int hour, int minute);
Instant startOf(Day day);

// "2018-12-11T20:00:00Z": the fixture date form, 19 characters before the zone letter.
std::string isoInstant(Instant t);
std::string isoDay(Day day);

// The first given weekday on or after `from`.
Day onOrAfter(Day from, std::chrono::weekday weekday);
Day dateOf(int year, unsigned month, unsigned day);

// Accepts "YYYY-MM-DDTHH:MM:SSZ" and other ISO 8601 forms with an explicit offset.
std::optional<Instant> parseInstant(std::string_view text);
Instant currentInstant();

} // namespace velmora::feedgen
