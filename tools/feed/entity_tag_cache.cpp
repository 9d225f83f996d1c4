// SPDX-License-Identifier: MIT
#include "tools/feed/entity_tag_cache.h"

namespace velmora::feedgen {

std::optional<FileStamp> stampOf(const std::filesystem::path& file) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(file, error);
    if (error) {
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    return FileStamp{written, size};
}

std::optional<std::string> EntityTagCache::find(const std::filesystem::path& file,
                                                const FileStamp& stamp) {
    const std::lock_guard lock(mutex_);
    const auto it = entries_.find(file.string());
    if (it == entries_.end() || it->second.stamp != stamp) {
        return std::nullopt;
    }
    return it->second.tag;
}

void EntityTagCache::keep(const std::filesystem::path& file, const FileStamp& stamp,
                          std::string tag) {
    const std::lock_guard lock(mutex_);
    entries_.insert_or_assign(file.string(), Entry{stamp, std::move(tag)});
}

} // namespace velmora::feedgen
