// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace velmora::i18n {

// A translated phrase with its blanks ("#") filled in, one value each, left to right. The values
// are inserted as they stand: a "#" inside a team's name is never taken for a blank. Blanks
// beyond the values stay as they are; values beyond the blanks are left out.
std::string fillIn(std::string_view phrase, std::initializer_list<std::string_view> values);

// A count in words, from the translated phrases for one and for more ("1 punto", "# puntos").
std::string fillInCount(long long count, std::string_view one, std::string_view many);

} // namespace velmora::i18n
