// SPDX-License-Identifier: MIT
#pragma once

// velmora-feed's command line: the command (generate or serve) and its options.

#include "tools/feed/calendar.h"
#include "tools/feed/feed_server.h"
#include "tools/feed/season.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora::feedgen {

struct FeedOptions {
    bool help = false;
    bool version = false;
    std::string command; // "generate" or "serve"
    std::string out;
    SeasonOptions season;
    ServeOptions serve;
    double regenerateEvery = 0;
    double nowSpeed = 1;
    Instant step = 0;
    // --season was given, so that --scale does not silently pick another season.
    bool seasonGiven = false;
};

// Parses argv (without the program name). On failure returns nothing and says why in `error`.
std::optional<FeedOptions> parseFeedOptions(const std::vector<std::string>& args,
                                            std::string& error);

// What --help prints: both commands and every option with its default.
std::string feedHelpText();

} // namespace velmora::feedgen
