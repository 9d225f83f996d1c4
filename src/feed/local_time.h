// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace velmora::feed {

// The kick-off instant of a fixture's `date`: characters 1 to 10 the UTC date (YYYY-MM-DD),
// character 11 not read, characters 12 to 19 the UTC time (HH:MM:SS). Nothing when the text is
// shorter or its date or time is not a real one.
std::optional<std::int64_t> parseKickoffUtc(std::string_view date);

// Local calendar time under the device zone's own rules, so half-hour zones and matches beyond
// a summer-time change get their true local times. A round's matches share a few kick-off
// times and a document lists a round's matches together, so each distinct instant is
// converted once and the one converted last is checked first.
class LocalZone {
public:
    using Convert = std::function<std::tm(std::int64_t)>;

    // Without a converter: the C library's local time under TZ.
    explicit LocalZone(Convert convert = {});
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

    // Held by the zone as long as it lives.
    const std::tm& at(std::int64_t epochSeconds);

private:
    Convert convert_;
    // Elements of the map keep their place when it grows.
    std::unordered_map<std::int64_t, std::tm> held_;
    const std::pair<const std::int64_t, std::tm>* last_ = nullptr;
};

// "YYYY-MM-DD" and "HH:MM:SS" of a calendar time.
std::string dateText(const std::tm& local);
std::string timeText(const std::tm& local);

// Writes the last `count` decimal digits of a non-negative `value` at `at`, zero-padded.
void putDigits(std::string& text, std::size_t at, std::size_t count, int value);

} // namespace velmora::feed
