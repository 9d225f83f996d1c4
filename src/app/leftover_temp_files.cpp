// SPDX-License-Identifier: MIT
#include "app/leftover_temp_files.h"

#include "platform/log/console_log.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

namespace velmora::app {
namespace {

constexpr std::size_t kSuffixLength = 6;

// For a six-character name such as "a.json" the file must have 13 characters: the name, a dot at
// index 6 and six letters or digits.
bool isLeftoverOf(const std::string& file, std::string_view name) {
    if (file.size() != name.size() + 1 + kSuffixLength || !file.starts_with(name) ||
        file[name.size()] != '.') {
        return false;
    }
    return std::all_of(file.begin() + static_cast<std::ptrdiff_t>(name.size() + 1), file.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

} // namespace

int LeftoverTempFiles::remove(const std::filesystem::path& folder,
                              std::span<const std::string_view> names) {
    std::error_code error;
    // With an error code, a missing or unreadable folder gives 0 instead of an exception.
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        return 0;
    }
    int removed = 0;
    for (const auto& entry : entries) {
        const std::string file = entry.path().filename().string();
        const bool ours = std::any_of(names.begin(), names.end(), [&file](std::string_view name) {
            return isLeftoverOf(file, name);
        });
        std::error_code status;
        if (ours && entry.is_regular_file(status) &&
            std::filesystem::remove(entry.path(), status)) {
            ++removed;
        }
    }
    if (removed > 0) {
        platform::logLine("Removed " + std::to_string(removed) +
                          " temporary files left by an interrupted write in " + folder.string());
    }
    return removed;
}

} // namespace velmora::app
