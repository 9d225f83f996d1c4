// SPDX-License-Identifier: MIT
#pragma once

#include "feed/held_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string_view>
#include <unordered_map>

namespace velmora::feed {

// The memory of one download's lists. Records and their texts are carved from a monotonic arena
// and given back all at once; a text the download repeats (a team, a stage, a date, a kind of
// event) is held once and shared by every record that has it. A large block (a list's own
// storage) comes from `large` and is freed for real when the list grows past it, so the cup's
// matches are not left behind when the league's are added; what is still held at `release` is
// freed then.
class RecordArena : public std::pmr::memory_resource {
public:
    static constexpr std::size_t kLargeBlock = 256 * 1024;

    explicit RecordArena(std::pmr::memory_resource* chunks,
                         std::pmr::memory_resource* large = std::pmr::new_delete_resource());
    RecordArena(const RecordArena&) = delete;
    RecordArena& operator=(const RecordArena&) = delete;
    ~RecordArena() override;

    // The one copy of `text` in this arena, made on first use. `field` says which field of a
    // record it is for: a document lists a stage's matches together, so a field mostly repeats
    // the text it had in the record before, which is then found without hashing.
    HeldText share(std::string_view text, std::size_t field = 0);
    // Gives back everything made in it, shared texts included.
    void release();

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    std::pmr::monotonic_buffer_resource records_;
    std::pmr::memory_resource* large_;
    struct Size {
        std::size_t bytes;
        std::size_t alignment;
    };
    std::unordered_map<void*, Size> largeBlocks_;
    // The shared texts, an open-addressed table with a hash for short texts. The table and its
    // texts are in the arena, so that the release walks nothing; a table the texts outgrow is
    // left there, at most as large as the one in use.
    struct Shared {
        const char* data;
        std::uint32_t size;
        std::uint32_t hash;
    };
    const Shared& find(std::string_view text);
    void grow();
    Shared* table_ = nullptr;
    std::size_t capacity_ = 0; // zero or a power of two
    std::size_t count_ = 0;
    // The text each field was last given, by field and a cheap mark of the text (its length and
    // end letters), so that a few texts taking turns in one field are all found.
    std::array<HeldText, 256> recent_{};
};

} // namespace velmora::feed
