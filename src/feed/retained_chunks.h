// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <memory_resource>
#include <vector>

namespace velmora::feed {

// The upstream of the lists' arena. Each download asks for much the same chunks as the one
// before, so a chunk given back is kept for the next download instead of returning to malloc:
// the next build writes into pages already mapped, and a reset frees no pages. A chunk that a
// whole download did not take again goes back to `upstream` at the next `trim`, so what is
// kept never outgrows the largest of the last two downloads.
class RetainedChunks : public std::pmr::memory_resource {
public:
    explicit RetainedChunks(std::pmr::memory_resource* upstream = std::pmr::new_delete_resource())
        : upstream_(upstream) {}
    RetainedChunks(const RetainedChunks&) = delete;
    RetainedChunks& operator=(const RetainedChunks&) = delete;
    ~RetainedChunks() override;

    // Gives back every kept chunk not taken since the last trim. Call it after the arena has
    // returned all its chunks.
    void trim();

    // Bytes of chunks kept and not handed out.
    std::size_t keptBytes() const;

private:
    struct Chunk {
        void* memory;
        std::size_t bytes;
        std::size_t alignment;
        bool inUse;
        bool takenSinceTrim;
    };

    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    std::pmr::memory_resource* upstream_;
    std::vector<Chunk> chunks_;
};

} // namespace velmora::feed
