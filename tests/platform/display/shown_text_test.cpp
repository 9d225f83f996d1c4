// SPDX-License-Identifier: MIT
#include "platform/display/shown_text.h"

#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

// Appends whole pieces, so the result can run past `bytes` by part of a piece. An empty piece
// would loop forever.
std::string repeated(const std::string& piece, std::size_t bytes) {
    std::string text;
    while (text.size() < bytes) {
        text += piece;
    }
    return text;
}

TEST(ShownText, RunawayTextsAreCutAtACharacterBoundaryAndShortOnesKeptWhole) {
    const struct {
        const char* name;
        std::string text;
        bool whole;
    } cases[] = {
        {"a team name", "Borussia Mönchengladbach", true},
        {"exactly the limit", std::string(kMaxShownTextBytes, 'W'), true},
        {"one byte past it", std::string(kMaxShownTextBytes + 1, 'W'), false},
        {"two-byte letters across the cut", "x" + repeated("é", 3 * kMaxShownTextBytes), false},
        {"four-byte signs across the cut", "xy" + repeated("😀", 2 * kMaxShownTextBytes), false},
        {"a megabyte", std::string(1 << 20, 'W'), false},
    };
    for (const auto& c : cases) {
        const QString shown = shownText(c.text);
        const std::string back = shown.toStdString();
        EXPECT_FALSE(shown.contains(QChar::ReplacementCharacter)) << c.name;
        EXPECT_EQ(c.text.compare(0, back.size(), back), 0) << c.name << ": not a prefix";
        if (c.whole) {
            EXPECT_EQ(back, c.text) << c.name;
        } else {
            EXPECT_LE(back.size(), kMaxShownTextBytes) << c.name;
            // A UTF-8 character has at most 4 bytes, so stopping before a split one gives up at
            // most 3.
            EXPECT_GT(back.size(), kMaxShownTextBytes - 4) << c.name;
        }
    }
}

} // namespace
} // namespace velmora::platform
