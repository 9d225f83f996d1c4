// SPDX-License-Identifier: MIT
// Opening a notification the app showed (a followed team's alert, a fired reminder) opens the
// detail of the match it is about, against a real served feed on the virtual clock.

#include "app/live_feed.h"
#include "platform/log/console_log.h"
#include "support/app_harness.h"
#include "support/recording_shell.h"
#include "support/stage_search.h"
#include "text/unicode_case.h"
#include "tools/feed/feed_process.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace velmora::wiring {
namespace {

using livetest::kNow;

constexpr double kPeriodMs = 30'000;

// The match whose teams the open match detail draws; none when no detail is on the stage.
std::optional<std::string> teamsInTheDetail(const platform::Platform& platform,
                                            std::span<const feed::Partido> listed) {
    const auto* detail = dynamic_cast<const platform::Group*>(
        testing::findNamedNode(platform.display().root(), "detalles"));
    if (!detail) {
        return std::nullopt;
    }
    for (const feed::Partido& partido : listed) {
        if (testing::findTextNode(*detail, text::toUpperUnicode(partido.eq_local)) &&
            testing::findTextNode(*detail, text::toUpperUnicode(partido.eq_visitante))) {
            return text::toUpperUnicode(partido.eq_local) + " - " +
                   text::toUpperUnicode(partido.eq_visitante);
        }
    }
    return "no listed match";
}

class OpenedNotificationTest : public ::testing::Test {
protected:
    void launch(const feedtest::ServedFeed& server, bool recordOpenings = true) {
        testing::HarnessOptions options;
        options.now = kNow;
        options.feed = "http://127.0.0.1:" + std::to_string(server.port()) + "/";
        if (recordOpenings) {
            options.standIns.openers = &openers_;
        }
        harness_.emplace(options);
        harness_->start();
        harness_->advance(4500);
        harness_->settle();
    }

    platform::LocalNotifications& notifications() { return harness_->platform().notifications(); }
    std::span<const feed::Partido> listed() {
        return harness_->velmora().feed().retornarPartidos().partido;
    }

    // A followed team's alert: every team in play is followed, and the sample season moves ten
    // minutes at each quiet refresh until one of them scores, sees a red card or ends.
    void deliverAnAlert() {
        for (const feed::Partido& partido : listed()) {
            if (partido.estado == "LIVE") {
                harness_->app().following().setFollowed(std::string(partido.eq_local), true);
            }
        }
        for (int refresh = 0; refresh < 20 && notifications().delivered().empty(); ++refresh) {
            harness_->advance(kPeriodMs + 1000);
            harness_->settle();
        }
    }

    // The first kick-off reminder, fired on the device clock.
    void fireAReminder() {
        ASSERT_FALSE(notifications().scheduled().empty());
        std::int64_t first = notifications().scheduled().front().fireAtUtcSeconds;
        for (const auto& n : notifications().scheduled()) {
            first = std::min(first, n.fireAtUtcSeconds);
        }
        harness_->advance(
            static_cast<double>(first * 1000 - harness_->platform().runtime().wallClockMs()) +
            1000);
        harness_->settle();
    }

    testing::TempDir temp_;
    testing::RecordingOpeners openers_;
    std::optional<testing::AppHarness> harness_;
};

TEST_F(OpenedNotificationTest, TappingAShownNotificationOpensItsMatch) {
    struct Case {
        const char* what;
        std::vector<QString> serve;
        std::function<void()> show;
    };
    const std::vector<Case> cases = {
        {"a delivered alert", {"--step", "600", "--now", kNow}, [this] { deliverAnAlert(); }},
        {"a fired reminder", {}, [this] { fireAReminder(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto root = temp_.path() / c.what;
        if (c.serve.empty()) {
            ASSERT_EQ(feedtest::generateFeed(root, {"--now", kNow}), 0);
        }
        const feedtest::ServedFeed server(root, QStringList(c.serve.begin(), c.serve.end()));
        ASSERT_GT(server.port(), 0);
        launch(server, false);
        c.show();
        ASSERT_FALSE(notifications().shown().empty()) << "nothing was shown";
        const std::string text = notifications().shown().front().alert;
        ASSERT_EQ(teamsInTheDetail(harness_->platform(), listed()), std::nullopt);

        ASSERT_TRUE(harness_->driver().tapNotification(1));
        harness_->advance(1000);
        const auto shown = teamsInTheDetail(harness_->platform(), listed());
        ASSERT_TRUE(shown) << "no match detail opened for " << text;
        const auto split = shown->find(" - ");
        EXPECT_NE(text.find(shown->substr(0, split)), std::string::npos)
            << text << " opened " << *shown;
        EXPECT_NE(text.find(shown->substr(split + 3)), std::string::npos)
            << text << " opened " << *shown;
    }
}

TEST_F(OpenedNotificationTest, APlaceNoNotificationHoldsOpensNothing) {
    const auto root = temp_.path() / "feed";
    ASSERT_EQ(feedtest::generateFeed(root, {"--now", kNow}), 0);
    const feedtest::ServedFeed server(root, {});
    launch(server);
    fireAReminder();
    const std::size_t shown = notifications().shown().size();
    ASSERT_GT(shown, 0u);
    EXPECT_FALSE(harness_->driver().tapNotification(shown + 1));
    EXPECT_FALSE(harness_->driver().tapNotification(0));
    EXPECT_TRUE(openers_.matches.empty());
}

TEST_F(OpenedNotificationTest, ANotificationOfNoListedMatchIsLoggedAndOpensNothing) {
    const auto root = temp_.path() / "feed";
    ASSERT_EQ(feedtest::generateFeed(root, {"--now", kNow}), 0);
    const feedtest::ServedFeed server(root, {});
    launch(server);
    platform::LogCapture log;
    notifications().open(QJsonObject{{"match", "NOWHERE|NOBODY|Final"}});
    notifications().open(QJsonObject{{"foo", "bar"}});
    EXPECT_TRUE(openers_.matches.empty());
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"Notification opened for a match not listed now: "
                                        "NOWHERE|NOBODY|Final",
                                        "Notification opened that names no match"}));
}

} // namespace
} // namespace velmora::wiring
