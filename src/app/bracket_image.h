#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velmora::app {

// Puts a downloaded bracket image in place of `target`, atomically, but only when the reply had
// a 2xx status and the file is a PNG of at most 4096 pixels a side (checked from its header,
// before decoding) that decodes; otherwise `target` keeps the last good image and the reason is
// answered.
std::optional<std::string> keepBracketImage(const std::filesystem::path& downloaded, int status,
                                            const std::filesystem::path& target);

} // namespace velmora::app
