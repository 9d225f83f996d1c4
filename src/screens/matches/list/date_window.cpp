#include "screens/matches/list/date_window.h"

#include <cstdio>

namespace velmora::matches {
namespace {

constexpr std::int64_t kNearBefore = 1'209'600;   // 14 days
constexpr std::int64_t kNearAfter = 2'937'600;    // 34 days
constexpr std::int64_t kWideEachWay = 15'724'800; // 182 days

} // namespace

std::string fechaLocal(const platform::Device& device, std::int64_t epochSeconds) {
    const std::tm local = device.localTime(epochSeconds);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday);
    return buffer;
}

VentanaFechas ventanaFechas(const platform::Device& device, std::int64_t now, bool ancha) {
    if (ancha) {
        return {fechaLocal(device, now - kWideEachWay), fechaLocal(device, now + kWideEachWay)};
    }
    return {fechaLocal(device, now - kNearBefore), fechaLocal(device, now + kNearAfter)};
}

} // namespace velmora::matches
