#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora::platform {

struct ScriptCommand {
    int line;
    std::string name;
    std::vector<std::string>
        args; // for tap-text, expect-*, push: one argument, the rest of the line
};

// Parses a driver script: one command a line, `#` starts a comment. Returns nullopt and says
// which line is wrong when a command is unknown or its arguments do not fit.
std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, std::string& error);

} // namespace velmora::platform
