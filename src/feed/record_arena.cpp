#include "feed/record_arena.h"

#include <cstring>

namespace velmora::feed {

RecordArena::RecordArena(std::pmr::memory_resource* chunks, std::pmr::memory_resource* large)
    : records_(chunks), large_(large) {}

RecordArena::~RecordArena() {
    release();
}

HeldText RecordArena::share(std::string_view text) {
    if (text.empty()) {
        return HeldText();
    }
    auto found = shared_.find(text);
    if (found == shared_.end()) {
        auto* copy = static_cast<char*>(records_.allocate(text.size(), 1));
        std::memcpy(copy, text.data(), text.size());
        found = shared_.emplace(copy, text.size()).first;
    }
    return HeldText(*found);
}

void RecordArena::release() {
    shared_ = {};
    records_.release();
    for (const auto& [block, size] : largeBlocks_) {
        large_->deallocate(block, size.bytes, size.alignment);
    }
    largeBlocks_ = {};
}

void* RecordArena::do_allocate(std::size_t bytes, std::size_t alignment) {
    if (bytes < kLargeBlock) {
        return records_.allocate(bytes, alignment);
    }
    void* block = large_->allocate(bytes, alignment);
    largeBlocks_.emplace(block, Size{bytes, alignment});
    return block;
}

void RecordArena::do_deallocate(void* p, std::size_t bytes, std::size_t alignment) {
    // A small block stays in the arena until the release.
    if (bytes >= kLargeBlock && largeBlocks_.erase(p) == 1) {
        large_->deallocate(p, bytes, alignment);
    }
}

} // namespace velmora::feed
