// SPDX-License-Identifier: MIT
#include "app/app_settings.h"
#include "platform/log/console_log.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <tuple>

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

TEST(SettingsSwitches, EachAlertKindTurnsOffAloneAndABadValueIsLoggedAndKeepsItOn) {
    const struct {
        std::string ini;
        AlertKinds expected;
    } cases[] = {
        {"", {}},
        {"[alerts]\nkickoff=false\n", {.kickoff = false}},
        {"[alerts]\ngoals=off\n", {.goals = false}},
        {"[alerts]\nred_cards=0\n", {.redCards = false}},
        {"[alerts]\nfull_time=no\n", {.fullTime = false}},
        {"[alerts]\nkickoff=sometimes\ngoals=false\n", {.goals = false}},
    };
    for (const auto& c : cases) {
        const AlertKinds kinds = withOverride(c.ini).alerts;
        EXPECT_EQ(std::tie(kinds.kickoff, kinds.goals, kinds.redCards, kinds.fullTime),
                  std::tie(c.expected.kickoff, c.expected.goals, c.expected.redCards,
                           c.expected.fullTime))
            << c.ini;
    }
    platform::LogCapture log;
    withOverride("[alerts]\nkickoff=sometimes\n");
    EXPECT_TRUE(log.contains("Setting alerts/kickoff must be true or false; keeping true"));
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

// A settings file is a few hundred bytes; one past 1 MB is refused whole, before QSettings holds
// it (and three times its size besides) in memory.
TEST(SettingsFileSize, AFileOver1MBIsRefusedWithALogLineAndTheDefaultsStand) {
    constexpr std::size_t kCap = 1024 * 1024;
    const std::string settings = "[tabs]\ncount=4\n[other]\nfiller=";
    const struct {
        std::size_t size;
        int tabs;
        bool refused;
    } cases[] = {
        {kCap, 4, false},
        {kCap + 1, 2, true},
        {200 * kCap, 2, true},
    };
    for (const auto& c : cases) {
        const std::string ini = settings + std::string(c.size - settings.size() - 1, 'x') + "\n";
        ASSERT_EQ(ini.size(), c.size);
        platform::LogCapture log;
        EXPECT_EQ(withOverride(ini).tabsCount, c.tabs) << c.size;
        const bool logged =
            std::any_of(log.lines().begin(), log.lines().end(), [](const std::string& line) {
                return line.find("larger than 1 MB") != std::string::npos;
            });
        EXPECT_EQ(logged, c.refused) << c.size;
    }
}

TEST(SettingsFeedAddress, OnlyHttpAndHttpsAddressesAreTakenFromTheFileOrTheCommandLine) {
    const std::string shipped = AppSettings{}.feedBaseAddress;
    const struct {
        std::string address;
        bool taken;
    } cases[] = {
        {"https://feed.example.org/v1/", true},
        {"HTTP://127.0.0.1:8499/", true},
        {"file:///etc/", false},
        {"FILE:///etc/passwd", false},
        {"ftp://127.0.0.1/feed/", false},
        {"data:text/plain,null", false},
        {"http:///etc/", false},
        {"127.0.0.1:8417", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const std::string expected = c.taken ? c.address : shipped;
        platform::LogCapture log;
        EXPECT_EQ(withOverride("[feed]\nbase_address=" + c.address + "\n").feedBaseAddress,
                  expected);
        AppSettings fromCommandLine;
        setFeedBaseAddress(fromCommandLine, c.address, "--feed");
        EXPECT_EQ(fromCommandLine.feedBaseAddress, expected);
        const bool logged = std::any_of(log.lines().begin(), log.lines().end(), [&](auto& line) {
            return line.find("\"" + c.address + "\"") != std::string::npos &&
                   line.find("keeping " + shipped) != std::string::npos;
        });
        EXPECT_EQ(logged, !c.taken);
    }
}

} // namespace
} // namespace velmora::app
