// SPDX-License-Identifier: MIT
#include "i18n/fill_in.h"

namespace velmora::i18n {

std::string fillIn(std::string_view phrase, std::initializer_list<std::string_view> values) {
    std::string filled;
    filled.reserve(phrase.size());
    const auto* value = values.begin();
    for (const char c : phrase) {
        if (c == '#' && value != values.end()) {
            filled += *value++;
        } else {
            filled += c;
        }
    }
    return filled;
}

} // namespace velmora::i18n
