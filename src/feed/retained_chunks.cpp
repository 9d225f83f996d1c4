// SPDX-License-Identifier: MIT
#include "feed/retained_chunks.h"

#include <algorithm>
#include <sanitizer/asan_interface.h>

namespace velmora::feed {

// A kept chunk is poisoned for the address sanitizer while nobody holds it, so a record still
// read after its lists were reset is caught as surely as if the chunk had gone back to malloc.
RetainedChunks::~RetainedChunks() {
    for (const Chunk& chunk : chunks_) {
        ASAN_UNPOISON_MEMORY_REGION(chunk.memory, chunk.bytes);
        upstream_->deallocate(chunk.memory, chunk.bytes, chunk.alignment);
    }
}

void* RetainedChunks::do_allocate(std::size_t bytes, std::size_t alignment) {
    // The smallest free chunk that fits, so a small request does not take the large one a later
    // request of the same download needs.
    Chunk* best = nullptr;
    for (Chunk& chunk : chunks_) {
        if (!chunk.inUse && chunk.bytes >= bytes && chunk.alignment >= alignment &&
            (!best || chunk.bytes < best->bytes)) {
            best = &chunk;
        }
    }
    if (!best) {
        void* memory = upstream_->allocate(bytes, alignment);
        chunks_.push_back({memory, bytes, alignment, false, false});
        best = &chunks_.back();
    }
    ASAN_UNPOISON_MEMORY_REGION(best->memory, best->bytes);
    best->inUse = true;
    best->takenSinceTrim = true;
    return best->memory;
}

void RetainedChunks::do_deallocate(void* p, std::size_t, std::size_t) {
    Chunk& chunk = *std::find_if(chunks_.begin(), chunks_.end(),
                                 [p](const Chunk& c) { return c.memory == p; });
    chunk.inUse = false;
    ASAN_POISON_MEMORY_REGION(chunk.memory, chunk.bytes);
}

void RetainedChunks::trim() {
    std::erase_if(chunks_, [this](const Chunk& chunk) {
        if (chunk.inUse || chunk.takenSinceTrim) {
            return false;
        }
        ASAN_UNPOISON_MEMORY_REGION(chunk.memory, chunk.bytes);
        upstream_->deallocate(chunk.memory, chunk.bytes, chunk.alignment);
        return true;
    });
    for (Chunk& chunk : chunks_) {
        chunk.takenSinceTrim = chunk.inUse;
    }
}

std::size_t RetainedChunks::keptBytes() const {
    std::size_t bytes = 0;
    for (const Chunk& chunk : chunks_) {
        bytes += chunk.inUse ? 0 : chunk.bytes;
    }
    return bytes;
}

} // namespace velmora::feed
