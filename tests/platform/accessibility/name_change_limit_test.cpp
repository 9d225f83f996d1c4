// SPDX-License-Identifier: MIT
#include "platform/accessibility/name_change_limit.h"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

using platform::NameChangeLimit;
using platform::Node;

TEST(NameChangeLimit, ARunningClockIsToldOnceAMinute) {
    NameChangeLimit limit;
    const auto* clock = reinterpret_cast<const Node*>(0x10);
    int told = 0;
    // A tick every second for three minutes, with a look for held-back changes at each.
    for (int second = 0; second < 180; ++second) {
        const double now = second * 1000.0;
        told += limit.tellNow(clock, now) ? 1 : 0;
        told += static_cast<int>(limit.due(now).size());
    }
    EXPECT_EQ(told, 3);
}

TEST(NameChangeLimit, AChangeAfterAQuietMinuteIsToldAtOnceAndAHeldOneWhenItsMinuteIsUp) {
    NameChangeLimit limit;
    const auto* score = reinterpret_cast<const Node*>(0x10);
    const auto* other = reinterpret_cast<const Node*>(0x20);
    EXPECT_TRUE(limit.tellNow(score, 0));
    EXPECT_TRUE(limit.tellNow(other, 1000)) << "each node has its own minute";
    EXPECT_FALSE(limit.tellNow(score, 20'000));
    EXPECT_TRUE(limit.due(59'999).empty());
    EXPECT_EQ(limit.due(60'000), std::vector<const Node*>{score});
    EXPECT_TRUE(limit.due(200'000).empty()) << "told once";
    EXPECT_TRUE(limit.tellNow(score, 200'000));
    limit.forget(score);
    EXPECT_TRUE(limit.tellNow(score, 200'001)) << "a node that went and came is new";
}

} // namespace
} // namespace velmora::testing
