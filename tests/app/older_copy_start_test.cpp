// SPDX-License-Identifier: MIT
// Starts against a stale cache: a fixtures document older (by its Last-Modified) than the one
// last taken from the same address alerts nothing, shows no score it already went past and
// leaves what was seen as it was.

#include "app/chain_rig.h"
#include "app/live_feed.h"
#include "support/temp_dir.h"

#include <chrono>
#include <gtest/gtest.h>

namespace velmora::feedtest {
namespace {

namespace fs = std::filesystem;
using livetest::FeedFixture;

FeedFixture derby(int home, int away) {
    return {.home = "Liverpool",
            .away = "Arsenal",
            .date = "2018-12-11T20:00:00Z",
            .status = "LIVE",
            .result = std::pair{home, away}};
}

// Writes the league document with the derby at this score, dated `age` before now.
void publish(const fs::path& root, int home, int away, std::chrono::hours age) {
    livetest::rewriteLeague(root, {derby(home, away)});
    fs::last_write_time(root / livetest::kLeagueDocument, fs::file_time_type::clock::now() - age);
}

class Launches {
public:
    Launches(const fs::path& root, const fs::path& documents)
        : rig(root, {}, {.documents = documents}), documents_(documents) {}

    // Another start of the app on the same documents folder, against the same server.
    void relaunch() {
        rig.harness.reset();
        rig.harness = std::make_unique<testing::AppHarness>(testing::HarnessOptions{
            .documents = documents_,
            .feed = "http://127.0.0.1:" + std::to_string(rig.server.port()) + "/",
            .feedTimeoutS = 1});
        rig.launch();
        rig.harness->settle();
    }

    std::vector<std::string> delivered() {
        std::vector<std::string> texts;
        for (const auto& n : rig.harness->platform().notifications().delivered()) {
            texts.push_back(n.title + " | " + n.body);
        }
        return texts;
    }

    std::string derbyScore() {
        for (const feed::Partido& p : rig.lists().retornarPartidos().partido) {
            if (p.eq_local == "LIVERPOOL" && p.eq_visitante == "ARSENAL") {
                return std::to_string(p.resul_local.value_or(-1)) + "-" +
                       std::to_string(p.resul_visit.value_or(-1));
            }
        }
        return "not listed";
    }

    ChainRig rig;

private:
    fs::path documents_;
};

TEST(OlderCopyStart, AStaleCopyAlertsNothingAndMovesNoScoreBack) {
    testing::TempDir root;
    testing::TempDir documents;
    livetest::writeFeed(root.path(), {derby(0, 0)});
    publish(root.path(), 0, 0, std::chrono::hours(3));
    Launches app(root.path(), documents.path());
    app.relaunch();
    app.rig.harness->app().following().setFollowed("ARSENAL", true,
                                                   app.rig.lists().retornarPartidos().partido);

    publish(root.path(), 2, 0, std::chrono::hours(1));
    app.relaunch();
    EXPECT_EQ(app.derbyScore(), "2-0");
    EXPECT_EQ(app.delivered(), (std::vector<std::string>{"Goal! | LIVERPOOL 1 - 0 ARSENAL",
                                                         "Goal! | LIVERPOOL 2 - 0 ARSENAL"}));

    // The cache serves the copy of two hours ago again.
    publish(root.path(), 0, 0, std::chrono::hours(2));
    app.relaunch();
    EXPECT_TRUE(app.rig.log.contains("The last results' " + std::string(livetest::kLeagueDocument) +
                                     " stands in for the older copy"));
    EXPECT_TRUE(app.delivered().empty());
    EXPECT_EQ(app.derbyScore(), "2-0");

    // The next fresh copy is measured against what was seen before the stale one.
    publish(root.path(), 2, 1, std::chrono::hours(0));
    app.relaunch();
    EXPECT_EQ(app.delivered(), (std::vector<std::string>{"Goal! | LIVERPOOL 2 - 1 ARSENAL"}));
}

} // namespace
} // namespace velmora::feedtest
