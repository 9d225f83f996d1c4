// SPDX-License-Identifier: MIT
// The headless driver's script parser on arbitrary bytes: it must survive, and every command it
// accepts must carry only finite numbers within the widest range any command allows, on lines
// that count up through the text; a refusal must name its line.

#include "platform/host/script.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora::platform;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto script = parseScript(text, error);
    if (!script) {
        if (!error.starts_with("line ")) {
            std::abort();
        }
        return 0;
    }
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    int previous = 0;
    for (const ScriptCommand& command : *script) {
        if (command.line <= previous || command.line > lines) {
            std::abort();
        }
        previous = command.line;
        for (const double number : command.numbers) {
            if (!std::isfinite(number) || number < -kMaxCanvasReach || number > kMaxWaitMs) {
                std::abort();
            }
        }
    }
    return 0;
}
