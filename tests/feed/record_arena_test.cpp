// SPDX-License-Identifier: MIT
// The lists' arena: small blocks carved and dropped together, large ones (a list's storage)
// given back as soon as the list outgrows them, and each repeated text held once.

#include "feed/record_arena.h"
#include "feed/records.h"
#include "feed/retained_chunks.h"

#include <gtest/gtest.h>
#include <memory_resource>
#include <string>
#include <vector>

namespace velmora::feed {
namespace {

// The bytes taken from it and not yet given back.
class HeldBytes : public std::pmr::memory_resource {
public:
    std::ptrdiff_t held() const { return held_; }

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        held_ += static_cast<std::ptrdiff_t>(bytes);
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override {
        held_ -= static_cast<std::ptrdiff_t>(bytes);
        std::pmr::new_delete_resource()->deallocate(p, bytes, alignment);
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    std::ptrdiff_t held_ = 0;
};

TEST(RecordArena, AListThatGrowsGivesItsOutgrownBlockBack) {
    RetainedChunks chunks;
    HeldBytes large;
    RecordArena arena(&chunks, &large);
    std::pmr::vector<Partido> matches(&arena);
    // The cup's matches, then the league's after them, as one download adds them.
    const std::size_t cup = RecordArena::kLargeBlock / sizeof(Partido) + 1;
    matches.reserve(cup);
    matches.resize(cup);
    EXPECT_EQ(large.held(), static_cast<std::ptrdiff_t>(cup * sizeof(Partido)));
    matches.reserve(4 * cup);
    EXPECT_EQ(large.held(), static_cast<std::ptrdiff_t>(4 * cup * sizeof(Partido)));
    // The lists forget their storage without freeing it; the release frees what is left.
    std::construct_at(&matches, &arena);
    arena.release();
    EXPECT_EQ(large.held(), 0);
}

TEST(RecordArena, SmallBlocksStayInTheArenaUntilItsRelease) {
    RetainedChunks chunks;
    HeldBytes large;
    RecordArena arena(&chunks, &large);
    void* block = arena.allocate(64, 8);
    arena.deallocate(block, 64, 8);
    EXPECT_EQ(large.held(), 0);
    EXPECT_NE(arena.allocate(64, 8), block);
    arena.release();
    EXPECT_GT(chunks.keptBytes(), 0u);
}

TEST(RecordArena, EachTextIsHeldOnce) {
    RetainedChunks chunks;
    RecordArena arena(&chunks);
    std::string text = "English Premier League | Jornada 16";
    const HeldText first = arena.share(text);
    text.assign(text.size(), 'x');
    EXPECT_EQ(first, "English Premier League | Jornada 16");
    EXPECT_EQ(arena.share("English Premier League | Jornada 16").data(), first.data());
    EXPECT_NE(arena.share("English Premier League | Jornada 17").data(), first.data());
    EXPECT_TRUE(arena.share("").empty());
    // After a release the same text is made again, not found among the forgotten ones.
    arena.release();
    EXPECT_EQ(arena.share("LIVERPOOL"), "LIVERPOOL");
}

// Enough texts to make the table grow several times, in lengths around the hash's word steps,
// and pairs that differ in one letter only, at the start, the middle or the end.
TEST(RecordArena, EveryTextStaysFoundAsTheTableGrows) {
    RetainedChunks chunks;
    RecordArena arena(&chunks);
    std::vector<std::string> texts;
    for (int i = 0; i < 600; ++i) {
        std::string text(static_cast<std::size_t>(1 + i % 20), 'a');
        text[static_cast<std::size_t>(i) % text.size()] = static_cast<char>('A' + i / 20);
        texts.push_back(text);
    }
    std::vector<const char*> first;
    for (const std::string& text : texts) {
        first.push_back(arena.share(text, 3).data());
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const HeldText again = arena.share(texts[i], 5);
        EXPECT_EQ(again.data(), first[i]) << texts[i];
        EXPECT_EQ(again, texts[i]);
    }
}

} // namespace
} // namespace velmora::feed
