// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace velmora::feed {

// A hash for the short texts the feed repeats (names, stages, dates), cheaper on them than the
// standard library's string hash: a multiply-and-shift mix over whole words, with a tail shorter
// than a word read as two overlapping halves, or three bytes, so that no load runs past the text.
inline std::uint64_t shortTextHash(std::string_view text) {
    const auto load = [](const char* at, auto word) {
        std::memcpy(&word, at, sizeof word);
        return static_cast<std::uint64_t>(word);
    };
    const char* at = text.data();
    std::size_t left = text.size();
    std::uint64_t hash = 0x9E3779B97F4A7C15ULL ^ left;
    const auto mix = [&hash](std::uint64_t word) {
        hash = (hash ^ word) * 0xBF58476D1CE4E5B9ULL;
        hash ^= hash >> 29;
    };
    for (; left >= 8; at += 8, left -= 8) {
        mix(load(at, std::uint64_t{}));
    }
    if (left >= 4) {
        mix(load(at, std::uint32_t{}) | load(at + left - 4, std::uint32_t{}) << 32);
    } else if (left > 0) {
        mix(static_cast<unsigned char>(at[0]) | static_cast<unsigned char>(at[left / 2]) << 8 |
            static_cast<unsigned char>(at[left - 1]) << 16);
    }
    hash *= 0x94D049BB133111EBULL;
    return hash ^ (hash >> 32);
}

// Whether two texts are the same, compared in words where the compiler can see it: the texts
// compared on every record are a few dozen bytes, for which a call to memcmp costs more than
// the comparison.
inline bool sameShortText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    const auto word = [](const char* at) {
        std::uint64_t w = 0;
        std::memcpy(&w, at, sizeof w);
        return w;
    };
    const auto half = [](const char* at) {
        std::uint32_t w = 0;
        std::memcpy(&w, at, sizeof w);
        return w;
    };
    const std::size_t n = a.size();
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 <= n; i += 8) {
            if (word(a.data() + i) != word(b.data() + i)) {
                return false;
            }
        }
        return word(a.data() + n - 8) == word(b.data() + n - 8);
    }
    if (n >= 4) {
        return half(a.data()) == half(b.data()) && half(a.data() + n - 4) == half(b.data() + n - 4);
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

// For unordered containers keyed by text, looked up by view without a key made for it.
struct ShortTextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return shortTextHash(text); }
};

} // namespace velmora::feed
