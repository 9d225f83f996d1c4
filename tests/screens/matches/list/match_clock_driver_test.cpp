// SPDX-License-Identifier: MIT
#include "feed/builder_rig.h"
#include "platform/host/headless_app.h"
#include "support/fixture_document.h"
#include "tools/feed/feed_process.h"

#include <QJsonArray>
#include <QJsonObject>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

// The live clock as a user gets it: the app binary, headless, in a zone whose clocks go back
// while two matches are in play, downloading them from `velmora-feed serve`.
namespace velmora::platform {
namespace {

namespace fs = std::filesystem;

double centreY(const QJsonObject& o) {
    const QJsonArray b = o["bounds"].toArray();
    return b[1].toDouble() + b[3].toDouble() / 2;
}

// Each running clock's text (green, size 19) by the home team of its row.
std::map<QString, QString> clocksByHomeTeam(const QJsonObject& dump, const QStringList& teams) {
    std::vector<QJsonObject> texts;
    for (const auto& value : dump["objects"].toArray()) {
        if (value.toObject()["kind"].toString() == "text") {
            texts.push_back(value.toObject());
        }
    }
    std::map<QString, QString> found;
    for (const QJsonObject& clock : texts) {
        const QJsonArray c = clock["color"].toArray();
        if (clock["size"].toDouble() != 19 || c.size() != 4 || c[1].toDouble() < 0.75 ||
            c[0].toDouble() > 0.2) {
            continue;
        }
        for (const QJsonObject& name : texts) {
            // A row is 100 units high: its names and its clock lie within half of it.
            if (teams.contains(name["text"].toString()) &&
                std::abs(centreY(name) - centreY(clock)) < 50) {
                found[name["text"].toString()] = clock["text"].toString();
            }
        }
    }
    return found;
}

struct RepeatedHour {
    const char* zone;
    const char* now;
    const char* firstKickoff;  // the earlier of the two instants of one local time
    const char* secondKickoff; // an hour later, the same local time again
    const char* firstClock;    // how each clock's text begins
    const char* secondClock;
};

class MatchClockDriverTest : public HeadlessAppTest {};

// Both matches show the same local kick-off time, yet each clock counts from its own instant:
// forty minutes after one kick-off, with a few seconds more that the list took to come, that
// match's clock reads 40 minutes, whether the other has not started or is in its second half.
TEST_F(MatchClockDriverTest, ClocksCountFromTheInstantThroughTheHourAClockChangeRepeats) {
    const RepeatedHour cases[] = {
        {"Europe/London", "2018-10-28T01:10:00Z", "2018-10-28T00:30:00Z", "2018-10-28T01:30:00Z",
         "40:", "Live"},
        {"Europe/London", "2018-10-28T02:10:00Z", "2018-10-28T00:30:00Z", "2018-10-28T01:30:00Z",
         "82:", "40:"},
        {"America/Sao_Paulo", "2019-02-17T02:10:00Z", "2019-02-17T01:30:00Z",
         "2019-02-17T02:30:00Z", "40:", "Live"},
        {"America/Sao_Paulo", "2019-02-17T03:10:00Z", "2019-02-17T01:30:00Z",
         "2019-02-17T02:30:00Z", "82:", "40:"},
    };
    for (const RepeatedHour& c : cases) {
        const std::string what = std::string(c.zone) + " at " + c.now;
        const fs::path root = temp.path() / "feed";
        fs::remove_all(root);
        ASSERT_EQ(feedtest::generateFeed(root, {"--season", "synthetic", "--now", c.now}), 0);
        feedtest::replaceFixtures(root / "Apps/Sardeno/fixtures_sardeno.json", {});
        testing::FixtureDocument league;
        for (const auto& [home, away, kickoff] :
             {std::tuple{"Burnley", "Manchester City", c.firstKickoff},
              std::tuple{"Everton", "West Ham United", c.secondKickoff}}) {
            league.match(home, away)
                .kickoff(kickoff)
                .live()
                .stage("English Premier League | Jornada 10")
                .score(0, 0);
        }
        feedtest::replaceFixtures(root / "Apps/Brenlo/fixtures_brenlo.json", league.fixtures());
        feedtest::ServedFeed server(root, {});
        fs::remove_all(path("documents"));
        // The app inherits the zone.
        feedtest::ZoneScope zone(c.zone);
        const Outcome outcome =
            run("wait 4200\nsettle\nwait 2000\ndump " + path("list.json") + "\n",
                {"--now", c.now, "--lang", "en", "--ads", "off", "--feed",
                 QString("http://127.0.0.1:%1/").arg(server.port())});
        ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
        const auto clocks = clocksByHomeTeam(readDump("list.json"), {"BURNLEY", "EVERTON"});
        ASSERT_EQ(clocks.size(), 2u) << what;
        EXPECT_TRUE(clocks.at("BURNLEY").startsWith(c.firstClock))
            << what << ": " << clocks.at("BURNLEY").toStdString();
        EXPECT_TRUE(clocks.at("EVERTON").startsWith(c.secondClock))
            << what << ": " << clocks.at("EVERTON").toStdString();
    }
}

} // namespace
} // namespace velmora::platform
