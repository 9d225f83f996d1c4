/*
 * Turns a 0-based index into letters, adding each new one at the front.
 */
#include "screens/standings/letra_grupo.h"

namespace velmora::standings {

std::string letraGrupo(std::size_t index) {
    std::string letras;
    std::size_t n = index + 1;
    while (n > 0) {
        // The decrement maps 1 to 26 onto 'A' to 'Z': index 25 gives "Z" and 26 gives "AA".
        --n;
        letras.insert(letras.begin(), static_cast<char>('A' + n % 26));
        n /= 26;
    }
    return letras;
}

} // namespace velmora::standings
