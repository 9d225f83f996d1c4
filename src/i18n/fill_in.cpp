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

std::string fillInCount(long long count, std::string_view one, std::string_view many) {
    return count == 1 ? std::string(one) : fillIn(many, {std::to_string(count)});
}

} // namespace velmora::i18n
