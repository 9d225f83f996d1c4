// SPDX-License-Identifier: MIT
// Kick-off reminders: which matches get one, when it fires, its text, and how the scheduled
// set lives across downloads and launches.

#include "app/cargar_data.h"
#include "app/chain_rig.h"
#include "feed/builder_rig.h"
#include "feed/due_reminders.h"
#include "feed/local_time.h"
#include "platform/host/dump.h"
#include "platform/host/host_options.h"
#include "text/unicode_case.h"
#include "tools/feed/generated_feed.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace velmora::feedtest {
namespace {

using app::CargarData;

// The parsed value is in milliseconds and reminders are kept in seconds, hence the division. The
// result is dereferenced unchecked, so pass only well-formed timestamps.
std::int64_t at(const char* utc) {
    return *platform::parseUtcTimestamp(utc) / 1000;
}

struct KickoffCase {
    const char* kickoff;
    const char* fire; // nullptr: no reminder
};

// The device clock stands at 20:31:00 UTC.
TEST(ReminderKickoffs, UpcomingMatchesOnlyAMinuteBeforeToTheMinute) {
    const std::vector<KickoffCase> cases{
        {"2018-12-11T20:30:59Z", nullptr},
        {"2018-12-11T20:31:00Z", "2018-12-11T20:30:00Z"},
        {"2018-12-11T20:31:45Z", "2018-12-11T20:30:00Z"},
        {"2018-12-11T20:32:00Z", "2018-12-11T20:31:00Z"},
        {"2019-03-01T15:00:00Z", "2019-03-01T14:59:00Z"},
        {"2018-12-10T20:00:00Z", nullptr},
    };
    ZoneScope zone("Asia/Kolkata");
    for (const auto& c : cases) {
        BuilderRig rig;
        ASSERT_FALSE(rig.builder.leagueFixtures(
            FixtureDocument().match("Home", "Away").kickoff(c.kickoff).text(), "en", "league"));
        const auto& scheduled = rig.notifications.scheduled();
        if (!c.fire) {
            EXPECT_TRUE(scheduled.empty()) << c.kickoff;
            continue;
        }
        ASSERT_EQ(scheduled.size(), 1u) << c.kickoff;
        EXPECT_EQ(scheduled[0].fireAtUtcSeconds, at(c.fire)) << c.kickoff;
        EXPECT_EQ(scheduled[0].alert, "The match is going to start!\nHOME VS. AWAY");
        EXPECT_EQ(scheduled[0].badge, 1);
        EXPECT_EQ(scheduled[0].payload.value("foo").toString(), "bar");
    }
}

// The reminder goes by the record's instant alone: its local texts are not read back, and a
// record that has no instant gets no reminder.
TEST(ReminderKickoffs, TheRecordsInstantDecides) {
    feed::DueReminders due;
    // The clock is given in UTC seconds, and the last argument becomes the first line of each
    // alert built from this document.
    due.beginDocument(true, at("2018-12-11T20:31:00Z"), "Kick-off!");
    feed::Partido partido;
    partido.eq_local = "HOME";
    partido.eq_visitante = "AWAY";
    // These local texts lie ten days before the clock. Were they consulted, the second call below
    // would be refused as well.
    partido.fecha = "2018-12-01";
    partido.hora = "10:00:00";
    due.consider(partido);
    // Same record, now with an instant: 21:00:30 is cut to 21:00:00, less a minute gives 20:59:00.
    // One result from two calls shows the first added nothing.
    partido.kickoffUtc = at("2018-12-11T21:00:30Z");
    due.consider(partido);
    const auto found = due.take();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].fireUtc, at("2018-12-11T20:59:00Z"));
    EXPECT_EQ(found[0].alert, "Kick-off!\nHOME VS. AWAY");
}

std::vector<std::string> reminded(const BuilderRig& rig) {
    std::vector<std::string> alerts;
    for (const auto& n : rig.notifications.scheduled()) {
        // Keeps only the line with the teams. Without a line break, npos + 1 wraps to 0 and the
        // whole alert is kept.
        alerts.push_back(n.alert.substr(n.alert.find('\n') + 1));
    }
    return alerts;
}

struct ChoiceCase {
    bool onlyFollowed;
    std::vector<std::string> expected;
};

// A postponed match and one whose time is not set have no kick-off to remind of; with the
// only-followed setting, the other teams' matches get none either.
TEST(ReminderChoice, FollowedTeamsOnlyWhenAskedAndNeverWithoutAKickOff) {
    const std::vector<ChoiceCase> cases{
        {false, {"ARSENAL VS. CHELSEA", "EVERTON VS. LIVERPOOL"}},
        {true, {"ARSENAL VS. CHELSEA"}},
    };
    for (const ChoiceCase& c : cases) {
        BuilderRig rig("2018-12-11T20:31:00Z", c.onlyFollowed);
        rig.following.setFollowed("arsenal", true);
        ASSERT_FALSE(rig.builder.leagueFixtures(FixtureDocument()
                                                    .match("Arsenal", "Chelsea")
                                                    .match("Everton", "Liverpool")
                                                    .match("Fulham", "Arsenal")
                                                    .state("POSTPONED")
                                                    .match("Arsenal", "Burnley")
                                                    .state("TBD")
                                                    .text(),
                                                "en", "league"));
        EXPECT_EQ(reminded(rig), c.expected) << "only followed: " << c.onlyFollowed;
    }
}

TEST(ReminderText, KeepsTheLanguageOfTheDownload) {
    BuilderRig rig;
    ASSERT_FALSE(rig.builder.leagueFixtures(FixtureDocument().match("Perú", "Chile").text(), "es",
                                            "league"));
    ASSERT_EQ(rig.notifications.scheduled().size(), 1u);
    EXPECT_EQ(rig.notifications.scheduled()[0].alert, "El partido va a comenzar!\nPERÚ VS. CHILE");
}

TEST(ReminderText, NamesAreNotifiedInFullCapitalsWhileTheRecordsKeepTheirKeys) {
    BuilderRig rig;
    ASSERT_FALSE(rig.builder.leagueFixtures(
        FixtureDocument().match("Bayern München", "Viktoria Plzeň").text(), "en", "league"));
    ASSERT_EQ(rig.notifications.scheduled().size(), 1u);
    EXPECT_EQ(rig.notifications.scheduled()[0].alert,
              "The match is going to start!\nBAYERN MÜNCHEN VS. VIKTORIA PLZEŇ");
    const feed::Partido& stored = rig.lists.retornarPartidos().partido.at(0);
    EXPECT_EQ(stored.eq_local, "BAYERN MüNCHEN");
    EXPECT_EQ(stored.eq_visitante, "VIKTORIA PLZEň");
}

// More teams than the capitals are remembered for at once, each named in several matches: every
// alert still names its own two teams, whichever names took their places in between.
TEST(ReminderText, EveryAlertNamesItsOwnTeamsAmongMoreTeamsThanAreRemembered) {
    BuilderRig rig;
    constexpr int kTeams = 150;
    constexpr int kRounds = 3;
    const auto team = [](int n) { return "Club " + std::to_string(n) + " ñ"; };
    FixtureDocument document;
    std::multiset<std::string> expected;
    for (int round = 0; round < kRounds; ++round) {
        for (int n = 0; n < kTeams; ++n) {
            const int rival = (n + 1 + round * 7) % kTeams;
            document.match(team(n), team(rival));
            expected.insert("The match is going to start!\n" + text::toUpperUnicode(team(n)) +
                            " VS. " + text::toUpperUnicode(team(rival)));
        }
    }
    ASSERT_FALSE(rig.builder.leagueFixtures(document.text(), "en", "league"));
    std::multiset<std::string> alerts;
    for (const auto& n : rig.notifications.scheduled()) {
        alerts.insert(n.alert);
    }
    EXPECT_EQ(alerts, expected);
}

TEST(ReminderSwitch, OffCancelsTheOldAndSchedulesNone) {
    BuilderRig rig;
    rig.notifications.schedule(at("2018-12-20T10:00:00Z"), "old", 1, {});
    rig.store.updateTablaNotificaciones(0, 1);
    ASSERT_FALSE(rig.builder.cupFixtures(
        FixtureDocument("UEFA Champions League | Group A").match("A", "B").text(), "en", "cup"));
    EXPECT_TRUE(rig.notifications.scheduled().empty());
    EXPECT_EQ(rig.lists.retornarPartidos().partido.size(), 1u);
}

TEST(ReminderDelivery, WaitingPastTheFireTimeReachesTheListener) {
    BuilderRig rig;
    platform::LogCapture log;
    ASSERT_FALSE(rig.builder.leagueFixtures(
        FixtureDocument().match("A", "B").kickoff("2018-12-11T20:33:00Z").text(), "en", "league"));
    ASSERT_EQ(rig.notifications.scheduled().size(), 1u);
    rig.runtime.advance(60000 - 100);
    EXPECT_FALSE(log.contains("notification"));
    EXPECT_EQ(rig.device.badge(), 0);
    rig.runtime.advance(200);
    EXPECT_TRUE(rig.notifications.scheduled().empty());
    EXPECT_EQ(rig.device.badge(), 1);
    const std::vector<std::string> expected{"**************", "notification", "bar"};
    EXPECT_TRUE(std::search(log.lines().begin(), log.lines().end(), expected.begin(),
                            expected.end()) != log.lines().end());
}

// Every fixture taken whose kick-off, to the minute, is not before the clock, unless it is
// postponed or its time is not set.
std::multiset<std::pair<std::int64_t, std::string>> upcomingReminders(feed::FeedLists& lists,
                                                                      std::int64_t now) {
    // Works the expected set out from the records' local date and time rather than their UTC
    // instant, so it does not repeat the calculation being tested.
    std::multiset<std::pair<std::int64_t, std::string>> expected;
    for (const feed::Partido& p : lists.retornarPartidos().partido) {
        if (p.estado == "POSTPONED" || p.estado == "TBD") {
            continue;
        }
        std::tm local{};
        // The first five characters of the time are hours and minutes, which drops the seconds;
        // the zeroed tm supplies 0 for them.
        strptime((std::string(p.fecha) + " " + std::string(p.hora.substr(0, 5))).c_str(),
                 "%Y-%m-%d %H:%M", &local);
        // Leaves it to mktime to decide whether daylight saving applies on that date in the
        // current zone.
        local.tm_isdst = -1;
        const std::int64_t kickoff = std::mktime(&local);
        // Compares the kick-off, not the fire time: a match starting exactly now is still
        // expected, with a fire time 60 seconds in the past.
        if (kickoff >= now) {
            expected.emplace(kickoff - 60, "The match is going to start!\n" +
                                               text::toUpperUnicode(p.eq_local) + " VS. " +
                                               text::toUpperUnicode(p.eq_visitante));
        }
    }
    return expected;
}

std::multiset<std::pair<std::int64_t, std::string>>
scheduledSet(const platform::LocalNotifications& notifications) {
    // Pairs time with text and keeps repeats, so a missing, shifted or doubled reminder makes the
    // sets differ.
    std::multiset<std::pair<std::int64_t, std::string>> set;
    for (const auto& n : notifications.scheduled()) {
        set.emplace(n.fireAtUtcSeconds, n.alert);
    }
    return set;
}

TEST(ReminderChain, OnePerUpcomingMatchAfterARefreshAndInTheDump) {
    // Set before the launch and held to the end, because upcomingReminders reads the records'
    // local texts back in the zone current at that point.
    ZoneScope zone("Asia/Kolkata");
    ChainRig rig(generatedFeed().root, {});
    rig.launch();
    ASSERT_EQ(rig.loadState(), 1);
    platform::LocalNotifications& notifications = rig.harness->platform().notifications();
    const auto expected =
        upcomingReminders(rig.lists(), rig.harness->platform().device().nowSeconds());
    // Guards against two empty or nearly empty sets agreeing with each other.
    ASSERT_GT(expected.size(), 10u);
    EXPECT_EQ(scheduledSet(notifications), expected);

    rig.harness->app().store().updateTablaParametros(0, 1);
    // Loads everything a second time in the same run. The set must come out the same, so the new
    // reminders replace the earlier ones instead of adding to them.
    rig.harness->velmora().cargarData().resetArrays();
    rig.harness->velmora().cargarData().obtenerDatos();
    rig.harness->settle();
    ASSERT_EQ(rig.loadState(), 1);
    EXPECT_EQ(scheduledSet(notifications), expected);

    const QJsonArray dumped = platform::dumpState(rig.harness->platform())
                                  .value("device")
                                  .toObject()
                                  .value("notifications")
                                  .toArray();
    // In fire order, each as it was scheduled.
    std::multiset<std::pair<std::int64_t, std::string>> listed;
    // Starts empty, which sorts before any timestamp. Equal times are allowed, since several
    // matches can share a kick-off. Comparing as text follows time order as long as the stamps
    // share one fixed-width form.
    std::string previous;
    for (const QJsonValue& entry : dumped) {
        const QJsonObject o = entry.toObject();
        const std::string fire = o.value("fire_utc").toString().toStdString();
        EXPECT_LE(previous, fire);
        previous = fire;
        EXPECT_EQ(o.value("badge").toInt(), 1);
        listed.emplace(*platform::parseUtcTimestamp(fire) / 1000,
                       o.value("text").toString().toStdString());
    }
    EXPECT_EQ(listed, expected);
}

TEST(ReminderChain, TheSetSurvivesARestartAndAFailureAtTheCupDocument) {
    // Declared outside the block so that the folder outlives the first rig; the later rigs start
    // from what that run left in it.
    testing::TempDir documents;
    std::multiset<std::pair<std::int64_t, std::string>> first;
    {
        ChainRig rig(generatedFeed().root, {}, {.documents = documents.path()});
        rig.launch();
        ASSERT_EQ(rig.loadState(), 1);
        // Copied out because the rig, and the notifications with it, end with this block.
        first = scheduledSet(rig.harness->platform().notifications());
        ASSERT_FALSE(first.empty());
    }
    // Both runs use the same folder, so the second fault also starts after a failed launch, and
    // the set has to survive that too.
    for (const char* fault : {"reset", "garbage"}) {
        ChainRig rig(generatedFeed().root, {QString(CargarData::kCupFixtures) + "=" + fault},
                     {.documents = documents.path()});
        rig.launch();
        // Shows that the fault really reached the app; otherwise an unchanged set could simply
        // come from a load that succeeded.
        ASSERT_TRUE(rig.alert()) << fault;
        EXPECT_EQ(scheduledSet(rig.harness->platform().notifications()), first) << fault;
    }
}

} // namespace
} // namespace velmora::feedtest
