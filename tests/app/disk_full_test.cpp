// SPDX-License-Identifier: MIT
// A refresh on a disk that has filled up since the last download: the app must download and
// show the list again, tell the user that it cannot save, and keep the previous reminders file.

#include "app/chain_rig.h"
#include "platform/notify/local_notifications.h"
#include "support/scoped_mount.h"
#include "tools/feed/generated_feed.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>

namespace velmora::feedtest {
namespace {

namespace fs = std::filesystem;

// Writes zeros until the disk refuses a byte more.
void fillUp(const fs::path& folder) {
    std::FILE* filler = std::fopen((folder / "filler").c_str(), "wb");
    ASSERT_NE(filler, nullptr);
    const std::string block(4096, '\0');
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {
    }
    std::fclose(filler);
}

bool loggedSince(const platform::LogCapture& log, std::size_t mark, std::string_view start) {
    const auto& lines = log.lines();
    return std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(mark), lines.end(),
                       [start](const std::string& l) { return l.starts_with(start); });
}

TEST(DiskFull, RefreshKeepsTheListAndTheRemindersFile) {
    testing::TempDir scratch;
    const fs::path documents = scratch.path() / "Documents";
    // Room for the database, the reminders file and the bracket picture, and little more.
    auto disk = testing::ScopedMount::tmpfs(documents, 2 * 1024 * 1024);
    if (!disk.ok()) {
        GTEST_SKIP() << "this machine does not allow mounting a small disk: " << disk.error();
    }
    ChainRig rig(generatedFeed().root, {}, {.lang = "en", .documents = documents});
    rig.launch();
    ASSERT_EQ(rig.scene(), "Partidos");
    ASSERT_EQ(rig.alert(), nullptr);
    const fs::path reminders = documents / platform::LocalNotifications::kFileName;
    const std::string before = readFile(reminders);
    ASSERT_FALSE(before.empty());

    // A refresh that schedules the same reminders again leaves the file alone; with reminders
    // switched off it has a new set, none, to write.
    rig.harness->app().store().updateTablaNotificaciones(0, 1);
    fillUp(documents);
    const std::size_t mark = rig.log.lines().size();
    ASSERT_TRUE(rig.harness->tapImage("images/btn_actualizar.png"));
    rig.harness->advance(3000);

    EXPECT_TRUE(loggedSince(rig.log, mark, "-- descargo datos finales FINALES --"));
    EXPECT_EQ(rig.scene(), "Partidos");
    EXPECT_EQ(rig.loadState(), 1);
    EXPECT_FALSE(rig.lists().retornarPartidos().partido.empty());
    ASSERT_NE(rig.alert(), nullptr);
    EXPECT_NE(rig.alert()->message.find("cannot"), std::string::npos) << rig.alert()->message;
    EXPECT_NE(rig.alert()->message.find(documents.string()), std::string::npos)
        << rig.alert()->message;

    EXPECT_TRUE(loggedSince(rig.log, mark, "Bracket image not saved"));
    rig.harness->app().platform().notifications().flush();
    EXPECT_EQ(readFile(reminders), before);
    EXPECT_TRUE(loggedSince(rig.log, mark, "Cannot save the scheduled notifications"));
    for (const auto& entry : fs::directory_iterator(documents)) {
        EXPECT_EQ(entry.path().filename().string().find(".png."), std::string::npos)
            << entry.path();
        EXPECT_EQ(entry.path().filename().string().find(".json."), std::string::npos)
            << entry.path();
    }
}

} // namespace
} // namespace velmora::feedtest
