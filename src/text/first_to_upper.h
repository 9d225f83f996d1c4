// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace velmora::text {

// `firstToUpper`, first-letter form (DetallesGoleador): the first ASCII letter wherever it
// stands is upper-cased, so "1. fc" gives "1. Fc" and "Ángel" gives "ÁNgel".
std::string firstToUpperFirstLetter(std::string_view text);

// `firstToUpper`, leading-letter form (TablaInglaterra, TablaChampions): only a leading a-z is
// upper-cased; any other first character leaves the text as it is.
std::string firstToUpperLeadingLetter(std::string_view text);

} // namespace velmora::text
