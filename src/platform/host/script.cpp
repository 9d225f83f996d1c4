/*
 * Turns script text into a list of commands, checking names, argument counts and numbers before
 * any command runs. Each line is trimmed, split into a name and a rest, and measured against a
 * table that says how the rest is read. The first bad line ends the parse, so a script is accepted
 * whole or not at all, and the driver can convert numeric arguments without checking them again.
 */
#include "platform/host/script.h"

#include <map>
#include <sstream>

namespace velmora::platform {
namespace {

struct Shape {
    bool restOfLine; // the one argument is the rest of the line
    // Both bounds are inclusive; settle, with 0 and 1, may stand alone or take a limit.
    std::size_t minArgs;
    std::size_t maxArgs;
    bool numeric;
};

const std::map<std::string, Shape>& shapes() {
    static const std::map<std::string, Shape> table{
        {"wait", {false, 1, 1, true}},        {"settle", {false, 0, 1, true}},
        {"tap", {false, 2, 2, true}},         {"tap-text", {true, 1, 1, false}},
        {"tap-image", {true, 1, 1, false}},   {"drag", {false, 4, 5, true}},
        {"key", {false, 1, 1, false}},        {"push", {true, 1, 1, false}},
        {"shot", {true, 1, 1, false}},        {"dump", {true, 1, 1, false}},
        {"expect-text", {true, 1, 1, false}}, {"expect-no-text", {true, 1, 1, false}},
        {"exit", {false, 0, 0, false}},
    };
    return table;
}

std::string trim(const std::string& s) {
    // Counting the carriage return as blank lets scripts with Windows line endings parse alike.
    const auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos) {
        return {};
    }
    return s.substr(begin, s.find_last_not_of(" \t\r") - begin + 1);
}

std::string unquote(std::string s) {
    // The length check keeps a lone quote from serving as both ends. Only the outer pair goes;
    // inner quotes stay.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') {
        return s.substr(1, s.size() - 2);
    }
    return s;
}

bool isNumber(const std::string& s) {
    if (s.empty()) {
        return false;
    }
    std::size_t used = 0;
    try {
        std::stod(s, &used);
    } catch (...) {
        return false;
    }
    // std::stod stops at the first character it cannot use, so "12px" uses 2 of 4 characters and
    // is refused.
    return used == s.size();
}

} // namespace

std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, std::string& error) {
    std::vector<ScriptCommand> commands;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        // Blank and comment lines count too, so reported numbers match the script as an editor
        // shows it.
        ++number;
        const std::string line = trim(raw);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto space = line.find_first_of(" \t");
        const std::string name = line.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : trim(line.substr(space));
        auto shape = shapes().find(name);
        if (shape == shapes().end()) {
            error = "line " + std::to_string(number) + ": unknown command " + name;
            return std::nullopt;
        }
        ScriptCommand command{number, name, {}};
        if (shape->second.restOfLine) {
            // An empty rest adds no argument, so the count check below reports it.
            if (!rest.empty()) {
                // JSON keeps its quotes, since they are part of its syntax.
                command.args.push_back(name == "push" ? rest : unquote(rest));
            }
        } else {
            std::istringstream words(rest);
            for (std::string word; words >> word;) {
                command.args.push_back(word);
            }
        }
        const std::size_t n = command.args.size();
        if (n < shape->second.minArgs || n > shape->second.maxArgs) {
            error = "line " + std::to_string(number) + ": wrong arguments for " + name;
            return std::nullopt;
        }
        if (shape->second.numeric) {
            for (const auto& arg : command.args) {
                if (!isNumber(arg)) {
                    error = "line " + std::to_string(number) + ": not a number: " + arg;
                    return std::nullopt;
                }
            }
        }
        // Must follow the count check, which guarantees that args[0] exists.
        if (name == "key" && command.args[0] != "back") {
            error = "line " + std::to_string(number) + ": unknown key " + command.args[0];
            return std::nullopt;
        }
        commands.push_back(std::move(command));
    }
    return commands;
}

} // namespace velmora::platform
