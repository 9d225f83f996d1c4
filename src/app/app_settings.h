// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora::app {

// Which kinds of alert a followed team's match posts; every kind as shipped.
struct AlertKinds {
    bool kickoff = true;
    // Goals and goals taken back.
    bool goals = true;
    bool redCards = true;
    bool fullTime = true;
};

// Settings of the build, read from velmora.conf beside the resources; a file given with
// --config overrides what it names, and the command line overrides both.
struct AppSettings {
    std::string feedBaseAddress = "http://127.0.0.1:8417/";
    std::string supportEmail;
    std::string socialPage;
    std::string pushAppId;
    std::string pushSenderNumber;
    std::string adsAppIdAndroid;
    std::string adsInterstitialAndroid;
    std::string adsBannerAndroid;
    std::string adsAppIdOther;
    std::string adsInterstitialOther;
    std::string adsBannerOther;
    std::string leagueLabel = "English Premier League";
    // Real seconds a request may go without a reply before it counts as a transport error.
    int feedTimeoutS = 30;
    // How many tabs of the tab table the bar shows, 2 to 5.
    int tabsCount = 2;
    // The longest wait, on the app's clock, for a loaded interstitial to report "displayed".
    int adsDisplayedTimeoutS = 5;
    // Kick-off reminders only for the matches of followed teams.
    bool remindersOnlyFollowed = false;
    // Seconds between two quiet refreshes of the fixtures while something is live; 0 turns the
    // quiet refresh off.
    int liveRefreshS = 30;
    AlertKinds alerts;
};

// Takes `address` as the feed's base address when it is an http or https address with a host;
// anything else (a file:// address, a typo) is logged, naming `source`, and the address that
// stood is kept. The settings file and --feed both come through here.
void setFeedBaseAddress(AppSettings& settings, const std::string& address, std::string_view source);

// Reads `base` and then `override` (either may be missing or empty); unknown keys are ignored.
AppSettings loadSettings(const std::filesystem::path& base, const std::filesystem::path& override);

} // namespace velmora::app
