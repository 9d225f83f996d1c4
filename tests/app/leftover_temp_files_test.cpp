// SPDX-License-Identifier: MIT
// Start-up removes the temporary files an interrupted write of the app left, and nothing else.

#include "app/leftover_temp_files.h"
#include "support/temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace velmora::app {
namespace {

namespace fs = std::filesystem;

TEST(LeftoverTempFiles, OnlyThePartFilesOfTheNamedFilesGo) {
    testing::TempDir folder;
    const struct {
        const char* name;
        bool removed;
    } files[] = {
        {"img_ulvenor.png.a1B2c3", true},
        {"notifications.json.XyZ789", true},
        {"img_ulvenor.png", false},
        {"notifications.json", false},
        {"db.sqlite", false},
        {"db.sqlite-journal", false},
        {"db.sqlite.damaged-20261225T000000Z", false},
        {"TarvikFormacion.jpg", false},
        {"img_ulvenor.png.a1B2c", false},      // five characters
        {"img_ulvenor.png.a1B2c3d", false},    // seven
        {"img_ulvenor.png.a1-2c3", false},     // not a letter or digit
        {"other.png.a1B2c3", false},           // a file of someone else
        {"xnotifications.json.XyZ789", false}, // only a look-alike
    };
    for (const auto& f : files) {
        std::ofstream(folder.path() / f.name) << "x";
    }
    fs::create_directories(folder.path() / "img_ulvenor.png.Folder");

    constexpr std::string_view names[] = {"img_ulvenor.png", "notifications.json"};
    EXPECT_EQ(LeftoverTempFiles::remove(folder.path(), names), 2);
    for (const auto& f : files) {
        EXPECT_EQ(fs::exists(folder.path() / f.name), !f.removed) << f.name;
    }
    EXPECT_TRUE(fs::is_directory(folder.path() / "img_ulvenor.png.Folder"));
    EXPECT_EQ(LeftoverTempFiles::remove(folder.path() / "missing", names), 0);
}

} // namespace
} // namespace velmora::app
