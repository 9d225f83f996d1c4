// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace velmora::feedgen {

// What tells one written version of a file from the next: its write time to the nanosecond and
// its size. A version replaced by a rename, as the stepping server writes them, always differs.
struct FileStamp {
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> stampOf(const std::filesystem::path& file);

// The entity tag of each file's version last read, so that a conditional request for an
// unchanged document is answered 304 without reading and hashing the whole file again: the
// cost of a refresh that changes nothing then does not grow with the document. Shared by the
// server's worker threads.
class EntityTagCache {
public:
    // The tag of `file` when the version last read is the one `stamp` names.
    std::optional<std::string> find(const std::filesystem::path& file, const FileStamp& stamp);
    void keep(const std::filesystem::path& file, const FileStamp& stamp, std::string tag);

private:
    struct Entry {
        FileStamp stamp;
        std::string tag;
    };
    std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
};

} // namespace velmora::feedgen
