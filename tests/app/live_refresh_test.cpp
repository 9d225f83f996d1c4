// SPDX-License-Identifier: MIT
// The quiet refresh as a user meets it: the whole app on the virtual clock against a loopback
// feed whose documents change under it; what it shows is read from the screen.

#include "app/live_feed.h"
#include "platform/host/dump.h"
#include "platform/log/console_log.h"
#include "screens/squads/partido_plantilla.h"
#include "support/app_harness.h"
#include "support/stage_search.h"
#include "tools/feed/feed_process.h"

#include <QJsonArray>
#include <algorithm>
#include <gtest/gtest.h>

namespace velmora::livetest {
namespace {

namespace fs = std::filesystem;

constexpr double kPeriodMs = 30'000;
constexpr const char* kFailed = "Quiet refresh failed at Apps/Sardeno/fixtures_sardeno.json";

// Tests pick these by position: at kNow, 20:31 on the 11th, [0] is in play, [1] is over and [2]
// kicks off the next evening. Changing the order or the dates changes what they check.
const std::vector<FeedFixture> kEvening{
    {"Liverpool", "Arsenal", "2018-12-11T20:00:00Z", "LIVE", {{0, 0}}},
    {"Chelsea", "Fulham", "2018-12-11T17:00:00Z", "FINISHED", {{2, 1}}},
    {"Everton", "Burnley", "2018-12-12T20:00:00Z", "TIMED"},
};

std::size_t countOf(const std::vector<std::string>& lines, std::string_view start) {
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(),
                      [start](const std::string& l) { return l.starts_with(start); }));
}

class LiveRefreshTest : public ::testing::Test {
protected:
    void serve(const std::vector<FeedFixture>& league) {
        writeFeed(root(), league);
        feed_.emplace(root());
    }
    // The app from its launch to the list, as the user first sees it.
    void launch(const std::string& lang = {}) {
        testing::HarnessOptions options;
        options.now = kNow;
        if (!lang.empty()) {
            options.lang = lang;
        }
        options.feed = feed_->url();
        harness_.emplace(options);
        harness_->start();
        harness_->advance(4500);
        harness_->settle();
        ASSERT_TRUE(harness_->showsText("LIVERPOOL"));
    }
    fs::path root() const { return temp_.path() / "feed"; }

    // Members are destroyed in reverse order: the app goes first, then the server it asks, then
    // the log capture and the folder being served.
    testing::TempDir temp_;
    platform::LogCapture log_;
    std::optional<LoopbackFeed> feed_;
    std::optional<testing::AppHarness> harness_;
};

TEST_F(LiveRefreshTest, AnOpenMatchDetailGainsTheNewGoalAfterOnePeriod) {
    serve(kEvening);
    launch();
    ASSERT_TRUE(harness_->tapText("LIVERPOOL"));
    harness_->advance(1500);
    ASSERT_TRUE(harness_->showsText("0 - 0"));
    EXPECT_FALSE(harness_->showsText("Salah"));

    auto scored = kEvening;
    scored[0].result = {{1, 0}};
    scored[0].events = {{"goal", "L 23' Salah"}};
    rewriteLeague(root(), scored);
    // One period plus a second of margin, so the refresh falls inside the step wherever the launch
    // left its timer.
    harness_->advance(kPeriodMs + 1000);
    harness_->settle();
    EXPECT_TRUE(harness_->showsText("1 - 0"));
    EXPECT_TRUE(harness_->showsText("Salah"));
    EXPECT_FALSE(harness_->showsText("0 - 0"));
    // The one line is the launch's own; a second would mean that the refresh had put the loading
    // overlay up again.
    EXPECT_EQ(countOf(log_.lines(), "Entro a crear el spin"), 1u);
}

TEST_F(LiveRefreshTest, AnOpenTeamDetailRedrawsTheRowOfAMatchThatEnded) {
    serve(kEvening);
    launch();
    std::vector<screens::PartidoEquipo> liverpool;
    const auto& listed = harness_->velmora().feed().retornarPartidos().partido;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (listed[i].eq_local == "LIVERPOOL" || listed[i].eq_visitante == "LIVERPOOL") {
            liverpool.push_back(screens::partidoEquipoOf(listed[i], i));
        }
    }
    int closed = 0;
    harness_->velmora().abrirDetalleEquipo("liverpool", liverpool, [&closed] { ++closed; });
    harness_->advance(1000);
    // The team detail's centre texts are a size larger than the list's under it.
    const auto centreTexts = [this] {
        std::vector<std::string> found;
        for (const auto& value : platform::dumpState(harness_->platform())["objects"].toArray()) {
            const QJsonObject o = value.toObject();
            if (o["kind"].toString() == "text" && o["size"].toDouble() == 31) {
                found.push_back(o["text"].toString().toStdString());
            }
        }
        return found;
    };
    // In play: the score, with its running clock.
    EXPECT_EQ(centreTexts(), std::vector<std::string>{"0 - 0"});
    EXPECT_NE(testing::findNamedNode(harness_->platform().display().root(), "clock"), nullptr);

    auto ended = kEvening;
    ended[0].status = "FINISHED";
    ended[0].result = {{2, 1}};
    rewriteLeague(root(), ended);
    harness_->advance(kPeriodMs + 1000);
    harness_->settle();
    EXPECT_EQ(centreTexts(), std::vector<std::string>{"2 - 1"});
    EXPECT_EQ(testing::findNamedNode(harness_->platform().display().root(), "clock"), nullptr);

    ASSERT_TRUE(harness_->tapImage("images/btn_volver_white.png"));
    harness_->advance(1500);
    EXPECT_EQ(closed, 1);
}

TEST_F(LiveRefreshTest, AnOpenSquadDetailRewritesTheScoreOfAMatchThatEnded) {
    serve(kEvening);
    launch();
    squads::DetallePlantilla& detail = harness_->velmora().squadDetail();
    detail.crearDetalles(
        "LIVERPOOL",
        squads::teamFixtures("LIVERPOOL", harness_->velmora().feed().retornarPartidos().partido),
        "Partidos");
    harness_->advance(1000);
    const auto shown = [this](const std::string& text) {
        const auto* page = dynamic_cast<const platform::Group*>(
            testing::findNamedNode(harness_->platform().display().root(), "DetallePlantilla"));
        return page && testing::findTextNode(*page, text) != nullptr;
    };
    ASSERT_TRUE(shown("0 - 0"));

    auto ended = kEvening;
    ended[0].status = "FINISHED";
    ended[0].result = {{2, 1}};
    rewriteLeague(root(), ended);
    harness_->advance(kPeriodMs + 1000);
    harness_->settle();
    EXPECT_TRUE(shown("2 - 1"));
    EXPECT_FALSE(shown("0 - 0"));
}

TEST_F(LiveRefreshTest, APostponedMatchLosesItsReminderAndAMovedOneGetsItAtItsNewTime) {
    auto evening = kEvening;
    evening.push_back({"Watford", "Wolverhampton", "2018-12-13T15:00:00Z", "TIMED"});
    serve(evening);
    launch();
    const auto reminders = [this] {
        std::vector<std::pair<std::int64_t, std::string>> found;
        for (const auto& n : harness_->platform().notifications().scheduled()) {
            // Keeps what follows the first line break, the teams. Without a break, find() gives
            // npos, npos + 1 wraps to 0 and the whole text is kept.
            found.emplace_back(n.fireAtUtcSeconds, n.alert.substr(n.alert.find('\n') + 1));
        }
        // Sorted by time, then text, so the comparisons don't depend on the order of scheduling.
        std::sort(found.begin(), found.end());
        return found;
    };
    // Reminders fire one minute before kick-off: 20:00 gives 19:59.
    const std::int64_t everton = 1544644740; // 2018-12-12 19:59 UTC
    const std::int64_t watford = 1544713140; // 2018-12-13 14:59 UTC
    ASSERT_EQ(reminders(),
              (std::vector<std::pair<std::int64_t, std::string>>{
                  {everton, "EVERTON VS. BURNLEY"}, {watford, "WATFORD VS. WOLVERHAMPTON"}}));

    evening[2].status = "POSTPONED";
    evening[3].date = "2018-12-14T17:30:00Z";
    rewriteLeague(root(), evening);
    harness_->advance(kPeriodMs + 1000);
    harness_->settle();
    // From the 13th at 15:00 to the 14th at 17:30 is a day (86400 s) and two and a half hours
    // (9000 s). Everton's reminder is gone with the postponement.
    EXPECT_EQ(reminders(), (std::vector<std::pair<std::int64_t, std::string>>{
                               {watford + 86400 + 9000, "WATFORD VS. WOLVERHAMPTON"}}));

    // A refresh that only moves a score leaves the reminders as they are, once each.
    evening[0].result = {{1, 0}};
    rewriteLeague(root(), evening);
    harness_->advance(kPeriodMs + 1000);
    harness_->settle();
    EXPECT_TRUE(harness_->showsText("1 - 0"));
    EXPECT_EQ(reminders().size(), 1u);
}

TEST_F(LiveRefreshTest, AFailingRefreshIsLoggedWithoutAlertAndDoublesItsPeriodUntilASuccess) {
    serve(kEvening);
    launch();
    // The launch has already asked for the document, so the checks below count from here.
    const int before = feed_->requestsOf(kCupDocument);
    feed_->failing = true;
    harness_->advance(kPeriodMs + 500);
    EXPECT_EQ(feed_->requestsOf(kCupDocument), before + 1);
    EXPECT_EQ(countOf(log_.lines(), kFailed), 1u);
    EXPECT_EQ(harness_->platform().alerts().current(), nullptr);
    EXPECT_EQ(harness_->velmora().liveRefresh().periodS(), 60);

    // Nothing within the doubled period, then the next try, which fails again.
    harness_->advance(2 * kPeriodMs - 1000);
    EXPECT_EQ(feed_->requestsOf(kCupDocument), before + 1);
    harness_->advance(1500);
    EXPECT_EQ(feed_->requestsOf(kCupDocument), before + 2);
    EXPECT_EQ(harness_->velmora().liveRefresh().periodS(), 120);

    feed_->failing = false;
    auto scored = kEvening;
    scored[0].result = {{0, 1}};
    rewriteLeague(root(), scored);
    // The third try is due 120 s after the second. Its success brings the period straight back to
    // 30 s, not down by halves.
    harness_->advance(4 * kPeriodMs + 500);
    EXPECT_EQ(feed_->requestsOf(kCupDocument), before + 3);
    EXPECT_EQ(harness_->velmora().liveRefresh().periodS(), 30);
    EXPECT_TRUE(harness_->showsText("0 - 1"));
    EXPECT_EQ(harness_->platform().alerts().current(), nullptr);
    EXPECT_EQ(harness_->platform().scenes().currentName(), "Partidos");
}

TEST_F(LiveRefreshTest, NoRefreshRunsWhileAFingerIsOnTheListOrTheWindowIsHidden) {
    const struct {
        const char* name;
        void (*pause)(platform::Platform&, bool);
    } cases[] = {
        {"finger on the list",
         [](platform::Platform& p, bool on) {
             p.input().touch(on ? platform::TouchPhase::Began : platform::TouchPhase::Ended,
                             {384, 900});
         }},
        {"window minimised",
         [](platform::Platform& p, bool on) { p.device().setInForeground(!on); }},
    };
    for (const auto& c : cases) {
        // Each case gets a new server and a new app, so neither request counts nor a pause carry
        // over from the one before.
        feed_.reset();
        harness_.reset();
        serve(kEvening);
        launch();
        const int before = feed_->requestsOf(kCupDocument);
        c.pause(harness_->platform(), true);
        harness_->advance(3 * kPeriodMs);
        EXPECT_EQ(feed_->requestsOf(kCupDocument), before) << c.name;
        // Once it is over, the refresh put off comes within a period.
        c.pause(harness_->platform(), false);
        harness_->advance(kPeriodMs + 500);
        EXPECT_GT(feed_->requestsOf(kCupDocument), before) << c.name;
    }
}

TEST_F(LiveRefreshTest, WithNothingLiveOrAboutToStartNoRequestGoesOutForAnHour) {
    const struct {
        const char* name;
        FeedFixture soonest;
        bool refreshes;
    } cases[] = {
        {"finished and tomorrow",
         {"Liverpool", "Arsenal", "2018-12-11T17:00:00Z", "FINISHED", {{1, 1}}},
         false},
        {"kick-off in 19 minutes: refreshed once it is 15 away",
         {"Liverpool", "Arsenal", "2018-12-11T20:50:00Z", "TIMED"},
         true},
        {"postponed to tonight",
         {"Liverpool", "Arsenal", "2018-12-11T20:35:00Z", "POSTPONED"},
         false},
        {"still marked in play five hours after its kick-off",
         {"Liverpool", "Arsenal", "2018-12-11T15:30:00Z", "LIVE", {{0, 0}}},
         false},
    };
    for (const auto& c : cases) {
        feed_.reset();
        harness_.reset();
        serve({c.soonest, kEvening[2]});
        launch();
        const int before = feed_->requestsOf(kCupDocument);
        harness_->advance(60 * 1000);
        EXPECT_EQ(feed_->requestsOf(kCupDocument), before) << c.name;
        harness_->advance(59 * 60 * 1000);
        EXPECT_EQ(feed_->requestsOf(kCupDocument) > before, c.refreshes) << c.name;
    }
}

// Launches by hand, as launch() has no way to change a setting. A match is in play, so with the
// usual 30 s these ten periods would bring requests.
TEST_F(LiveRefreshTest, RefreshSZeroTurnsItOff) {
    serve(kEvening);
    testing::HarnessOptions options;
    options.now = kNow;
    options.feed = feed_->url();
    options.settings = [](app::AppSettings& s) { s.liveRefreshS = 0; };
    harness_.emplace(options);
    harness_->start();
    harness_->advance(4500);
    harness_->settle();
    const int before = feed_->requestsOf(kCupDocument);
    harness_->advance(10 * kPeriodMs);
    EXPECT_EQ(feed_->requestsOf(kCupDocument), before);
}

TEST_F(LiveRefreshTest, TheOfflineLineComesAtTheSecondFailureCountsTheMinutesAndGoesOnSuccess) {
    const struct {
        const char* lang;
        const char* oneMinute;
        const char* twoMinutes;
    } cases[] = {
        {"es", "Sin conexión · actualizado hace 1 min", "Sin conexión · actualizado hace 2 min"},
        {"en", "Offline · updated 1 min ago", "Offline · updated 2 min ago"},
    };
    for (const auto& c : cases) {
        serve(kEvening);
        launch(c.lang);
        const auto shows = [this](const char* text) { return harness_->showsText(text); };
        feed_->failing = true;
        // The first failure, a period after the download, says nothing yet.
        harness_->advance(kPeriodMs + 1000);
        harness_->settle();
        EXPECT_FALSE(shows(c.oneMinute)) << c.lang;
        // The second, after a doubled period, a minute and a half after the download.
        harness_->advance(2 * kPeriodMs);
        harness_->settle();
        EXPECT_TRUE(shows(c.oneMinute)) << c.lang;
        // The minutes go on while the feed stays away, and the line keeps its place.
        harness_->advance(kPeriodMs);
        EXPECT_TRUE(shows(c.twoMinutes)) << c.lang;
        EXPECT_FALSE(shows(c.oneMinute)) << c.lang;
        EXPECT_TRUE(harness_->showsText("LIVERPOOL")) << c.lang;
        // The next refresh that reaches the feed takes it away.
        feed_->failing = false;
        harness_->advance(3 * kPeriodMs + 1000);
        harness_->settle();
        EXPECT_FALSE(shows(c.twoMinutes)) << c.lang;
        EXPECT_FALSE(shows(c.oneMinute)) << c.lang;
        harness_.reset();
        feed_.reset();
    }
}

} // namespace
} // namespace velmora::livetest
