// SPDX-License-Identifier: MIT
#pragma once

#include "store/sqlite_connection.h"

#include <filesystem>
#include <optional>
#include <string>

namespace velmora::store {

// A database file whose content SQLite refuses (not a database at all, cut short, or with
// damaged pages): a read-only copy of it to read what is left from, and moving it out of the
// way, so a fresh file can take its place and the damaged one stays for whoever wants to look
// at it.
class DamagedFile {
public:
    // The file's bytes as a read-only database, without touching the file; nothing when they
    // cannot be read.
    static std::optional<SqliteConnection> readCopy(const std::filesystem::path& file);
    // Renames the file, with its journal files, to `<file>.damaged-<UTC time>`. Answers the new
    // name, or nothing with `error` set.
    static std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                                          std::string& error);
};

} // namespace velmora::store
