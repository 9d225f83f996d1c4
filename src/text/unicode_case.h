// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace velmora::text {

// Upper-casing by the full Unicode rules ("ü" → "Ü", "ň" → "Ň", "ß" → "SS"), for names the user
// reads in capitals. The texts the app compares or builds file names from keep the ASCII-only
// forms of ascii_case.h; this is applied last, to what is drawn or notified.
std::string toUpperUnicode(std::string_view text);

} // namespace velmora::text
