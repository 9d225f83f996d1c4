// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace velmora::platform {

// The largest script the driver reads, and its longest line, in bytes.
inline constexpr std::size_t kMaxScriptBytes = 16 * 1024 * 1024;
inline constexpr std::size_t kMaxScriptLineBytes = 64 * 1024;

// The text of a script file, or nullopt with the reason in `why`: it must be a regular file (a
// FIFO or a device could block or never end) of at most kMaxScriptBytes, with no line longer
// than kMaxScriptLineBytes.
std::optional<std::string> readScriptFile(const std::filesystem::path& file, std::string& why);

} // namespace velmora::platform
