// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ads/ad_state.h"
#include "platform/device/device.h"

#include <QSize>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora::platform {

// The largest screen side `--screen` accepts, in pixels.
inline constexpr int kMaxScreenSide = 8192;

// The command line of the app, shared by the window and the headless driver.
struct HostOptions {
    bool help = false;    // --help: print the usage and stop
    bool version = false; // --version: print the version and stop
    bool headless = false;
    std::filesystem::path script;
    QSize screen{1080, 1920};
    std::optional<std::int64_t> nowMs; // device clock at start, UTC
    std::string lang;
    std::filesystem::path documents;
    std::filesystem::path resources;
    std::filesystem::path config;
    std::string feed;
    PlatformProfile profile = PlatformProfile::Android;
    std::string model = "Desktop";
    AdProvider ads = AdProvider::House;
    std::filesystem::path log;
};

// Parses argv (without the program name). On failure returns nullopt and says why in `error`.
// --help or --version anywhere on the line wins over the rest of it.
std::optional<HostOptions> parseHostOptions(const std::vector<std::string>& args,
                                            std::string& error);

// "2018-12-11T20:31:00Z" as epoch milliseconds.
std::optional<std::int64_t> parseUtcTimestamp(const std::string& text);
std::string formatUtcTimestamp(std::int64_t epochMs);

// What --help prints: the usage line and every option with its default.
std::string helpText();

} // namespace velmora::platform
