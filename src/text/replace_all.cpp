// SPDX-License-Identifier: MIT
#include "text/replace_all.h"

namespace velmora::text {

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty pattern matches without moving forward, so the loop below would not end.
    if (from.empty()) {
        return;
    }
    std::string::size_type at = text.find(from);
    if (at == std::string::npos) {
        return;
    }
    std::string result;
    result.reserve(text.size());
    std::string::size_type copied = 0;
    while (at != std::string::npos) {
        result.append(text, copied, at - copied);
        result.append(to);
        copied = at + from.size();
        // The search stays in the source text, so a `to` that contains `from` is not replaced
        // again.
        at = text.find(from, copied);
    }
    result.append(text, copied);
    text = std::move(result);
}

void applyReplacements(std::string& text, std::span<const Replacement> steps) {
    for (const Replacement& step : steps) {
        replaceAll(text, step.from, step.to);
    }
}

} // namespace velmora::text
