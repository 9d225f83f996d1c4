// SPDX-License-Identifier: MIT
#include "screens/matches/notice_block.h"

#include "platform/display/canvas.h"

#include <string>

namespace velmora::matches {
double drawNotice(Painter& d, platform::Group* g, double top, const std::string& notice) {
    auto node = d.caption(
        g, notice, platform::Canvas::kWidth / 2, top + 40,
        {"Helvetica", 24, 500, platform::TextAlign::Center, color(style::kHeaderLight)}, kTop);
    return top + 40 + node->height() + 20;
}

} // namespace velmora::matches
