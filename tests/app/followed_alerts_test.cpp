// SPDX-License-Identifier: MIT
// The alerts of followed teams' matches as the app posts them: in the interface language, once
// per event, also across a restart between two looks, and never for a team nobody follows.

#include "app/followed_alerts.h"
#include "app/followed_teams.h"
#include "platform/device/device.h"
#include "platform/notify/local_notifications.h"
#include "platform/runtime/runtime.h"
#include "store/file_sqlite.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <memory>

namespace velmora::app {
namespace {

// Without goals the match has no score, as for one that has not kicked off; without events the
// event list stays as a new Partido has it.
feed::Partido fixture(const std::string& home, const std::string& away, const std::string& estado,
                      std::optional<int> homeGoals, std::optional<int> awayGoals,
                      std::vector<feed::MatchEvent> events = {}) {
    feed::Partido p;
    p.write({.eq_local = home,
             .eq_visitante = away,
             .estado = estado,
             .fase = "English Premier League | Jornada 16"});
    p.resul_local = homeGoals;
    p.resul_visit = awayGoals;
    if (!events.empty()) {
        p.write({.eventos = events});
    }
    return p;
}

// One launch of the app's alert side on a documents folder that outlives it.
struct Launch {
    Launch(const std::filesystem::path& documents, const std::string& language,
           AlertKinds kinds = {})
        : device(runtime, {platform::PlatformProfile::Android, "Test", language, documents}),
          notifications(runtime, device), traductor(store), following(store),
          alerts(lists, following, notifications, traductor, kinds) {
        store.crearBD(documents);
        store.crearTablaIdioma();
        store.insertDatosIdioma(1, language);
        following.load();
    }

    // A full download that brings these fixtures.
    void download(std::vector<feed::Partido> fixtures) {
        // The old fixtures go first, then the new ones come in, and only then checkAll() looks:
        // alerts works on this same lists object, so the order decides what it sees.
        lists.resetArrays();
        lists.retornarPartidos().partido.assign(fixtures.begin(), fixtures.end());
        alerts.checkAll();
    }

    // The star's tap, with this download's fixtures listed.
    void follow(const std::string& team) {
        following.setFollowed(team, true, lists.retornarPartidos().partido);
    }

    std::vector<std::string> delivered() const {
        std::vector<std::string> texts;
        for (const auto& n : notifications.delivered()) {
            texts.push_back(n.title + " | " + n.body);
        }
        return texts;
    }

    // The order of these members matters: device takes runtime, notifications takes both, and
    // alerts takes four of the others. Destruction runs backwards, so alerts goes before what it
    // was given.
    platform::Runtime runtime{1544560260000};
    platform::Device device;
    platform::LocalNotifications notifications;
    store::FileSqlite store;
    i18n::Traductor traductor;
    feed::FeedLists lists;
    FollowedTeams following;
    FollowedAlerts alerts;
};

using Texts = std::vector<std::string>;

// A followed match through a sequence of documents: the tap on the star, full downloads, and
// restarts of the app between them, each case with what it must have posted at its end.
struct Step {
    enum Kind { Follow, Document, Restart } kind;
    feed::Partido fixture = {};
};

Step follow() {
    return {Step::Follow};
}
Step restart() {
    return {Step::Restart};
}
Step document(const std::string& estado, std::optional<int> home, std::optional<int> away,
              std::vector<feed::MatchEvent> events = {}) {
    return {Step::Document, fixture("VALENCIA", "MAN UNITED", estado, home, away, events)};
}

struct SequenceCase {
    const char* name;
    std::vector<Step> steps;
    Texts expected;
    AlertKinds kinds = {};
};

Texts run(const SequenceCase& c) {
    testing::TempDir dir;
    auto app = std::make_unique<Launch>(dir.path(), "en", c.kinds);
    Texts delivered;
    for (const Step& step : c.steps) {
        switch (step.kind) {
        case Step::Follow:
            app->follow("Man United");
            break;
        case Step::Document:
            app->download({step.fixture});
            break;
        case Step::Restart:
            for (auto& text : app->delivered()) {
                delivered.push_back(std::move(text));
            }
            app.reset();
            app = std::make_unique<Launch>(dir.path(), "en", c.kinds);
            break;
        }
    }
    for (auto& text : app->delivered()) {
        delivered.push_back(std::move(text));
    }
    return delivered;
}

TEST(FollowedAlerts, ASequenceOfDocumentsAlertsEachEventOnceAndNeverGoesBack) {
    const feed::MatchEvent away12{"goal", "V-12' Rashford"};
    const feed::MatchEvent home50{"goal", "L-50' Guedes"};
    const feed::MatchEvent home58{"goal", "L-58' Rodrigo"};
    const feed::MatchEvent red70{"red", "V-70' Jones"};
    const std::vector<SequenceCase> cases{
        {"followed in play, two goals in one refresh, then full time",
         {document("LIVE", 0, 1, {away12}), follow(),
          document("LIVE", 2, 1, {away12, home50, home58}),
          document("FINISHED", 2, 1, {away12, home50, home58})},
         {"Goal! | VALENCIA 1 - 1 MAN UNITED (50')", "Goal! | VALENCIA 2 - 1 MAN UNITED (58')",
          "Full time | VALENCIA 2 - 1 MAN UNITED"}},
        {"followed at 0-0 in play, nothing happens until full time",
         {document("LIVE", 0, 0), follow(), document("LIVE", 0, 0), document("FINISHED", 0, 0)},
         {"Full time | VALENCIA 0 - 0 MAN UNITED"}},
        {"followed before kick-off: kick-off, red card, full time",
         {document("TIMED", std::nullopt, std::nullopt), follow(), document("LIVE", 0, 0),
          document("LIVE", 0, 0, {red70}), document("FINISHED", 0, 0, {red70})},
         {"Kick-off! | VALENCIA 0 - 0 MAN UNITED", "Red card | VALENCIA 0 - 0 MAN UNITED (70')",
          "Full time | VALENCIA 0 - 0 MAN UNITED"}},
        {"a goal disallowed while in play",
         {document("LIVE", 1, 0, {home50}), follow(), document("LIVE", 0, 0),
          document("FINISHED", 0, 0)},
         {"Goal disallowed | VALENCIA 0 - 0 MAN UNITED", "Full time | VALENCIA 0 - 0 MAN UNITED"}},
        {"after full time a lower score and an earlier state are ignored",
         {document("LIVE", 2, 1), follow(), document("FINISHED", 2, 1), document("FINISHED", 1, 1),
          document("LIVE", 0, 1, {away12}), document("FINISHED", 2, 1)},
         {"Full time | VALENCIA 2 - 1 MAN UNITED"}},
        {"a score that drops outside play is no goal disallowed",
         {document("LIVE", 2, 1), follow(), document("FINISHED", 1, 1)},
         {"Full time | VALENCIA 2 - 1 MAN UNITED"}},
        {"a restart between two documents",
         {document("LIVE", 0, 1, {away12}), follow(), restart(),
          document("FINISHED", 1, 1, {away12, home50}), restart(),
          document("FINISHED", 1, 1, {away12, home50})},
         {"Goal! | VALENCIA 1 - 1 MAN UNITED (50')", "Full time | VALENCIA 1 - 1 MAN UNITED"}},
        {"following a team already followed keeps what was seen",
         {document("LIVE", 0, 0), follow(), document("LIVE", 1, 0, {home50}), follow(),
          document("FINISHED", 1, 0, {home50})},
         {"Goal! | VALENCIA 1 - 0 MAN UNITED (50')", "Full time | VALENCIA 1 - 0 MAN UNITED"}},
    };
    for (const SequenceCase& c : cases) {
        EXPECT_EQ(run(c), c.expected) << c.name;
    }
}

TEST(FollowedAlerts, EachKindSwitchedOffIsNotPostedAndDoesNotComeLater) {
    const feed::MatchEvent home50{"goal", "L-50' Guedes"};
    const feed::MatchEvent red70{"red", "V-70' Jones"};
    const std::vector<Step> match{document("TIMED", std::nullopt, std::nullopt),
                                  follow(),
                                  document("LIVE", 0, 0),
                                  document("LIVE", 1, 0, {home50}),
                                  document("LIVE", 0, 0),
                                  document("LIVE", 0, 0, {red70}),
                                  document("FINISHED", 0, 0, {red70})};
    const std::string kickOff = "Kick-off! | VALENCIA 0 - 0 MAN UNITED";
    const std::string goal = "Goal! | VALENCIA 1 - 0 MAN UNITED (50')";
    const std::string disallowed = "Goal disallowed | VALENCIA 0 - 0 MAN UNITED";
    const std::string red = "Red card | VALENCIA 0 - 0 MAN UNITED (70')";
    const std::string fullTime = "Full time | VALENCIA 0 - 0 MAN UNITED";
    const std::vector<SequenceCase> cases{
        {"all on", match, {kickOff, goal, disallowed, red, fullTime}},
        {"kick-off off", match, {goal, disallowed, red, fullTime}, {.kickoff = false}},
        {"goals off", match, {kickOff, red, fullTime}, {.goals = false}},
        {"red cards off", match, {kickOff, goal, disallowed, fullTime}, {.redCards = false}},
        {"full time off", match, {kickOff, goal, disallowed, red}, {.fullTime = false}},
    };
    for (const SequenceCase& c : cases) {
        EXPECT_EQ(run(c), c.expected) << c.name;
    }
}

// The 0 - 0 download only sets what later looks are compared with. The 1 - 0 one posts a goal,
// with the minute 23 taken from the event "L-23' Saka", where L marks the home side. The same
// download again adds nothing.
TEST(FollowedAlerts, FirstSightIsQuietThenEachChangeAlertsOnce) {
    testing::TempDir dir;
    Launch app(dir.path(), "en");
    app.following.setFollowed("arsenal", true);

    app.download({fixture("ARSENAL", "CHELSEA", "LIVE", 0, 0)});
    EXPECT_TRUE(app.delivered().empty()) << "a match seen for the first time has nothing new";

    app.download({fixture("ARSENAL", "CHELSEA", "LIVE", 1, 0, {{"goal", "L-23' Saka"}})});
    app.download({fixture("ARSENAL", "CHELSEA", "LIVE", 1, 0, {{"goal", "L-23' Saka"}})});
    EXPECT_EQ(app.delivered(), (Texts{"Goal! | ARSENAL 1 - 0 CHELSEA (23')"}));
}

// Each launch ends with its block, so the next one knows only what the folder holds. The second
// never calls setFollowed(), yet must know both that CHELSEA is followed and that the match stood
// at 0 - 0. One download then brings two alerts, the goal before the final whistle.
TEST(FollowedAlerts, ARestartBetweenTwoLooksAlertsOnceAndNeverRepeats) {
    testing::TempDir dir;
    {
        Launch first(dir.path(), "es");
        first.following.setFollowed("CHELSEA", true);
        first.download({fixture("ARSENAL", "CHELSEA", "LIVE", 0, 0)});
    }
    const auto scored = fixture("ARSENAL", "CHELSEA", "FINISHED", 0, 1, {{"goal", "V-88' Palmer"}});
    {
        Launch second(dir.path(), "es");
        second.download({scored});
        EXPECT_EQ(second.delivered(), (Texts{"¡Gol! | ARSENAL 0 - 1 CHELSEA (88')",
                                             "Final del partido | ARSENAL 0 - 1 CHELSEA"}));
    }
    Launch third(dir.path(), "es");
    third.download({scored});
    EXPECT_TRUE(third.delivered().empty());
}

// ARSENAL goes from 0 to 3 goals in silence because nobody follows either side. The followed match
// moves from TIMED without a score to LIVE at 0 - 0, which counts as a kick-off and not as a goal.
// The names arrive with a small ü, but the alert shows Ü.
TEST(FollowedAlerts, OnlyFollowedTeamsMatchesAlertInFullCapitals) {
    testing::TempDir dir;
    Launch app(dir.path(), "en");
    app.following.setFollowed("bayern münchen", true);
    app.download({fixture("ARSENAL", "CHELSEA", "LIVE", 0, 0),
                  fixture("BAYERN MüNCHEN", "AEK ATHENS", "TIMED", std::nullopt, std::nullopt)});
    app.download({fixture("ARSENAL", "CHELSEA", "LIVE", 3, 0),
                  fixture("BAYERN MüNCHEN", "AEK ATHENS", "LIVE", 0, 0)});
    EXPECT_EQ(app.delivered(), (Texts{"Kick-off! | BAYERN MÜNCHEN 0 - 0 AEK ATHENS"}));
}

TEST(FollowedAlerts, AQuietRefreshChecksTheFixturesItChanged) {
    testing::TempDir dir;
    Launch app(dir.path(), "en");
    app.following.setFollowed("ARSENAL", true);
    app.download({fixture("EVERTON", "LIVERPOOL", "LIVE", 0, 0),
                  fixture("ARSENAL", "CHELSEA", "LIVE", 0, 0)});
    // A reference into the list that alerts reads, so the edits below change the listed match
    // itself.
    auto& listed = app.lists.retornarPartidos().partido;
    FixtureChanges changes;
    // The entry points at position 1, the followed match, and is made while that match still reads
    // 0 - 0. Moving it below the edits would hand over the new state as the old one.
    changes.changed.push_back({1, listed[1]});
    listed[1].resul_local = 1;
    const feed::MatchEvent red[] = {{"red", "V-50' James"}};
    listed[1].write({.eventos = red});
    app.alerts.fixturesChanged(changes);
    // The goal comes from the score alone, 0 to 1 with no goal event, so its text has no minute.
    // The red card comes from its event and carries 50'.
    EXPECT_EQ(app.delivered(),
              (Texts{"Goal! | ARSENAL 1 - 0 CHELSEA", "Red card | ARSENAL 1 - 0 CHELSEA (50')"}));
}

} // namespace
} // namespace velmora::app
