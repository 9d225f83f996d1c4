// SPDX-License-Identifier: MIT
// The arena's upstream: what the lists give back at a reset serves the next download, and only
// what a whole download left untouched goes back to malloc.

#include "feed/retained_chunks.h"

#include <gtest/gtest.h>
#include <memory_resource>
#include <sanitizer/asan_interface.h>
#include <vector>

namespace velmora::feed {
namespace {

// Counts what reaches malloc through it.
class CountingResource : public std::pmr::memory_resource {
public:
    int allocations = 0;
    std::size_t liveBytes = 0;

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        ++allocations;
        liveBytes += bytes;
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override {
        liveBytes -= bytes;
        std::pmr::new_delete_resource()->deallocate(p, bytes, alignment);
    }
    bool do_is_equal(const memory_resource& other) const noexcept override {
        return this == &other;
    }
};

// One download's worth of records in a monotonic arena over `chunks`: many small pieces and a
// few large ones, as the lists and their texts ask.
void download(std::pmr::monotonic_buffer_resource& arena) {
    std::pmr::vector<std::pmr::string> texts(&arena);
    for (int i = 0; i < 2000; ++i) {
        texts.emplace_back("a text too long to fit inside the string itself, number " +
                           std::to_string(i));
    }
}

TEST(RetainedChunks, ADownloadLikeTheLastOneTakesNothingNewFromMalloc) {
    CountingResource malloc;
    RetainedChunks chunks(&malloc);
    std::pmr::monotonic_buffer_resource arena(&chunks);
    download(arena);
    const int first = malloc.allocations;
    const std::size_t held = malloc.liveBytes;
    ASSERT_GT(first, 0);
    for (int round = 0; round < 3; ++round) {
        arena.release();
        chunks.trim();
        EXPECT_EQ(malloc.liveBytes, held) << "a reset gives nothing back";
        EXPECT_EQ(chunks.keptBytes(), held);
        download(arena);
        EXPECT_EQ(malloc.allocations, first) << "round " << round;
        EXPECT_EQ(chunks.keptBytes(), 0u);
    }
}

TEST(RetainedChunks, ATrimGivesBackWhatTheLastRoundDidNotTake) {
    CountingResource malloc;
    RetainedChunks chunks(&malloc);
    void* small = chunks.allocate(1000);
    void* large = chunks.allocate(100000);
    chunks.deallocate(small, 1000);
    chunks.deallocate(large, 100000);
    chunks.trim();
    EXPECT_EQ(malloc.liveBytes, 101000u) << "both were taken in the round before the trim";

    // The next round needs only a small chunk: the smallest that fits serves it, and the
    // large one, untaken, goes at the trim after.
    EXPECT_EQ(chunks.allocate(800), small);
    chunks.deallocate(small, 800);
    chunks.trim();
    EXPECT_EQ(malloc.liveBytes, 1000u);
    EXPECT_EQ(malloc.allocations, 2);

    // A request larger than anything kept comes from malloc.
    void* larger = chunks.allocate(5000);
    EXPECT_NE(larger, small);
    EXPECT_EQ(malloc.allocations, 3);
    chunks.deallocate(larger, 5000);
}

TEST(RetainedChunks, AChunkInUseIsNeitherHandedOutAgainNorTrimmed) {
    CountingResource malloc;
    RetainedChunks chunks(&malloc);
    void* held = chunks.allocate(4096);
    chunks.trim();
    chunks.trim();
    void* other = chunks.allocate(4096);
    EXPECT_NE(other, held);
    EXPECT_EQ(malloc.liveBytes, 8192u);
    chunks.deallocate(held, 4096);
    chunks.deallocate(other, 4096);
}

// What makes a record read after its lists were reset show up under the address sanitizer,
// although its chunk never went back to malloc.
TEST(RetainedChunks, AKeptChunkIsPoisonedUntilItIsHandedOutAgain) {
#if defined(__SANITIZE_ADDRESS__)
    RetainedChunks chunks;
    auto* memory = static_cast<char*>(chunks.allocate(4096));
    EXPECT_FALSE(__asan_address_is_poisoned(memory + 100));
    chunks.deallocate(memory, 4096);
    EXPECT_TRUE(__asan_address_is_poisoned(memory));
    EXPECT_TRUE(__asan_address_is_poisoned(memory + 4095));
    ASSERT_EQ(chunks.allocate(4096), memory);
    EXPECT_FALSE(__asan_address_is_poisoned(memory + 4095));
    chunks.deallocate(memory, 4096);
#else
    GTEST_SKIP() << "only the address sanitizer reads the poison";
#endif
}

TEST(RetainedChunks, GoingAwayGivesEveryChunkBack) {
    CountingResource malloc;
    {
        RetainedChunks chunks(&malloc);
        std::pmr::monotonic_buffer_resource arena(&chunks);
        download(arena);
        arena.release();
        download(arena);
    }
    EXPECT_EQ(malloc.liveBytes, 0u);
}

} // namespace
} // namespace velmora::feed
