// SPDX-License-Identifier: MIT
#pragma once

// Feeds for the quiet refresh's tests: a generated feed whose fixtures a test writes, served
// over loopback HTTP by a server the test can make fail, and which remembers what it was asked.

#include <QJsonArray>
#include <QJsonObject>
#include <atomic>
#include <filesystem>
#include <httplib.h>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace velmora::livetest {

inline constexpr const char* kNow = "2018-12-11T20:31:00Z";
inline constexpr const char* kCupDocument = "Apps/Sardeno/fixtures_sardeno.json";
inline constexpr const char* kLeagueDocument = "Apps/Brenlo/fixtures_brenlo.json";
inline constexpr const char* kLeagueStage = "English Premier League | Jornada 16";

// One fixture as the feed writes it, kicking off at `date` (UTC, ISO).
struct FeedFixture {
    std::string home;
    std::string away;
    std::string date;
    std::string status;
    std::optional<std::pair<int, int>> result = {};
    std::vector<std::pair<std::string, std::string>> events = {};
    std::string stage = kLeagueStage;
};

// Generates the feed at `root` for the tests' now; with `league` given, those are the league
// document's fixtures and the cup document has none.
void writeFeed(const std::filesystem::path& root, const std::vector<FeedFixture>& league);
// Replaces the league document's fixtures, keeping the rest of it.
void rewriteLeague(const std::filesystem::path& root, const std::vector<FeedFixture>& league);

// The files under a folder over HTTP on a free loopback port, on a thread of its own.
class LoopbackFeed {
public:
    explicit LoopbackFeed(std::filesystem::path root);
    ~LoopbackFeed();
    LoopbackFeed(const LoopbackFeed&) = delete;
    LoopbackFeed& operator=(const LoopbackFeed&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    // While set, every request is answered 500 with an error page.
    std::atomic<bool> failing{false};
    // How many requests of `path` arrived so far.
    int requestsOf(const std::string& path);

private:
    std::filesystem::path root_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<std::string> asked_;
};

} // namespace velmora::livetest
