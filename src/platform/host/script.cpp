// SPDX-License-Identifier: MIT
#include "platform/host/script.h"

#include "platform/input/keyboard_focus.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace velmora::platform {
namespace {

// What a command's numbers may be: a duration from 0 up, a point on the canvas, or a place
// in a list counted from 1.
struct Range {
    double lowest;
    double highest;
    const char* unit;
    bool whole = false;
};

constexpr Range kWait{0, kMaxWaitMs, "ms"};
constexpr Range kGesture{0, kMaxGestureMs, "ms"};
constexpr Range kPoint{-kMaxCanvasReach, kMaxCanvasReach, "canvas units"};
constexpr Range kPlace{1, kMaxListPlace, "in the list", true};

struct Shape {
    bool restOfLine; // the one argument is the rest of the line
    std::size_t minArgs;
    std::size_t maxArgs;
    // The range of each number in order; empty for a command of words.
    std::vector<Range> numbers;
};

const std::map<std::string, Shape, std::less<>>& shapes() {
    static const std::map<std::string, Shape, std::less<>> table{
        {"wait", {false, 1, 1, {kWait}}},
        {"settle", {false, 0, 1, {kGesture}}},
        {"tap", {false, 2, 2, {kPoint, kPoint}}},
        {"tap-text", {true, 1, 1, {}}},
        {"tap-image", {true, 1, 1, {}}},
        {"drag", {false, 4, 5, {kPoint, kPoint, kPoint, kPoint, kGesture}}},
        {"key", {false, 1, 1, {}}},
        {"tap-notification", {false, 1, 1, {kPlace}}},
        {"push", {true, 1, 1, {}}},
        {"shot", {true, 1, 1, {}}},
        {"dump", {true, 1, 1, {}}},
        {"expect-text", {true, 1, 1, {}}},
        {"expect-no-text", {true, 1, 1, {}}},
        {"exit", {false, 0, 0, {}}},
    };
    return table;
}

std::string_view trim(std::string_view s) {
    const auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) {
        return {};
    }
    return s.substr(begin, s.find_last_not_of(" \t\r") - begin + 1);
}

std::string_view unquote(std::string_view s) {
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') {
        return s.substr(1, s.size() - 2);
    }
    return s;
}

// Reads `word` as a number in `range`, or says why it is none. from_chars reads the same
// digits in every locale, and tells a number too large for a double from one that is no
// number at all.
std::optional<double> numberIn(const std::string& word, const Range& range, std::string& why) {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, status] = std::from_chars(word.data(), end, value);
    if (status == std::errc::result_out_of_range) {
        why = "number out of range: " + word;
        return std::nullopt;
    }
    if (status != std::errc{} || stop != end) {
        why = "not a number: " + word;
        return std::nullopt;
    }
    if (!std::isfinite(value)) {
        why = "not a finite number: " + word;
        return std::nullopt;
    }
    if (range.whole && value != std::trunc(value)) {
        why = "not a whole number: " + word;
        return std::nullopt;
    }
    if (value < range.lowest || value > range.highest) {
        std::ostringstream text;
        text.precision(15);
        text << "number out of range: " << word << " (from " << range.lowest << " to "
             << range.highest << " " << range.unit << ")";
        why = text.str();
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::vector<ScriptCommand>> parseScript(std::string_view text, std::string& error) {
    std::vector<ScriptCommand> commands;
    int number = 0;
    const auto refuse = [&](const std::string& why) {
        error = "line " + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    while (!text.empty()) {
        ++number;
        const auto newline = text.find('\n');
        const std::string_view line = trim(text.substr(0, newline));
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto space = line.find_first_of(" \t");
        const std::string_view name = line.substr(0, space);
        const std::string_view rest =
            space == std::string_view::npos ? std::string_view{} : trim(line.substr(space));
        const auto shape = shapes().find(name);
        if (shape == shapes().end()) {
            return refuse("unknown command " + std::string(name));
        }
        ScriptCommand command{number, std::string(name), {}, {}};
        std::vector<std::string> words;
        if (shape->second.restOfLine) {
            if (!rest.empty()) {
                words.emplace_back(name == "push" ? rest : unquote(rest));
            }
        } else {
            std::istringstream split{std::string(rest)};
            for (std::string word; split >> word;) {
                words.push_back(std::move(word));
            }
        }
        if (words.size() < shape->second.minArgs || words.size() > shape->second.maxArgs) {
            return refuse("wrong arguments for " + command.name);
        }
        if (shape->second.numbers.empty()) {
            command.args = std::move(words);
        } else {
            for (std::size_t i = 0; i < words.size(); ++i) {
                std::string why;
                const auto value = numberIn(words[i], shape->second.numbers[i], why);
                if (!value) {
                    return refuse(why);
                }
                command.numbers.push_back(*value);
            }
        }
        if (command.name == "key" && command.args[0] != "back" && !focusKeyNamed(command.args[0])) {
            return refuse("unknown key " + command.args[0]);
        }
        commands.push_back(std::move(command));
    }
    return commands;
}

} // namespace velmora::platform
