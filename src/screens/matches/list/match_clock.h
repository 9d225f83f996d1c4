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

// The text a live clock shows `elapsed` seconds after the kick-off of a match in `estado`.
// `traducir` turns the three translated words ("half-time", "En Vivo", "Penalties") into the
// list's language. Each window includes its lower second and excludes its upper one, so no
// second of the match falls between two windows.
std::string clockText(std::int64_t elapsed, std::string_view estado,
                      const std::function<std::string(std::string_view)>& traducir);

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
                                   const std::shared_ptr<platform::TextNode>& label);
    // The same clock for a match known only by its kick-off instant and state, as the team
    // pages keep it.
    platform::TimerId startClock(std::optional<std::int64_t> kickoffUtc, std::string_view estado,
                                 const std::shared_ptr<platform::TextNode>& label) const;

    // One tick: the clock's text for now, written into the label.
    void updateTime(const feed::Partido& partido, platform::TextNode& label) const;

private:
    platform::Runtime& runtime_;
    const platform::Device& device_;
    const i18n::Traductor& traductor_;
};

} // namespace velmora::matches
