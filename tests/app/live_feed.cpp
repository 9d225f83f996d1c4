// SPDX-License-Identifier: MIT
#include "app/live_feed.h"

#include "support/fixture_document.h"
#include "tools/feed/feed_process.h"

#include <gtest/gtest.h>

namespace velmora::livetest {
namespace {

namespace fs = std::filesystem;

void replaceFixtures(const fs::path& file, const std::vector<FeedFixture>& fixtures) {
    testing::FixtureDocument document;
    for (const FeedFixture& f : fixtures) {
        document.match(f.home, f.away).kickoff(f.date).state(f.status).stage(f.stage);
        if (f.result) {
            document.score(f.result->first, f.result->second);
        }
        for (const auto& [kind, text] : f.events) {
            document.event(kind, text);
        }
    }
    feedtest::replaceFixtures(file, document.fixtures());
}

} // namespace

void writeFeed(const fs::path& root, const std::vector<FeedFixture>& league) {
    ASSERT_EQ(feedtest::generateFeed(root, {"--season", "synthetic", "--now", kNow}), 0);
    replaceFixtures(root / kCupDocument, {});
    rewriteLeague(root, league);
}

void rewriteLeague(const fs::path& root, const std::vector<FeedFixture>& league) {
    replaceFixtures(root / kLeagueDocument, league);
}

LoopbackFeed::LoopbackFeed(fs::path root) : root_(std::move(root)) {
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        {
            // Recorded before the failure check, so failed requests count too, and without the
            // leading slash, so that paths compare equal to kCupDocument.
            const std::lock_guard lock(mutex_);
            asked_.push_back(request.path.substr(1));
        }
        if (failing) {
            response.status = 500;
            response.set_content("<html>Internal Server Error</html>", "text/html");
            return;
        }
        const std::string body = feedtest::readFile(root_ / request.path.substr(1));
        if (body.empty()) {
            response.status = 404;
            return;
        }
        response.set_content(body, "application/octet-stream");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Waiting here lets a test send requests at once and gives the destructor a running server to
    // stop.
    while (!server_.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LoopbackFeed::~LoopbackFeed() {
    server_.stop();
    thread_.join();
}

int LoopbackFeed::requestsOf(const std::string& path) {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(std::count(asked_.begin(), asked_.end(), path));
}

} // namespace velmora::livetest
