// SPDX-License-Identifier: MIT
#pragma once

#include "store/file_sqlite.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora::store::testing {

// A fresh folder under the system's temporary directory, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// What start-up does with the store at every launch: open it, write the defaults unless they
// exist, and rebuild the load state and the PARTIDO table.
void launch(FileSqlite& store, const std::filesystem::path& documentsDir,
            std::string_view deviceLanguage);

} // namespace velmora::store::testing
