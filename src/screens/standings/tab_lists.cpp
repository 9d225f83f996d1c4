// SPDX-License-Identifier: MIT
#include "screens/standings/tab_lists.h"

#include <algorithm>

namespace velmora::standings {

std::shared_ptr<platform::ScrollView> verticalList(const Painter& d, platform::Group& tab,
                                                   double top, bool bounce) {
    platform::ScrollViewOptions options;
    options.top = top;
    // A `top` below the visible bottom gives a height of zero, not a negative one.
    options.height = std::max(0.0, d.bottomRight.y() - top);
    options.bounce = bounce;
    return platform::ScrollView::create(d.platform.widgets(), &tab, options);
}

void endListAt(platform::ScrollView& list, double end) {
    // Pads only what is lacking: content ending at 1162 with `end` at 1300 gets 138, and content
    // already past `end` gets none.
    list.setPaddingAfter(std::max(0.0, end - list.content().localBounds().bottom()));
}

void listNotice(const Painter& d, platform::ScrollView& list, std::string caption) {
    d.caption(&list.content(), std::move(caption), platform::Canvas::kWidth / 2, 60,
              {kFont, 26, 500, platform::TextAlign::Center, color(style::kWhite)});
}

} // namespace velmora::standings
