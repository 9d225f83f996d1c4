// SPDX-License-Identifier: MIT
// The word-wise comparison and hash of short texts: every length around a word's size, with
// the difference at every place, since the tail is read as overlapping words.

#include "feed/short_text_hash.h"

#include <gtest/gtest.h>
#include <string>

namespace velmora::feed {
namespace {

TEST(ShortText, TextsDifferingInAnyOneLetterAreNotTheSame) {
    for (std::size_t length = 0; length <= 20; ++length) {
        const std::string text(length, 'x');
        const std::string copy = text;
        EXPECT_TRUE(sameShortText(text, copy)) << length;
        EXPECT_EQ(shortTextHash(text), shortTextHash(copy)) << length;
        EXPECT_FALSE(sameShortText(text, text + "x")) << length;
        for (std::size_t at = 0; at < length; ++at) {
            std::string other = text;
            other[at] = 'y';
            EXPECT_FALSE(sameShortText(text, other)) << length << " at " << at;
            EXPECT_NE(shortTextHash(text), shortTextHash(other)) << length << " at " << at;
        }
    }
}

TEST(ShortText, TheLengthCountsInTheHash) {
    EXPECT_NE(shortTextHash(std::string(3, '\0')), shortTextHash(std::string(4, '\0')));
    EXPECT_NE(shortTextHash(""), shortTextHash(std::string(1, '\0')));
}

} // namespace
} // namespace velmora::feed
