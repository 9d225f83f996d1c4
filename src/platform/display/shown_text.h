// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <cstddef>
#include <string>

namespace velmora::platform {

// The part of a text that is laid out and drawn. Laying a text out costs time in proportion to
// its length whatever part of it shows, so a text that reaches the display far longer than any
// screen could hold (a runaway name in a download, a phrase built in a loop) is cut here, at a
// character boundary, and the rest is never measured nor drawn. Every text the screens mean to
// show is far shorter than the limit.
inline constexpr std::size_t kMaxShownTextBytes = 8 * 1024;

QString shownText(const std::string& text);

} // namespace velmora::platform
