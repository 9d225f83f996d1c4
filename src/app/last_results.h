// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::app {

// A copy of the last complete download's documents beside the store, for a start without
// network. A running download writes what arrives into a folder of its own; only when every
// document is in does a manifest, replaced atomically, name that folder as the copy. So a
// download that fails half-way, a kill or a full disk leaves the last complete copy as it was,
// and a copy that was damaged on disk since is found by its checksums and ignored.
class LastResults {
public:
    // What one copy may hold, all documents together.
    static constexpr std::uint64_t kLimit = 64ull << 20;

    struct Document {
        std::string path;
        std::uint64_t size = 0;
        std::uint32_t crc = 0;
    };
    struct Copy {
        // The device's clock when the download completed, in epoch seconds.
        std::int64_t savedUtc = 0;
        std::vector<Document> documents;
        // Where its documents lie.
        std::filesystem::path folder;
    };

    explicit LastResults(std::filesystem::path folder, std::uint64_t limit = kLimit);

    // A download starts: what it keeps goes to a fresh folder, and the last copy stays.
    void begin();
    // A document of the running download arrived whole, under the feed path it came from.
    void keep(std::string_view path, std::string_view body);
    // The same for a document the download wrote to a file.
    void keepFile(std::string_view path, const std::filesystem::path& file);
    // Every document is in: they become the copy, and the one before goes.
    void commit(std::int64_t savedUtc);

    // The copy on disk, checked whole (every document present with its size and checksum);
    // none when there is none or it is damaged, which is logged.
    std::optional<Copy> copy() const;
    // One document of a copy `copy()` answered, read with room for the parser past its end;
    // none when it changed on disk since, which is logged.
    std::optional<std::string> read(const Copy& copy, std::string_view path) const;

private:
    std::optional<std::string> readChecked(const Copy& copy, std::size_t index) const;
    void abandon(const std::string& why);

    std::filesystem::path folder_;
    std::uint64_t limit_;
    std::vector<Document> pending_;
    std::uint64_t pendingSize_ = 0;
    // The running download keeps nothing more: a write failed or the copy would pass the limit.
    bool abandoned_ = true;
};

} // namespace velmora::app
