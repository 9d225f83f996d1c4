// SPDX-License-Identifier: MIT
#include "platform/host/headless_app.h"
#include "screens/matches/list/match_list_support.h"
#include "support/fixture_document.h"
#include "tools/feed/feed_process.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRectF>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

// The match list as a user gets it: the app binary, headless, downloading a small fixture feed
// from `velmora-feed serve`, with the device at UTC on 2018-12-11 20:31.
namespace velmora::platform {
namespace {

namespace fs = std::filesystem;

// Given to both the feed generator and the app, so that they agree on today. The captions and the
// clock value expected below are worked out from it by hand and have to change with it.
constexpr const char* kNow = "2018-12-11T20:31:00Z";
const std::string kLeagueStage = "English Premier League | Jornada 17";
// serve() recognises a cup fixture by the words "Champions League" in its stage, so this text has
// to keep them.
const std::string kCupStage = "Champions League | Octavos de Final";

// One fixture of the feed, `days` after today at `time` UTC.
struct Fixture {
    // Negative for days gone by. The tests fill this struct by position, so the order of the
    // members matters.
    int days;
    std::string time;
    std::string status;
    std::string home;
    std::string away;
    // Goals of the home side, then of the away side. Left out, both goals are written as JSON
    // null.
    std::optional<std::pair<int, int>> result = {};
    std::optional<std::string> message = {};
    std::optional<int> nextRound = {};
    // Last, because few fixtures set it: a row that does must spell out every member before it.
    std::string stage = kLeagueStage;
};

// Replaces the fixtures of one document of the generated feed, keeping its other parts.
void writeFixtures(const fs::path& file, const std::vector<Fixture>& fixtures) {
    testing::FixtureDocument document;
    for (const Fixture& f : fixtures) {
        document.match(f.home, f.away)
            .kickoff(matchtest::relativeDay(f.days) + "T" + f.time + "Z")
            .state(f.status)
            .stage(f.stage);
        if (f.result) {
            document.score(f.result->first, f.result->second);
        }
        if (f.message) {
            document.text("message", *f.message);
        }
        if (f.nextRound) {
            document.raw("nextRound", std::to_string(*f.nextRound));
        }
    }
    feedtest::replaceFixtures(file, document.fixtures());
}

// One text object of a dump, with its box in the same coordinates the tests tap and drag in.
struct Drawn {
    QString text;
    QRectF bounds;
};

class MatchListDriverTest : public HeadlessAppTest {
protected:
    // The generated feed with these fixtures in its documents: cup stages in the cup document,
    // the rest in the league's.
    void serve(const std::vector<Fixture>& fixtures) {
        const fs::path root = temp.path() / "feed";
        ASSERT_EQ(feedtest::generateFeed(root, {"--season", "synthetic", "--now", kNow}), 0);
        std::vector<Fixture> cup, league;
        for (const Fixture& f : fixtures) {
            (f.stage.find("Champions League") != std::string::npos ? cup : league).push_back(f);
        }
        writeFixtures(root / "Apps/Sardeno/fixtures_sardeno.json", cup);
        writeFixtures(root / "Apps/Brenlo/fixtures_brenlo.json", league);
        server_.emplace(root, QStringList{});
    }

    // The app from its launch to the list, then `script`, whose dumps go to this test's folder.
    Outcome runList(std::string script, const std::string& lang) {
        // Puts this test's folder in front of each dump's file name: "dump list.json" becomes
        // "dump <folder>/list.json", the name starting 5 characters after the match. Searching on
        // from at + 1 steps past the command just handled. The script is taken by value, so the
        // caller's text stays as it was.
        for (std::size_t at = script.find("dump "); at != std::string::npos;
             at = script.find("dump ", at + 1)) {
            script.insert(at + 5, temp.path().string() + "/");
        }
        // A fresh install each time: the language is the device's.
        fs::remove_all(path("documents"));
        // The wait is in milliseconds and carries the run past the launch, and settle follows
        // before the first step of the test. The port is read at each run, because serve() may
        // have replaced the server since the last one.
        return run("wait 4500\nsettle\n" + script,
                   {"--now", kNow, "--lang", QString::fromStdString(lang), "--feed",
                    QString("http://127.0.0.1:%1/").arg(server_->port()), "--ads", "off", "--log",
                    QString::fromStdString(path("log.txt"))});
    }

    std::vector<Drawn> texts(const QJsonObject& dump) {
        std::vector<Drawn> found;
        for (const auto& value : dump["objects"].toArray()) {
            const QJsonObject o = value.toObject();
            if (o["kind"].toString() == "text") {
                found.push_back({o["text"].toString(), box(o)});
            }
        }
        return found;
    }
    // Compares the whole caption, case included, and returns the first hit in dump order. Where a
    // caption can occur twice, the box may belong to either. Team names are drawn in capitals, so
    // the tests look for "ARSENAL" where the fixture says "Arsenal".
    std::optional<QRectF> text(const QJsonObject& dump, const QString& wanted) {
        for (const Drawn& d : texts(dump)) {
            if (d.text == wanted) {
                return d.bounds;
            }
        }
        return std::nullopt;
    }
    // Returns every box, not just the first, so that a test can also check how often an image is
    // drawn.
    std::vector<QRectF> images(const QJsonObject& dump, const QString& file) {
        std::vector<QRectF> found;
        for (const auto& value : dump["objects"].toArray()) {
            const QJsonObject o = value.toObject();
            if (o["file"].toString() == file) {
                found.push_back(box(o));
            }
        }
        return found;
    }
    // The texts of the running clocks: green, size 19, inside the list.
    std::vector<QString> clocks(const QJsonObject& dump) {
        std::vector<QString> found;
        for (const auto& value : dump["objects"].toArray()) {
            const QJsonObject o = value.toObject();
            const QJsonArray c = o["color"].toArray();
            // A clock has no name to go by in the dump, so its style identifies it. The size of
            // the colour array is tested before its red and green parts are read, since objects
            // without a colour give an empty array. The limit on top keeps out texts above the
            // list, which starts at 200.
            if (o["kind"].toString() == "text" && o["size"].toDouble() == 19 && c.size() == 4 &&
                c[1].toDouble() > 0.75 && c[0].toDouble() < 0.2 && box(o).top() > 209) {
                found.push_back(o["text"].toString());
            }
        }
        return found;
    }

private:
    static QRectF box(const QJsonObject& o) {
        // The four numbers are left, top, width and height, the order QRectF takes them in. An
        // object without bounds gives a rectangle of zeros.
        const QJsonArray b = o["bounds"].toArray();
        return {b[0].toDouble(), b[1].toDouble(), b[2].toDouble(), b[3].toDouble()};
    }

    // Empty until serve() fills it, and runList() reads the port through it without a check. As a
    // member of the derived class it is destroyed before those of HeadlessAppTest.
    std::optional<feedtest::ServedFeed> server_;
};

TEST_F(MatchListDriverTest, NearWindowKeepsThirteenDaysBackAndThirtyThreeAheadUnderTheirHeaders) {
    // Pairs on either side of each limit: 13 days back and 33 ahead must show, 14 and 34 must not.
    // Counted from 11 December, the outermost days shown are 28 November and 13 January, the dates
    // in the captions below.
    serve({{-14, "19:00:00", "FINISHED", "Arsenal", "Burnley", {{1, 0}}},
           {-13, "19:00:00", "FINISHED", "Cardiff City", "Chelsea", {{2, 2}}},
           {0, "21:00:00", "TIMED", "Crystal Palace", "Bournemouth"},
           {1, "21:00:00", "TIMED", "Southampton", "Newcastle"},
           {33, "19:00:00", "TIMED", "Everton", "Fulham"},
           {34, "19:00:00", "TIMED", "Watford", "Leicester City"}});
    const std::tuple<const char*, const char*, const char*, const char*, const char*> cases[] = {
        {"es", "HOY", "MAÑANA", "MIÉRCOLES 28, NOVIEMBRE 2018", "DOMINGO 13, ENERO 2019"},
        {"en", "TODAY", "TOMORROW", "WEDNESDAY 28, NOVEMBER 2018", "SUNDAY 13, JANUARY 2019"}};
    for (const auto& [lang, today, tomorrow, first, last] : cases) {
        const Outcome outcome = runList("dump list.json\n", lang);
        ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
        const QJsonObject dump = readDump("list.json");
        for (const char* shown : {today, tomorrow, first, last}) {
            EXPECT_TRUE(text(dump, shown)) << lang << " " << shown;
        }
        for (const char* team : {"CARDIFF CITY", "EVERTON", "CRYSTAL PALACE", "SOUTHAMPTON"}) {
            EXPECT_TRUE(text(dump, team)) << lang << " " << team;
        }
        for (const char* team : {"ARSENAL", "WATFORD"}) {
            EXPECT_FALSE(text(dump, team)) << lang << " " << team;
        }
        // Everything fits, so the list sits at its top with the load-more button first.
        const auto button = images(dump, QString("images/btn_cargar_mas_%1.png").arg(lang));
        // Fatal, because the next line reads the first element.
        ASSERT_EQ(button.size(), 1u) << lang;
        EXPECT_NEAR(button[0].top(), 200, 0.5) << lang;
    }
}

TEST_F(MatchListDriverTest, RowsShowTheCentreTextMessageClockAndStarTheirRecordCallsFor) {
    serve({{0,
            "17:55:00",
            "PENALTIES",
            "Tottenham Hotspur",
            "Everton",
            {{1, 1}},
            "Global 1-1",
            2,
            kCupStage},
           {0,
            "18:30:00",
            "EXTRATIME",
            "Manchester City",
            "Liverpool",
            {{2, 2}},
            "Global 2-2",
            1,
            kCupStage},
           {0, "18:00:00", "TBD", "Huddersfield Town", "Burnley", {{1, 1}}},
           {0, "20:00:00", "LIVE", "Watford", "Chelsea", {{0, 1}}, "Global 3-3"},
           {0, "21:45:00", "TIMED", "Southampton", "Newcastle", {{3, 1}}},
           {0, "22:00:00", "POSTPONED", "Fulham", "Arsenal"},
           {0, "22:15:00", "POSTPONED", "Cardiff City", "Wolverhampton", {{0, 0}}}});
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"en", "To be defined", "Postponed"}, {"es", "Horario a definir", "Pospuesto"}};
    for (const auto& [lang, tbd, postponed] : cases) {
        const Outcome outcome = runList(
            "dump first.json\nwait 1500\ndump ticking.json\nwait 2000\ndump later.json\n", lang);
        ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
        const QJsonObject dump = readDump("ticking.json");
        for (const QString& centre : {QString(tbd), QString("21:45"), QString(postponed),
                                      QString("0 - 1"), QString("2 - 2"), QString("1 - 1")}) {
            EXPECT_TRUE(text(dump, centre)) << lang << " " << centre.toStdString();
        }
        EXPECT_FALSE(text(dump, "3 - 1")) << "a TIMED match shows its time, not its score";
        EXPECT_FALSE(text(dump, "22:00")) << "a postponed match does not show its old time";
        // The messages of the matches in extra time and on penalties replace their clocks; the
        // one of the match in play does not show.
        EXPECT_TRUE(text(dump, "Global 1-1"));
        EXPECT_TRUE(text(dump, "Global 2-2"));
        EXPECT_FALSE(text(dump, "Global 3-3"));
        // The match in play kicked off at 20:00; its clock reads "--" until its first tick, then
        // the minutes and seconds since, two seconds on after two seconds.
        EXPECT_EQ(clocks(readDump("first.json")), std::vector<QString>{"--"}) << lang;
        const auto ticking = clocks(dump);
        const auto later = clocks(readDump("later.json"));
        ASSERT_EQ(ticking.size(), 1u) << lang;
        ASSERT_EQ(later.size(), 1u) << lang;
        const auto seconds = [](const QString& clock) {
            return clock.section(':', 0, 0).toInt() * 60 + clock.section(':', 1, 1).toInt();
        };
        EXPECT_EQ(ticking[0].left(3), "31:") << lang;
        EXPECT_EQ(seconds(later[0]), seconds(ticking[0]) + 2) << lang;
        // Stars over the team that goes through: the home side for 1, the away side for 2.
        const auto stars = images(dump, "images/star.png");
        ASSERT_EQ(stars.size(), 2u) << lang;
        const QRectF city = *text(dump, "MANCHESTER CITY");
        const QRectF everton = *text(dump, "EVERTON");
        int matched = 0;
        for (const QRectF& star : stars) {
            for (const QRectF& name : {city, everton}) {
                if (std::abs(star.center().x() - name.center().x()) < 1 &&
                    std::abs(star.center().y() - (name.top() - 17)) < 1) {
                    ++matched;
                }
            }
        }
        EXPECT_EQ(matched, 2) << lang;
        EXPECT_LT(city.center().x(), 384);
        EXPECT_GT(everton.center().x(), 384);
    }
}

TEST_F(MatchListDriverTest, OpensAtTheFirstMatchOfTodayOrLaterOrAtTheTopWithoutOne) {
    std::vector<Fixture> past;
    const char* teams[] = {"Arsenal",     "Burnley",      "Chelsea",     "Everton",
                           "Fulham",      "Liverpool",    "Watford",     "Newcastle",
                           "Southampton", "Cardiff City", "Bournemouth", "Crystal Palace"};
    // One match a day from 12 days ago to yesterday, all inside the near window, so nothing is
    // dated today or later.
    for (int i = 0; i < 12; ++i) {
        past.push_back({-12 + i, "19:00:00", "FINISHED", teams[i], "Tottenham Hotspur", {{1, 0}}});
    }
    serve(past);
    ASSERT_EQ(runList("dump list.json\n", "en").exitCode, 0);
    const QJsonObject onlyPast = readDump("list.json");
    ASSERT_EQ(images(onlyPast, "images/btn_cargar_mas_en.png").size(), 1u);
    EXPECT_NEAR(images(onlyPast, "images/btn_cargar_mas_en.png")[0].top(), 200, 0.5);

    std::vector<Fixture> withFuture = past;
    withFuture.push_back({20, "19:00:00", "TIMED", "Leicester City", "Watford"});
    withFuture.push_back({21, "19:00:00", "TIMED", "Huddersfield Town", "Chelsea"});
    withFuture.push_back({22, "19:00:00", "TIMED", "Wolverhampton", "Burnley"});
    // Six more days below the target give the list room to scroll. Without enough content under
    // it, the end of the list would stop the row from reaching its opening place.
    for (int i = 0; i < 6; ++i) {
        withFuture.push_back({23 + i, "19:00:00", "TIMED", teams[i], "Tottenham Hotspur"});
    }
    serve(withFuture);
    ASSERT_EQ(runList("dump list.json\n", "en").exitCode, 0);
    // Leicester City plays only on day 20, the first date not in the past, so its row marks the
    // opening position: its centre is due at 200 + 182 - 35 = 347.
    const auto row = text(readDump("list.json"), "LEICESTER CITY");
    ASSERT_TRUE(row);
    // The row's centre line is 35 above its anchor, which sits 182 below the list's top (200).
    EXPECT_NEAR(row->center().y(), 200 + 182 - 35, 1);
}

TEST_F(MatchListDriverTest, TapOpensTheDetailADragScrollsAndLoadMoreWidensTheWindowForGood) {
    // The matches 100 days back and ahead lie outside the near window; those between give the list
    // rows to drag and tap.
    serve({{-100, "19:00:00", "FINISHED", "Arsenal", "Burnley", {{1, 0}}},
           {0, "21:00:00", "TIMED", "Crystal Palace", "Bournemouth"},
           {0, "21:15:00", "TIMED", "Southampton", "Newcastle"},
           {0, "21:30:00", "TIMED", "Everton", "Fulham"},
           {1, "21:00:00", "TIMED", "Watford", "Leicester City"},
           {2, "21:00:00", "TIMED", "Cardiff City", "Chelsea"},
           {3, "21:00:00", "TIMED", "Liverpool", "Wolverhampton"},
           {100, "19:00:00", "TIMED", "Huddersfield Town", "Tottenham Hotspur"}});
    // All in one run, because the wider window has to outlive the steps after it. The long
    // downward drags bring the list to its top, first to reach the load-more button and later so
    // that the oldest match is in view when dumped. Each settle lets the step before it finish.
    const Outcome outcome = runList("dump before.json\n"
                                    "drag 384 700 384 640 300\n"
                                    "wait 500\n"
                                    "dump dragged.json\n"
                                    "tap-text SOUTHAMPTON\n"
                                    "wait 500\n"
                                    "dump detail.json\n"
                                    "tap-image images/btn_volver_white.png\n"
                                    "settle\n"
                                    "dump back.json\n"
                                    "drag 384 300 384 1000 300\n"
                                    "settle\n"
                                    "tap-image images/btn_cargar_mas_en.png\n"
                                    "settle\n"
                                    "drag 384 300 384 1000 300\n"
                                    "settle\n"
                                    "dump wide.json\n"
                                    "tap-image images/btn_actualizar.png\n"
                                    "settle\n"
                                    "drag 384 300 384 1000 300\n"
                                    "settle\n"
                                    "dump refreshed.json\n",
                                    "en");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const auto before = text(readDump("before.json"), "SOUTHAMPTON");
    const auto dragged = text(readDump("dragged.json"), "SOUTHAMPTON");
    ASSERT_TRUE(before && dragged);
    // The finger moves 60 up, and more than 40 of that has to reach the list.
    EXPECT_LT(dragged->top(), before->top() - 40) << "the drag scrolled the list";
    // The tap opened the match detail over the list, which stopped listening; its back button
    // gave the list back.
    const QJsonObject detail = readDump("detail.json");
    EXPECT_TRUE(hasImage(detail, "images/btn_volver_white.png"));

    // Looks at the first object with this image that carries a "listening" entry, passing over
    // those without one. It is also false when there is no such object, so the check on the list
    // before the tap serves as the baseline.
    const auto listening = [](const QJsonObject& dump, const QString& file) {
        for (const auto& value : dump["objects"].toArray()) {
            const QJsonObject o = value.toObject();
            if (o["file"].toString() == file && o.contains("listening")) {
                return o["listening"].toBool();
            }
        }
        return false;
    };
    EXPECT_TRUE(listening(readDump("before.json"), "images/fondo_partido.png"));
    EXPECT_FALSE(listening(detail, "images/fondo_partido.png"));
    EXPECT_FALSE(hasImage(readDump("back.json"), "images/btn_volver_white.png"));
    EXPECT_TRUE(listening(readDump("back.json"), "images/fondo_partido.png"));

    // Downloaded again, the list reaches 100 days back and has no button at its top; a refresh
    // from the top bar keeps it so.
    for (const char* dump : {"wide.json", "refreshed.json"}) {
        const QJsonObject shown = readDump(dump);
        EXPECT_TRUE(images(shown, "images/btn_cargar_mas_en.png").empty()) << dump;
        EXPECT_TRUE(text(shown, "ARSENAL")) << dump;
    }
    // The counterpart of the loop above: before load more, the match 100 days back was absent.
    EXPECT_FALSE(text(readDump("before.json"), "ARSENAL"));
}

} // namespace
} // namespace velmora::platform
