// SPDX-License-Identifier: MIT
#include "screens/matches/list/match_clock.h"

#include "platform/log/console_log.h"

#include <cstdio>

namespace velmora::matches {
namespace {

// The timetable of a match in seconds after its kick-off.
constexpr std::int64_t kFirstHalfEnd = 2700;
constexpr std::int64_t kAdded1 = 2760;
constexpr std::int64_t kAdded2 = 2820;
constexpr std::int64_t kBreakStart = 2880;
constexpr std::int64_t kSecondHalfStart = 3780;
constexpr std::int64_t kSecondHalfEnd = 6480;
constexpr std::int64_t kAdded91 = 6540;
constexpr std::int64_t kAdded92 = 6600;
constexpr std::int64_t kNinetyEnd = 6660;
constexpr std::int64_t kExtraFirstStart = 6960;
constexpr std::int64_t kExtraBreakStart = 7860;
constexpr std::int64_t kExtraSecondStart = 8040;
constexpr std::int64_t kExtraSecondEnd = 8940;

// What each half's display is shifted back by: the added time and the breaks before it.
constexpr std::int64_t kSecondHalfShift = 1080;
constexpr std::int64_t kExtraFirstShift = 1560;
constexpr std::int64_t kExtraSecondShift = 1740;

std::string minutesAndSeconds(std::int64_t seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return buffer;
}

bool within(std::int64_t e, std::int64_t from, std::int64_t below) {
    return e >= from && e < below;
}

} // namespace

std::string clockText(std::int64_t e, std::string_view estado,
                      const std::function<std::string(std::string_view)>& traducir) {
    // A second the timetable leaves between two windows goes to the later one.
    if (e >= 0 && e <= kFirstHalfEnd) {
        return minutesAndSeconds(e + 1);
    }
    if (e > kFirstHalfEnd && e < kAdded1) {
        return "45+1'";
    }
    if (within(e, kAdded1, kAdded2)) {
        return "45+2'";
    }
    if (within(e, kAdded2, kBreakStart)) {
        return "45+3'";
    }
    if (within(e, kBreakStart, kSecondHalfStart)) {
        return traducir("half-time");
    }
    if (e >= kSecondHalfStart && e <= kSecondHalfEnd) {
        return minutesAndSeconds(e - kSecondHalfShift);
    }
    if (e > kSecondHalfEnd && e < kAdded91) {
        return "90+1'";
    }
    if (within(e, kAdded91, kAdded92)) {
        return "90+2'";
    }
    if (within(e, kAdded92, kNinetyEnd)) {
        return "90+3'";
    }
    // From here on the match is past its ninety minutes, or not started yet (e below 0).
    if (estado == "EXTRATIME") {
        if (within(e, kNinetyEnd, kExtraFirstStart) ||
            within(e, kExtraBreakStart, kExtraSecondStart)) {
            return traducir("half-time");
        }
        if (within(e, kExtraFirstStart, kExtraBreakStart)) {
            return minutesAndSeconds(e - kExtraFirstShift);
        }
        if (within(e, kExtraSecondStart, kExtraSecondEnd)) {
            return minutesAndSeconds(e - kExtraSecondShift);
        }
        return traducir("En Vivo");
    }
    if (estado == "PENALTIES") {
        return traducir("Penalties");
    }
    return traducir("En Vivo");
}

MatchClock::MatchClock(platform::Runtime& runtime, const platform::Device& device,
                       const i18n::Traductor& traductor)
    : runtime_(runtime), device_(device), traductor_(traductor) {}

platform::TimerId MatchClock::restarFechas(const feed::Partido& partido,
                                           const std::shared_ptr<platform::TextNode>& label) {
    if (!partido.kickoffUtc) {
        platform::logLine("Hora de inicio no valida: " + std::string(partido.fecha) + " " +
                          std::string(partido.hora));
    }
    return startClock(partido.kickoffUtc, partido.estado, label);
}

platform::TimerId MatchClock::startClock(std::optional<std::int64_t> kickoffUtc,
                                         std::string_view estado,
                                         const std::shared_ptr<platform::TextNode>& label) const {
    // Only the two fields a tick reads; the record itself may go with the next download.
    feed::Partido snapshot;
    snapshot.kickoffUtc = kickoffUtc;
    snapshot.write({.estado = estado});
    std::weak_ptr<platform::TextNode> weak = label;
    // The tick carries its own copy of the clock, so it depends on nothing the list owns.
    return runtime_.addTimer(
        kTickMs,
        [clock = *this, snapshot = std::move(snapshot), weak] {
            if (auto label = weak.lock()) {
                clock.updateTime(snapshot, *label);
            }
        },
        0, weak);
}

void MatchClock::updateTime(const feed::Partido& partido, platform::TextNode& label) const {
    const auto traducir = [this](std::string_view text) { return traductor_.traducir(text); };
    const std::int64_t elapsed =
        partido.kickoffUtc ? device_.nowSeconds() - *partido.kickoffUtc : -1;
    label.setText(clockText(elapsed, partido.estado, traducir));
}

} // namespace velmora::matches
