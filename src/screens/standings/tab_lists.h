// SPDX-License-Identifier: MIT
#pragma once

#include "platform/widgets/scroll_view.h"
#include "screens/standings/painter.h"

#include <memory>
#include <string>

// The list every standings tab with rows scrolls, and what its builders put at its ends.
namespace velmora::standings {

// The empty space after the end of a list, which lets its last rows scroll clear of the banner.
inline constexpr double kListFooterHeight = 95;

// A transparent vertical list from `top` to the bottom of the visible area.
std::shared_ptr<platform::ScrollView> verticalList(const Painter& painter, platform::Group& tab,
                                                   double top, bool bounce);
// Lets the list's content run on, empty, down to `end` (content units): the room after its last
// rows, which the banner may cover.
void endListAt(platform::ScrollView& list, double end);
// A notice in place of a list's rows, near its top.
void listNotice(const Painter& painter, platform::ScrollView& list, std::string caption);

} // namespace velmora::standings
