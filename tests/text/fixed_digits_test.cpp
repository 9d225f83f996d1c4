// SPDX-License-Identifier: MIT
#include "text/fixed_digits.h"

#include <gtest/gtest.h>

namespace velmora::text {
namespace {

TEST(FixedDigits, ReadsOnlyWholeRunsOfDigitsInsideTheText) {
    const struct {
        const char* text;
        std::size_t at;
        std::size_t count;
        std::optional<int> value;
    } cases[] = {
        {"2018-12-11", 0, 4, 2018},
        {"2018-12-11", 5, 2, 12},
        {"20:05:09", 6, 2, 9},
        {"2018-12-11", 3, 2, std::nullopt}, // "8-": a sign is not a digit
        {"+1:00", 0, 2, std::nullopt},
        {" 9:00", 0, 2, std::nullopt},
        {"9:00", 3, 2, std::nullopt}, // runs past the end
    };
    // A leading zero is accepted: the "09" at 6 in "20:05:09" gives 9.
    for (const auto& c : cases) {
        EXPECT_EQ(fixedDigits(c.text, c.at, c.count), c.value) << c.text << " at " << c.at;
    }
}

} // namespace
} // namespace velmora::text
