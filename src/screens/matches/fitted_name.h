// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/text_node.h"

#include <string>
#include <string_view>

namespace velmora::matches {

// A name set to fit a box: the text to draw (the name, or its lines with the last cut short by
// "…") and the font size to draw it at.
struct FittedName {
    std::string text;
    double size = 0;
};

// Fits `name` into a box `width` wide and `maxLines` lines high: wrapped between words at the
// style's size; else at a smaller size, down to `smallest`; else at `smallest`, ending in "…".
FittedName fitName(std::string_view name, const platform::TextStyle& style, double width,
                   int maxLines, double smallest);

} // namespace velmora::matches
