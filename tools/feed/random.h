// SPDX-License-Identifier: MIT
#pragma once

// A seeded source of choices. The engine's output sequence is fixed by the standard, and the
// helpers below derive every choice from it directly (the standard distributions are not
// portable), so one seed always yields the same season.

#include <cstdint>
#include <iterator>
#include <random>

namespace velmora::feedgen {

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    // 0 <= result < bound; bound must be positive.
    int below(int bound) { return int(engine_() % std::uint64_t(bound)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(double probability) { return double(engine_() >> 11) * 0x1p-53 < probability; }

    template <typename Items> const auto& pick(const Items& items) {
        return items[std::size_t(below(int(std::size(items))))];
    }

    // An independent stream for one part of the season, so that changing how many choices one
    // part makes does not reshuffle the others.
    Random fork(std::uint64_t salt) { return Random{engine_() ^ (salt * 0x9E3779B97F4A7C15ULL)}; }

private:
    std::mt19937_64 engine_;
};

} // namespace velmora::feedgen
