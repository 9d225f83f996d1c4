// SPDX-License-Identifier: MIT
#include "platform/host/headless_app.h"

#include <QImage>
#include <QSettings>
#include <filesystem>
#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

namespace fs = std::filesystem;

QString qt(const fs::path& file) {
    return QString::fromStdString(file.string());
}

using InstalledTree = HeadlessAppTest;

// What `cmake --install` lays out must run on its own: the app finds its pictures, settings and
// desktop entry in the installed tree, never in the build tree.
TEST_F(InstalledTree, RunsOnItsOwn) {
    const fs::path prefix = temp.path() / "prefix";
    const Outcome installation =
        runProgram(VELMORA_CMAKE_COMMAND, {"--install", VELMORA_BUILD_DIR, "--prefix", qt(prefix)});
    ASSERT_EQ(installation.exitCode, 0) << installation.output;

    QSettings entry(qt(prefix / "share/applications/app.velmora.Velmora.desktop"),
                    QSettings::IniFormat);
    entry.beginGroup("Desktop Entry");
    EXPECT_EQ(entry.value("Type").toString(), "Application");
    const std::string exec = entry.value("Exec").toString().toStdString();
    EXPECT_TRUE(fs::exists(prefix / "bin" / exec)) << exec;
    const std::string icon = entry.value("Icon").toString().toStdString();
    EXPECT_FALSE(QImage(qt(prefix / "share/icons/hicolor/256x256/apps" / (icon + ".png"))).isNull())
        << icon;
    EXPECT_TRUE(fs::exists(prefix / "bin/velmora-feed"));
    // The picture drawer is a build tool: nothing of it reaches the user's path.
    EXPECT_FALSE(fs::exists(prefix / "bin/velmora-assets"));
    for (const char* page : {"velmora.1.gz", "velmora-feed.1.gz"}) {
        EXPECT_TRUE(fs::exists(prefix / "share/man/man1" / page)) << page;
    }

    const Outcome result =
        runHeadless(qt(prefix / "bin/velmora"),
                    "wait 1000\ndump " + path("splash.json") + "\nwait 4000\ndump " +
                        path("background.json") + "\nshot " + path("background.png") + "\n",
                    {"--platform", "ios"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output.find("Settings file not found"), std::string::npos) << result.output;
    EXPECT_TRUE(hasImage(readDump("splash.json"), "images/splash_logo.png"));
    EXPECT_TRUE(hasImage(readDump("background.json"), "images/background.jpg"));
    EXPECT_EQ(QImage(QString::fromStdString(path("background.png"))).size(), QSize(1080, 1920));
}

} // namespace
} // namespace velmora::platform
