// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace velmora::text {

// One replacement step: every occurrence of `from`, scanned left to right without overlap.
struct Replacement {
    std::string_view from;
    std::string_view to;
};

// A feed typo that glues a "z" to the Spanish "por"; several name forms repair it.
inline constexpr Replacement kZporFix{"zpor", "por"};

void replaceAll(std::string& text, std::string_view from, std::string_view to);

// Applies the steps in order, each to the result of the one before, so a character produced by
// an earlier step is seen by the later ones.
void applyReplacements(std::string& text, std::span<const Replacement> steps);

} // namespace velmora::text
