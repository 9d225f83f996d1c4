#include "feed/record_arena.h"

#include <cstring>

namespace velmora::feed {

RecordArena::RecordArena(std::pmr::memory_resource* chunks, std::pmr::memory_resource* large)
    : records_(chunks), large_(large) {}

RecordArena::~RecordArena() {
    release();
}

HeldText RecordArena::share(std::string_view text, std::size_t field) {
    if (text.empty()) {
        return HeldText();
    }
    const std::size_t mark = text.size() * 31 + static_cast<unsigned char>(text.front()) +
                             static_cast<unsigned char>(text.back());
    HeldText& recent = recent_[(field * 16 + mark % 16) % recent_.size()];
    if (recent == text) {
        return recent;
    }
    auto found = shared_.find(text);
    if (found == shared_.end()) {
        auto* copy = static_cast<char*>(records_.allocate(text.size(), 1));
        std::memcpy(copy, text.data(), text.size());
        found = shared_.emplace(copy, text.size()).first;
    }
    recent.rebind(HeldText(*found));
    return recent;
}

void RecordArena::release() {
    std::construct_at(&shared_, &records_);
    for (HeldText& recent : recent_) {
        recent.rebind(HeldText());
    }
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
