// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::platform {

// The longest `wait` a script may ask for: ten virtual years, in milliseconds.
inline constexpr double kMaxWaitMs = 10 * 365.25 * 24 * 3600 * 1000;
// The longest `drag` and `settle`: ten virtual minutes. A settle that has not come to rest by
// then never will, and a drag steps every frame of its length.
inline constexpr double kMaxGestureMs = 10 * 60 * 1000;
// How far from the canvas's origin a point may lie, either way, in canvas units: further than
// the tallest screen `--screen` allows shows.
inline constexpr double kMaxCanvasReach = 1'000'000;

// The furthest place in a list a command may name (the N of `tap-notification N`): more than
// one run ever shows.
inline constexpr double kMaxListPlace = 1'000'000;

struct ScriptCommand {
    int line;
    std::string name;
    // For tap-text, tap-image, expect-*, push, shot and dump: one argument, the rest of the line;
    // for key, its name (back, or one of the keyboard's).
    std::vector<std::string> args;
    // For wait, settle, tap, drag and tap-notification: their numbers, finite and within their
    // command's range.
    std::vector<double> numbers;
};

// Parses a driver script: one command a line, `#` starts a comment. Returns nullopt and says
// which line is wrong when a command is unknown, its arguments do not fit or a number is not a
// finite one within its command's range.
std::optional<std::vector<ScriptCommand>> parseScript(std::string_view text, std::string& error);

} // namespace velmora::platform
