// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velmora::app {

// Puts a downloaded bracket image in place of `target`, atomically, but only when the reply had
// a 2xx status and the file is a whole PNG (every chunk's CRC matches, IEND ends it) of at most
// 4096 pixels a side, both checked without decoding it; otherwise `target` keeps the last good
// image and the reason is answered. A whole file whose pixels do not decode still replaces it,
// and the cup's bracket tab shows nothing for it.
std::optional<std::string> keepBracketImage(const std::filesystem::path& downloaded, int status,
                                            const std::filesystem::path& target);

} // namespace velmora::app
