// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::platform {

// Replaces a file's whole content so that, whatever happens (disk full, a kill, a power cut),
// the file holds either all of the old content or all of the new. The bytes go to a temporary
// file beside it, named `<file>.XXXXXX`, whose every write is checked and which is synced and
// measured before it is renamed over the file: a write that fails never reaches the file.
class AtomicFile {
public:
    // Nothing when the new content is in place; otherwise why not, with the file untouched and
    // the temporary file gone.
    static std::optional<std::string> replace(const std::filesystem::path& file,
                                              std::string_view content);
};

} // namespace velmora::platform
