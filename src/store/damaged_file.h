#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velmora::store {

// A database file whose content SQLite refuses (not a database at all, or cut short): what can
// still be read of the user's two settings, and moving it out of the way, so a fresh file can
// take its place and the damaged one stays for whoever wants to look at it.
class DamagedFile {
public:
    struct Settings {
        std::optional<int> reminders;
        std::optional<std::string> language;
    };

    // Each setting whose row can still be read; nothing is written.
    static Settings readSettings(const std::filesystem::path& file);
    // Renames the file, with its journal files, to `<file>.damaged-<UTC time>`. Answers the new
    // name, or nothing with `error` set.
    static std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                                          std::string& error);
};

} // namespace velmora::store
