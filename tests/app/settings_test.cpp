/*
 * Checks what loadSettings makes of the shipped velmora.conf, alone and with an override file on
 * top. The tables feed small INI texts through withOverride: an acceptable value replaces the
 * shipped one, and one that is out of range or unreadable leaves it standing. The expected
 * fallbacks are therefore the shipped values, and changing that file means changing these tables.
 */
#include "app/app_settings.h"
#include "support/temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace velmora::app {
namespace {

AppSettings withOverride(const std::string& ini) {
    testing::TempDir dir;
    const auto file = dir.path() / "override.conf";
    // The unnamed stream is closed at the end of this statement, so the text is on disk before
    // loadSettings reads it.
    std::ofstream(file) << ini;
    return loadSettings(std::filesystem::path(VELMORA_RESOURCES_DIR) / "velmora.conf", file);
}

TEST(SettingsNumbers, ShippedFileGivesTheDefaults) {
    const AppSettings settings =
        loadSettings(std::filesystem::path(VELMORA_RESOURCES_DIR) / "velmora.conf", {});
    EXPECT_EQ(settings.feedTimeoutS, 30);
    EXPECT_EQ(settings.tabsCount, 2);
    EXPECT_EQ(settings.adsDisplayedTimeoutS, 5);
    EXPECT_EQ(settings.liveRefreshS, 30);
}

// For tabs, 5 is taken while 6 and 1 are refused; a word or a negative timeout is refused too,
// leaving 30 and 2.
TEST(SettingsNumbers, OverrideInRangeIsTakenAndOutOfRangeKeepsThePreviousValue) {
    const struct {
        std::string ini;
        int timeout;
        int tabs;
    } cases[] = {
        {"[tabs]\ncount=5\n[feed]\ntimeout_s=2\n", 2, 5},
        {"[tabs]\ncount=6\n", 30, 2},
        {"[tabs]\ncount=1\n", 30, 2},
        {"[tabs]\ncount=three\n[feed]\ntimeout_s=-4\n", 30, 2},
    };
    for (const auto& c : cases) {
        const AppSettings settings = withOverride(c.ini);
        EXPECT_EQ(settings.feedTimeoutS, c.timeout) << c.ini;
        EXPECT_EQ(settings.tabsCount, c.tabs) << c.ini;
    }
}

TEST(SettingsSwitches, OnlyFollowedRemindersTakeTrueOrFalseAndKeepTheShippedValueOtherwise) {
    const struct {
        std::string ini;
        bool onlyFollowed;
    } cases[] = {
        {"", false},
        {"[reminders]\nonly_followed=true\n", true},
        {"[reminders]\nonly_followed=1\n", true},
        {"[reminders]\nonly_followed=FALSE\n", false},
        {"[reminders]\nonly_followed=maybe\n", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withOverride(c.ini).remindersOnlyFollowed, c.onlyFollowed) << c.ini;
    }
}

// The range is 5 to 300 with both ends included, and 0 is accepted apart from it. A negative
// period does not count as off: -30 leaves the shipped 30.
TEST(SettingsNumbers, RefreshPeriodTakesZeroForOffAndKeepsThePreviousValueOutOfRange) {
    const struct {
        std::string ini;
        int refresh;
    } cases[] = {
        {"[live]\nrefresh_s=0\n", 0},      {"[live]\nrefresh_s=5\n", 5},
        {"[live]\nrefresh_s=300\n", 300},  {"[live]\nrefresh_s=4\n", 30},
        {"[live]\nrefresh_s=301\n", 30},   {"[live]\nrefresh_s=-30\n", 30},
        {"[live]\nrefresh_s=often\n", 30},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withOverride(c.ini).liveRefreshS, c.refresh) << c.ini;
    }
}

} // namespace
} // namespace velmora::app
