// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velmora::i18n {

struct PhraseHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

// Whole texts to their translations, looked up by string_view without building a string.
using PhraseMap = std::unordered_map<std::string, std::string, PhraseHash, std::equal_to<>>;

} // namespace velmora::i18n
