// SPDX-License-Identifier: MIT
#include "screens/standings/group_letter.h"

namespace velmora::standings {

std::string groupLetter(std::size_t index) {
    std::string letters;
    std::size_t n = index + 1;
    while (n > 0) {
        // Taking one off each round leaves no zero digit: index 27 gives 'B', then 'A', so "AB".
        --n;
        letters.insert(letters.begin(), static_cast<char>('A' + n % 26));
        n /= 26;
    }
    return letters;
}

} // namespace velmora::standings
