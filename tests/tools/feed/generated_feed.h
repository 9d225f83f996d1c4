// SPDX-License-Identifier: MIT
#pragma once

// One season generated once per test binary for a fixed moment, shared by the document checks.

#include "tools/feed/feed_json.h"

#include <QTemporaryDir>

namespace velmora::feedtest {

inline constexpr const char* kNow = "2018-12-11T20:31:00Z";
inline constexpr const char* kSeed = "7";

struct GeneratedFeed {
    QTemporaryDir folder;
    std::filesystem::path root;
    Document cupFixtures;
    Document leagueFixtures;
    Document cupScorers;
    Document leagueScorers;
};

// Generated on first use for kNow and kSeed; fails the calling test when generation fails.
const GeneratedFeed& generatedFeed();

} // namespace velmora::feedtest
