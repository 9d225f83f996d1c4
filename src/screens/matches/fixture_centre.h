// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/display.h"
#include "screens/matches/list/match_clock.h"
#include "screens/matches/list/match_row_speech.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::matches {

// The middle of a row on a team's own fixture pages (team detail, squad pages). A match in play
// reads as on the match list: its score (its kick-off time while it has none) with a running
// clock under it. A finished match shows its score, a match whose time is not fixed says so,
// which is set smaller, and any other its kick-off time.
struct FixtureCentre {
    std::string text;
    bool toBeDefined = false;
    bool clock = false;
};

// `resultado` is "2 - 1", or empty while the match has no score; `hora` is HH:MM.
FixtureCentre fixtureCentre(std::string_view estado, const std::string& resultado,
                            const std::string& hora,
                            const std::function<std::string(std::string_view)>& traducir);

// What a screen reader says of a fixture row, worded as the match list words its rows.
// `resultado` is "2 - 1", or empty while the match has no score; `hora` is HH:MM.
MatchRowSpeech fixtureSpeech(std::string_view home, std::string_view away, std::string_view estado,
                             const std::string& resultado, const std::string& hora,
                             const std::function<std::string(std::string_view)>& traducir);

// What a fixture row's clock runs from: the match's kick-off instant and state; `spoken` hears
// the clock in words once a minute.
struct FixtureClock {
    const MatchClock& clock;
    std::optional<std::int64_t> kickoffUtc;
    std::string_view estado;
    SpokenClockListener spoken = {};
};

// Draws `centre` centred on (x, middle) of `row` in `style`; with a clock, the text rises to
// leave room under it for the clock, which `running` starts. Returns the centre text.
std::shared_ptr<platform::TextNode>
drawFixtureCentre(platform::Display& display, platform::Group& row, const FixtureCentre& centre,
                  double x, double middle, platform::TextStyle style, const FixtureClock& running);

} // namespace velmora::matches
