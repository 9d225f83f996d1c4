// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"
#include "i18n/traductor.h"
#include "platform/device/device.h"
#include "platform/display/text_node.h"
#include "platform/runtime/runtime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::matches {

// Where a live clock stands `elapsed` seconds after the kick-off of a match in `estado`, before
// it is put into words. Each window includes its lower second and excludes its upper one, so no
// second of the match falls between two windows.
struct ClockReading {
    enum class Kind {
        Running,  // `value`: the seconds shown, "MM:SS"
        Added,    // `value` (45 or 90) plus `added` minutes
        Break,    // half-time, or a break of extra time
        InPlay,   // past the timetable, or not started yet
        ShootOut, // the penalties
    };
    Kind kind;
    std::int64_t value = 0;
    int added = 0;

    // The minute being played, as a football clock counts it: 66:12 is the 67th minute.
    std::int64_t spokenMinute() const { return (value + 59) / 60; }
    // What a screen reader would hear of it is the same: the same kind, minute and added time.
    bool sameMinute(const ClockReading& other) const {
        return kind == other.kind && added == other.added &&
               (kind == Kind::Running ? spokenMinute() == other.spokenMinute()
                                      : value == other.value);
    }
};
ClockReading readClock(std::int64_t elapsed, std::string_view estado);

// The text a live clock shows. `traducir` turns the three translated words ("half-time",
// "En Vivo", "Penalties") into the list's language.
std::string clockText(const ClockReading& reading,
                      const std::function<std::string(std::string_view)>& traducir);
std::string clockText(std::int64_t elapsed, std::string_view estado,
                      const std::function<std::string(std::string_view)>& traducir);

// The clock as a screen reader says it: "minuto 67", "minuto 45 más 2", "descanso".
std::string spokenClock(const ClockReading& reading,
                        const std::function<std::string(std::string_view)>& traducir);

// Told the clock's words when it starts and again each time its minute changes, never on the
// seconds between: a screen reader hears of a live match at most once a minute.
using SpokenClockListener = std::function<void(const std::string& words)>;

// The running clocks of the match list (`restarFechas`, `updateTime`). A clock keeps nothing
// between ticks; each tick works its text out afresh from the record it was started with: the
// device's clock less the record's kick-off instant. A record without an instant reads like a
// match still to come.
class MatchClock {
public:
    // How often a clock is rewritten; its first tick comes one period after the start.
    static constexpr int kTickMs = 1000;

    MatchClock(platform::Runtime& runtime, const platform::Device& device,
               const i18n::Traductor& traductor);

    // Starts the clock of `partido` in `label`. The timer belongs to the label: when the
    // label is gone the timer ends with it, and no tick ever writes into a dropped label.
    platform::TimerId restarFechas(const feed::Partido& partido,
                                   const std::shared_ptr<platform::TextNode>& label,
                                   SpokenClockListener spoken = {});
    // The same clock for a match known only by its kick-off instant and state, as the team
    // pages keep it.
    platform::TimerId startClock(std::optional<std::int64_t> kickoffUtc, std::string_view estado,
                                 const std::shared_ptr<platform::TextNode>& label,
                                 SpokenClockListener spoken = {}) const;

    // One tick: the clock's text for now, written into the label.
    void updateTime(const feed::Partido& partido, platform::TextNode& label) const;

private:
    ClockReading reading(const feed::Partido& partido) const;
    std::function<std::string(std::string_view)> translator() const;

    platform::Runtime& runtime_;
    const platform::Device& device_;
    const i18n::Traductor& traductor_;
};

} // namespace velmora::matches
