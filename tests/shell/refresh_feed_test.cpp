// SPDX-License-Identifier: MIT
#include "shell/shell_fixture.h"
#include "tools/feed/feed_process.h"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

// The top bar's refresh against the real download chain and the sample feed server, with a
// stand-in for the match list.
class RefreshFeedTest : public ::testing::Test {
protected:
    explicit RefreshFeedTest(const QStringList& serve = {})
        : generated(feedtest::generateFeed(temp.path() / "feed", {"--season", "synthetic", "--now",
                                                                  "2018-12-11T20:31:00Z"}) == 0),
          feed(temp.path() / "feed", serve), harness(servedBy(feed.port())) {
        harness.platform().scenes().registerScene(
            "Partidos", [this] { return std::make_unique<StandInScene>(harness, "Partidos"); });
    }
    static HarnessOptions servedBy(int port) {
        HarnessOptions options;
        options.settings = [port](app::AppSettings& s) {
            s.feedBaseAddress = "http://127.0.0.1:" + std::to_string(port) + "/";
        };
        return options;
    }
    void startAndSettle() {
        ASSERT_TRUE(generated);
        harness.start();
        harness.advance(4200);
        harness.driver().settle();
    }
    shell::Navbar& navbar() { return harness.velmora().navbar(); }
    // The league table groups the chain builds from the feed.
    std::size_t tableGroups() { return harness.velmora().feed().retornarPosiciones().size(); }

    TempDir temp;
    bool generated;
    feedtest::ServedFeed feed;
    AppHarness harness;
};

TEST_F(RefreshFeedTest, EmptiesTheListsAndDownloadsThemAgain) {
    startAndSettle();
    ASSERT_EQ(harness.platform().scenes().currentName(), "Partidos");
    ASSERT_GT(tableGroups(), 0u);
    ASSERT_TRUE(navbar().refreshListening());

    ASSERT_TRUE(harness.driver().tapImage("images/btn_actualizar.png"));
    // Checked before settling: the tap itself empties the groups and resets the load state, while
    // the new download is still under way.
    EXPECT_EQ(tableGroups(), 0u);
    EXPECT_EQ(harness.app().store().consultarTablaParametros(1), 0);
    EXPECT_TRUE(harness.velmora().spin().showing());
    EXPECT_FALSE(navbar().menuListening());

    harness.driver().settle();
    EXPECT_GT(tableGroups(), 0u);
    EXPECT_EQ(harness.app().store().consultarTablaParametros(1), 1);
    EXPECT_TRUE(navbar().menuListening());
}

class RefreshFaultyFeedTest : public RefreshFeedTest {
protected:
    // The fault outlasts the first request, so the second download fails too.
    RefreshFaultyFeedTest()
        : RefreshFeedTest({"--fault", "Apps/Sardeno/fixtures_sardeno.json=reset"}) {}
};

TEST_F(RefreshFaultyFeedTest, FromTheErrorSceneItTriesAgainWithTheMenuStillOff) {
    startAndSettle();
    ASSERT_TRUE(harness.platform().alerts().showing());
    ASSERT_TRUE(harness.tapText("OK"));
    ASSERT_EQ(harness.platform().scenes().currentName(), "Error");
    EXPECT_FALSE(navbar().menuListening());
    EXPECT_TRUE(navbar().refreshListening());

    ASSERT_TRUE(harness.driver().tapImage("images/btn_actualizar.png"));
    EXPECT_FALSE(harness.platform().scenes().exists("Error"));
    harness.driver().settle();
    // The new alert has not been answered yet. Refresh comes back on only after "OK", so both
    // buttons are off here.
    EXPECT_TRUE(harness.platform().alerts().showing());
    EXPECT_FALSE(navbar().menuListening());
    EXPECT_FALSE(navbar().refreshListening());
}

} // namespace
} // namespace velmora::testing
