// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <span>
#include <string_view>

namespace velmora::app {

// The temporary files the app's own writers leave when the app is killed mid-write: each is
// `<name>.XXXXXX` beside the file it was to replace (six letters or digits, as both the
// download's part file and the atomic writer make them). Nothing else is touched.
class LeftoverTempFiles {
public:
    // Removes them from `folder` for each of `names`; answers how many went.
    static int remove(const std::filesystem::path& folder, std::span<const std::string_view> names);
};

} // namespace velmora::app
