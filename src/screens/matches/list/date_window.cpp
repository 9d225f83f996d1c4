// SPDX-License-Identifier: MIT
#include "screens/matches/list/date_window.h"

#include <cstdio>

namespace velmora::matches {
namespace {

constexpr std::int64_t kNearBefore = 1'209'600;   // 14 days
constexpr std::int64_t kNearAfter = 2'937'600;    // 34 days
constexpr std::int64_t kWideEachWay = 15'724'800; // 182 days

} // namespace

std::string localDate(const platform::Device& device, std::int64_t epochSeconds) {
    const std::tm local = device.localTime(epochSeconds);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday);
    return buffer;
}

DateWindow dateWindow(const platform::Device& device, std::int64_t now, bool wide) {
    if (wide) {
        return {localDate(device, now - kWideEachWay), localDate(device, now + kWideEachWay)};
    }
    // contains() leaves out both ends: if today is day 20, `from` is day 6 and day 7 is the first
    // one drawn.
    return {localDate(device, now - kNearBefore), localDate(device, now + kNearAfter)};
}

} // namespace velmora::matches
