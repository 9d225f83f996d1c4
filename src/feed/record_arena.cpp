// SPDX-License-Identifier: MIT
#include "feed/record_arena.h"

#include "feed/short_text_hash.h"

#include <cstring>

namespace velmora::feed {

RecordArena::RecordArena(std::pmr::memory_resource* chunks, std::pmr::memory_resource* large)
    : records_(chunks), large_(large) {}

RecordArena::~RecordArena() {
    // The large blocks are held as bare pointers, so they need this explicit release.
    release();
}

HeldText RecordArena::share(std::string_view text, std::size_t field) {
    if (text.empty()) {
        return HeldText();
    }
    const std::size_t mark = text.size() * 31 + static_cast<unsigned char>(text.front()) +
                             static_cast<unsigned char>(text.back());
    // Fields 0 to 15 have 16 places each. For "ab" the mark is 62 + 97 + 98 = 257, so field 2 uses
    // place 33. A clash only costs a table lookup, since the text is compared before use.
    HeldText& recent = recent_[(field * 16 + mark % 16) % recent_.size()];
    if (sameShortText(recent, text)) {
        return recent;
    }
    const Shared& found = find(text);
    recent.rebind(HeldText(std::string_view(found.data, found.size)));
    return recent;
}

const RecordArena::Shared& RecordArena::find(std::string_view text) {
    // At most half full, so a probe ends soon at an empty slot.
    if (2 * (count_ + 1) > capacity_) {
        grow();
    }
    const auto hash = static_cast<std::uint32_t>(shortTextHash(text));
    const std::size_t mask = capacity_ - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        Shared& slot = table_[at];
        if (!slot.data) {
            auto* copy = static_cast<char*>(records_.allocate(text.size(), 1));
            std::memcpy(copy, text.data(), text.size());
            slot = {copy, static_cast<std::uint32_t>(text.size()), hash};
            ++count_;
            return slot;
        }
        if (slot.hash == hash && sameShortText(std::string_view(slot.data, slot.size), text)) {
            return slot;
        }
    }
}

void RecordArena::grow() {
    const std::size_t capacity = capacity_ ? 2 * capacity_ : 64;
    auto* table =
        static_cast<Shared*>(records_.allocate(capacity * sizeof(Shared), alignof(Shared)));
    // A null `data` marks a free slot, so the new table must start zeroed.
    std::memset(table, 0, capacity * sizeof(Shared));
    const std::size_t mask = capacity - 1;
    for (std::size_t i = 0; i < capacity_; ++i) {
        if (const Shared& slot = table_[i]; slot.data) {
            // The stored hash places each entry again without reading its text; entries are
            // already distinct, so none are compared.
            std::size_t at = slot.hash & mask;
            while (table[at].data) {
                at = (at + 1) & mask;
            }
            table[at] = slot;
        }
    }
    table_ = table;
    capacity_ = capacity;
}

void RecordArena::release() {
    // The table and the recent texts point into arena memory, so they are reset along with it.
    table_ = nullptr;
    capacity_ = 0;
    count_ = 0;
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
    // The size and alignment are kept because the release must pass the same values back.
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
