// SPDX-License-Identifier: MIT
#include "screens/matches/list/match_clock.h"

#include "i18n/fill_in.h"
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

ClockReading readClock(std::int64_t e, std::string_view estado) {
    using Kind = ClockReading::Kind;
    // A second the timetable leaves between two windows goes to the later one.
    if (e >= 0 && e <= kFirstHalfEnd) {
        return {Kind::Running, e + 1};
    }
    if (e > kFirstHalfEnd && e < kAdded1) {
        return {Kind::Added, 45, 1};
    }
    if (within(e, kAdded1, kAdded2)) {
        return {Kind::Added, 45, 2};
    }
    if (within(e, kAdded2, kBreakStart)) {
        return {Kind::Added, 45, 3};
    }
    if (within(e, kBreakStart, kSecondHalfStart)) {
        return {Kind::Break};
    }
    if (e >= kSecondHalfStart && e <= kSecondHalfEnd) {
        return {Kind::Running, e - kSecondHalfShift};
    }
    if (e > kSecondHalfEnd && e < kAdded91) {
        return {Kind::Added, 90, 1};
    }
    if (within(e, kAdded91, kAdded92)) {
        return {Kind::Added, 90, 2};
    }
    if (within(e, kAdded92, kNinetyEnd)) {
        return {Kind::Added, 90, 3};
    }
    // From here on the match is past its ninety minutes, or not started yet (e below 0).
    if (estado == "EXTRATIME") {
        if (within(e, kNinetyEnd, kExtraFirstStart) ||
            within(e, kExtraBreakStart, kExtraSecondStart)) {
            return {Kind::Break};
        }
        if (within(e, kExtraFirstStart, kExtraBreakStart)) {
            return {Kind::Running, e - kExtraFirstShift};
        }
        if (within(e, kExtraSecondStart, kExtraSecondEnd)) {
            return {Kind::Running, e - kExtraSecondShift};
        }
        return {Kind::InPlay};
    }
    if (estado == "PENALTIES") {
        return {Kind::ShootOut};
    }
    return {Kind::InPlay};
}

std::string clockText(const ClockReading& reading,
                      const std::function<std::string(std::string_view)>& traducir) {
    switch (reading.kind) {
    case ClockReading::Kind::Running:
        return minutesAndSeconds(reading.value);
    case ClockReading::Kind::Added:
        return std::to_string(reading.value) + "+" + std::to_string(reading.added) + "'";
    case ClockReading::Kind::Break:
        return traducir("half-time");
    case ClockReading::Kind::ShootOut:
        return traducir("Penalties");
    case ClockReading::Kind::InPlay:
        break;
    }
    return traducir("En Vivo");
}

std::string clockText(std::int64_t elapsed, std::string_view estado,
                      const std::function<std::string(std::string_view)>& traducir) {
    return clockText(readClock(elapsed, estado), traducir);
}

std::string spokenClock(const ClockReading& reading,
                        const std::function<std::string(std::string_view)>& traducir) {
    switch (reading.kind) {
    case ClockReading::Kind::Running:
        return i18n::fillIn(traducir("minuto #"), {std::to_string(reading.spokenMinute())});
    case ClockReading::Kind::Added:
        return i18n::fillIn(traducir("minuto # más #"),
                            {std::to_string(reading.value), std::to_string(reading.added)});
    case ClockReading::Kind::Break:
        return traducir("descanso");
    case ClockReading::Kind::ShootOut:
        return traducir("tanda de penales");
    case ClockReading::Kind::InPlay:
        break;
    }
    return traducir("en juego");
}

MatchClock::MatchClock(platform::Runtime& runtime, const platform::Device& device,
                       const i18n::Traductor& traductor)
    : runtime_(runtime), device_(device), traductor_(traductor) {}

platform::TimerId MatchClock::restarFechas(const feed::Partido& partido,
                                           const std::shared_ptr<platform::TextNode>& label,
                                           SpokenClockListener spoken) {
    if (!partido.kickoffUtc) {
        platform::logLine("Hora de inicio no valida: " + std::string(partido.fecha) + " " +
                          std::string(partido.hora));
    }
    return startClock(partido.kickoffUtc, partido.estado, label, std::move(spoken));
}

platform::TimerId MatchClock::startClock(std::optional<std::int64_t> kickoffUtc,
                                         std::string_view estado,
                                         const std::shared_ptr<platform::TextNode>& label,
                                         SpokenClockListener spoken) const {
    // Only the two fields a tick reads; the record itself may go with the next download.
    feed::Partido snapshot;
    snapshot.kickoffUtc = kickoffUtc;
    snapshot.write({.estado = estado});
    std::optional<ClockReading> heard;
    if (spoken) {
        heard = reading(snapshot);
        spoken(spokenClock(*heard, translator()));
    }
    std::weak_ptr<platform::TextNode> weak = label;
    // The tick carries its own copy of the clock, so it depends on nothing the list owns.
    return runtime_.addTimer(
        kTickMs,
        [clock = *this, snapshot = std::move(snapshot), weak, spoken = std::move(spoken),
         heard]() mutable {
            const auto label = weak.lock();
            if (!label) {
                return;
            }
            const ClockReading now = clock.reading(snapshot);
            label->setText(clockText(now, clock.translator()));
            // The words are made only when the minute moved on, not on every second.
            if (spoken && !heard->sameMinute(now)) {
                heard = now;
                spoken(spokenClock(now, clock.translator()));
            }
        },
        0, weak);
}

void MatchClock::updateTime(const feed::Partido& partido, platform::TextNode& label) const {
    label.setText(clockText(reading(partido), translator()));
}

ClockReading MatchClock::reading(const feed::Partido& partido) const {
    const std::int64_t elapsed =
        partido.kickoffUtc ? device_.nowSeconds() - *partido.kickoffUtc : -1;
    return readClock(elapsed, partido.estado);
}

std::function<std::string(std::string_view)> MatchClock::translator() const {
    return [&traductor = traductor_](std::string_view text) { return traductor.traducir(text); };
}

} // namespace velmora::matches
