// SPDX-License-Identifier: MIT
// The quiet refresh against the two servers a feed comes from: the sample server moving its
// season at every refresh, and nginx serving files that change on disk; both answer an
// unchanged document with 304. What the app does is read from its screen dumps and its log.

#include "app/live_feed.h"
#include "feed/fixture_decoder.h"
#include "platform/host/dump.h"
#include "platform/log/console_log.h"
#include "support/app_harness.h"
#include "tools/feed/feed_process.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTcpServer>
#include <chrono>
#include <fstream>
#include <grp.h>
#include <gtest/gtest.h>
#include <map>
#include <pwd.h>
#include <set>
#include <unistd.h>

namespace velmora::livetest {
namespace {

namespace fs = std::filesystem;

constexpr double kPeriodMs = 30'000;
constexpr const char* kNginx = "/usr/sbin/nginx";

QRectF boxOf(const QJsonObject& o) {
    const QJsonArray b = o["bounds"].toArray();
    return {b[0].toDouble(), b[1].toDouble(), b[2].toDouble(), b[3].toDouble()};
}

// The drawn match rows of a dump, top to bottom: each row's background and the texts on it.
struct Row {
    QRectF box;
    std::vector<std::string> texts;
};

std::vector<Row> rowsOf(const QJsonObject& dump) {
    std::vector<Row> rows;
    const QJsonArray objects = dump["objects"].toArray();
    for (const auto& value : objects) {
        const QJsonObject o = value.toObject();
        if (o["file"].toString() == "images/fondo_partido.png") {
            rows.push_back({boxOf(o), {}});
        }
    }
    for (const auto& value : objects) {
        const QJsonObject o = value.toObject();
        if (o["kind"].toString() != "text") {
            continue;
        }
        const QPointF centre = boxOf(o).center();
        for (Row& row : rows) {
            if (row.box.contains(centre)) {
                row.texts.push_back(o["text"].toString().toStdString());
            }
        }
    }
    return rows;
}

bool holds(const Row& row, const std::string& text) {
    return std::find(row.texts.begin(), row.texts.end(), text) != row.texts.end();
}

// The fixtures in play in the feed's two documents, by upper-cased teams: their score.
std::map<std::pair<std::string, std::string>, std::string> liveScores(const fs::path& root) {
    std::map<std::pair<std::string, std::string>, std::string> scores;
    for (const char* document : {kCupDocument, kLeagueDocument}) {
        const QJsonObject doc =
            QJsonDocument::fromJson(QByteArray::fromStdString(feedtest::readFile(root / document)))
                .object();
        for (const auto& value : doc["fixtures"].toArray()) {
            const QJsonObject f = value.toObject();
            const QString status = f["status"].toString();
            if (status != "LIVE" && status != "EXTRATIME" && status != "PENALTIES") {
                continue;
            }
            const QJsonObject r = f["result"].toObject();
            scores[{feed::matchTeamName(f["homeTeamName"].toString().toStdString()),
                    feed::matchTeamName(f["awayTeamName"].toString().toStdString())}] =
                std::to_string(r["goalsHomeTeam"].toInt()) + " - " +
                std::to_string(r["goalsAwayTeam"].toInt());
        }
    }
    return scores;
}

std::size_t linesWith(const std::vector<std::string>& lines, std::string_view part) {
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(),
                      [part](const std::string& l) { return l.find(part) != std::string::npos; }));
}

class LiveRefreshServedTest : public ::testing::Test {
protected:
    void launch(const std::string& feed) {
        testing::HarnessOptions options;
        options.now = kNow;
        options.lang = "es";
        options.feed = feed;
        harness_.emplace(options);
        harness_->start();
        harness_->advance(4500);
        harness_->settle();
    }
    QJsonObject dump() { return platform::dumpState(harness_->platform()); }

    testing::TempDir temp_;
    platform::LogCapture log_;
    std::optional<testing::AppHarness> harness_;
};

TEST_F(LiveRefreshServedTest, AStepOfTheSampleSeasonShowsInTheListWithoutMovingIt) {
    const fs::path root = temp_.path() / "feed";
    feedtest::ServedFeed server(root, {"--season", "synthetic", "--step", "600", "--now", kNow});
    ASSERT_GT(server.port(), 0);
    launch("http://127.0.0.1:" + std::to_string(server.port()) + "/");
    // Scrolled a little by hand first, and settled.
    harness_->drag(384, 1300, 384, 1150, 300);
    harness_->advance(2000);
    const QJsonObject before = dump();
    const std::vector<Row> rowsBefore = rowsOf(before);
    ASSERT_GT(rowsBefore.size(), 5u);

    harness_->advance(kPeriodMs + 1000);
    harness_->settle();
    const QJsonObject after = dump();
    const std::vector<Row> rowsAfter = rowsOf(after);

    // Every row where it was, with the same teams: the list neither scrolled nor rebuilt.
    ASSERT_EQ(rowsAfter.size(), rowsBefore.size());
    const auto scores = liveScores(root);
    int changed = 0;
    int checked = 0;
    for (std::size_t i = 0; i < rowsAfter.size(); ++i) {
        EXPECT_EQ(rowsAfter[i].box, rowsBefore[i].box) << i;
        changed += rowsAfter[i].texts != rowsBefore[i].texts;
        for (const auto& [teams, score] : scores) {
            if (holds(rowsAfter[i], teams.first) && holds(rowsAfter[i], teams.second)) {
                EXPECT_TRUE(holds(rowsAfter[i], score)) << teams.first << " " << score;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
    EXPECT_GT(changed, 0);
    // The chain's overlay came once, for the launch.
    EXPECT_EQ(linesWith(log_.lines(), "Entro a crear el spin"), 1u);

    // Still one reminder per match to come, each once.
    const QJsonArray notifications = after["device"].toObject()["notifications"].toArray();
    std::set<std::pair<QString, QString>> distinct;
    for (const auto& n : notifications) {
        distinct.insert({n.toObject()["fire_utc"].toString(), n.toObject()["text"].toString()});
    }
    EXPECT_GT(notifications.size(), 0);
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(notifications.size()));
    EXPECT_EQ(notifications, before["device"].toObject()["notifications"].toArray());
}

TEST_F(LiveRefreshServedTest, TheFirstRefreshAfterADownloadIsConditionalAndCostsA304) {
    const fs::path root = temp_.path() / "feed";
    ASSERT_EQ(feedtest::generateFeed(root, {"--season", "synthetic", "--now", kNow}), 0);
    feedtest::ServedFeed server(root, {});
    launch("http://127.0.0.1:" + std::to_string(server.port()) + "/");
    harness_->advance(kPeriodMs + 1000);
    harness_->settle();
    // The download's own validators: both documents of the very first refresh are unchanged.
    EXPECT_EQ(linesWith(log_.lines(), "not modified (304), nothing decoded"), 2u);
    std::string served = server.output();
    for (const char* document : {kCupDocument, kLeagueDocument}) {
        const std::string whole = std::string("GET /") + document + " 200";
        EXPECT_NE(served.find(whole), std::string::npos) << served;
        EXPECT_EQ(served.find(whole), served.rfind(whole)) << "one full copy of " << document;
    }
    harness_->advance(kPeriodMs + 1000);
    harness_->settle();
    EXPECT_EQ(linesWith(log_.lines(), "not modified (304), nothing decoded"), 4u);
    served = server.output();
    EXPECT_NE(served.find("GET /Apps/Sardeno/fixtures_sardeno.json 304 0 bytes"), std::string::npos)
        << served;
    EXPECT_NE(served.find("GET /Apps/Brenlo/fixtures_brenlo.json 304 0 bytes"), std::string::npos)
        << served;
}

// nginx on a free loopback port, as the current user, with its configuration, pid, logs and
// temporary files in a folder of its own.
class Nginx {
public:
    Nginx(const fs::path& folder, const fs::path& root) : folder_(folder) {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port_ = probe.serverPort();
        probe.close();
        fs::create_directories(folder / "temp");
        const std::string f = folder.string();
        // Started by root, nginx would hand its workers to "nobody", who cannot read the feed.
        const passwd* user = getpwuid(getuid());
        const group* team = getgrgid(getgid());
        std::ofstream(folder / "nginx.conf")
            << "daemon off;\nworker_processes 1;\npid " << f << "/nginx.pid;\n"
            << "user " << (user ? user->pw_name : "nobody") << " " << (team ? team->gr_name : "")
            << ";\n"
            << "error_log " << f << "/error.log;\nevents { worker_connections 64; }\n"
            << "http {\n  access_log " << f << "/access.log;\n"
            << "  client_body_temp_path " << f << "/temp/body;\n"
            << "  proxy_temp_path " << f << "/temp/proxy;\n"
            << "  fastcgi_temp_path " << f << "/temp/fastcgi;\n"
            << "  types { application/json json; image/png png; }\n"
            << "  server {\n    listen 127.0.0.1:" << port_ << ";\n    root " << root.string()
            << ";\n  }\n}\n";
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(kNginx, {"-p", QString::fromStdString(f), "-c",
                                QString::fromStdString(f + "/nginx.conf"), "-e",
                                QString::fromStdString(f + "/error.log")});
        process_.waitForStarted(5000);
        for (int i = 0; i < 200 && !answers(); ++i) {
            process_.waitForFinished(25);
        }
    }
    ~Nginx() {
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    bool answers() {
        httplib::Client client("127.0.0.1", port_);
        client.set_connection_timeout(std::chrono::milliseconds(200));
        return static_cast<bool>(client.Get("/"));
    }
    std::string accessLog() const { return feedtest::readFile(folder_ / "access.log"); }
    int port() const { return port_; }

private:
    fs::path folder_;
    QProcess process_;
    int port_ = 0;
};

TEST_F(LiveRefreshServedTest, NginxServesTheFeedWith304sAndTheAppFollowsAFileRewrittenOnDisk) {
    if (!fs::exists(kNginx)) {
        GTEST_SKIP() << "nginx is not installed (Debian's nginx-light; scripts/install-deps "
                        "installs it): the static web server check does not run";
    }
    const std::vector<FeedFixture> evening{
        {"Liverpool", "Arsenal", "2018-12-11T20:00:00Z", "LIVE", {{0, 0}}},
        {"Everton", "Burnley", "2018-12-12T20:00:00Z", "TIMED"}};
    const fs::path root = temp_.path() / "feed";
    writeFeed(root, evening);
    Nginx nginx(temp_.path() / "nginx", root);
    ASSERT_TRUE(nginx.answers()) << feedtest::readFile(temp_.path() / "nginx/error.log");

    // The round trip itself, as any client makes it.
    httplib::Client client("127.0.0.1", nginx.port());
    const auto first = client.Get(std::string("/") + kLeagueDocument);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 200);
    const std::string tag = first->get_header_value("ETag");
    EXPECT_FALSE(tag.empty());
    EXPECT_FALSE(first->get_header_value("Last-Modified").empty());
    const auto second = client.Get(std::string("/") + kLeagueDocument, {{"If-None-Match", tag}});
    ASSERT_TRUE(second);
    EXPECT_EQ(second->status, 304);
    EXPECT_TRUE(second->body.empty());

    launch(nginx.url());
    ASSERT_TRUE(harness_->showsText("LIVERPOOL"));
    harness_->advance(kPeriodMs + 1000);
    harness_->settle();
    EXPECT_EQ(linesWith(log_.lines(), "not modified (304), nothing decoded"), 2u);
    EXPECT_NE(nginx.accessLog().find(std::string("GET /") + kCupDocument + " HTTP/1.1\" 304"),
              std::string::npos)
        << nginx.accessLog();

    // nginx's validators are the file's time to the second and its size, and this score takes
    // as many bytes as the last one: a publisher rewrites a second or more after the last
    // version, and the rewritten file's time says so.
    const fs::path league = root / kLeagueDocument;
    const auto published = fs::last_write_time(league);
    auto scored = evening;
    scored[0].result = {{2, 0}};
    rewriteLeague(root, scored);
    fs::last_write_time(league, published + std::chrono::seconds(1));
    harness_->advance(kPeriodMs + 1000);
    harness_->settle();
    EXPECT_TRUE(harness_->showsText("2 - 0"));
    EXPECT_FALSE(harness_->showsText("0 - 0"));
}

} // namespace
} // namespace velmora::livetest
