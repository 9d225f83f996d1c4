// SPDX-License-Identifier: MIT
// One runaway text anywhere in the feed: the real app, headless, on the sample feed with a
// single text grown to a megabyte, still opens the list, a match detail, a table, a scorer card
// and a national squad, in a few megabytes more than on the clean feed. The limit on time is ten
// times the clean feed's, generous enough never to trip on a busy machine; the ratio itself is
// measured in bench/.

#include "support/temp_dir.h"
#include "tools/feed/feed_process.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <variant>

extern char** environ;

namespace velmora::testing {
namespace {

constexpr const char* kNow = "2018-12-11T20:31:00Z";
constexpr const char* kCup = "Apps/Sardeno/fixtures_sardeno.json";
constexpr const char* kLeague = "Apps/Brenlo/fixtures_brenlo.json";
constexpr const char* kLeagueScorers = "Apps/Brenlo/fixtures_brenlo_scorers.json";
constexpr long kMemoryMarginKib = 50 * 1024;

// AddressSanitizer keeps freed memory in quarantine and maps shadow memory beside the heap, so
// a sanitized child's peak RSS measures the sanitizer's bookkeeping, not the app's texts: there
// the runs are held to finishing, in time and cleanly, and the memory bound waits for a plain
// build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryMeasured = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMemoryMeasured = false;
#else
constexpr bool kMemoryMeasured = true;
#endif
#else
constexpr bool kMemoryMeasured = true;
#endif

// The list, a match detail, the league table, a scorer card and a national squad, each checked
// by a text only that screen shows and painted to a picture in the folder `@`, as the window
// would paint it.
constexpr const char* kScript = R"(wait 4200
settle
expect-text HOFFENHEIM
shot @/list.png
tap-text HOFFENHEIM
wait 1500
expect-text Posesión
shot @/detail.png
tap-image images/btn_volver_white.png
wait 500
tap-text POSICIONES
settle
wait 800
tap-text "Premier League"
wait 1500
expect-text LIVERPOOL
shot @/table.png
tap-image images/btn_volver_white.png
wait 800
tap-text GOLEADORES
settle
wait 800
tap 384 409
wait 1000
expect-text Goles anotados
shot @/card.png
tap-image images/btn_volver_white.png
wait 800
drag 600 164 200 164 400
wait 1000
tap-text EQUIPOS
settle
wait 800
tap-text "MÉXICO"
wait 1000
tap-text Plantilla
wait 500
expect-text Porteros
shot @/squad.png
)";

struct Measured {
    bool finished;
    int exitCode;
    long peakKib;
    double seconds;
};

// Runs a program to its end, or kills it after `limitS`; its own peak resident size from the
// kernel.
Measured runMeasured(const std::vector<std::string>& args, const std::string& log, double limitS) {
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, args[0].c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        return {false, -1, -1, 0};
    }
    int status = 0;
    rusage usage{};
    bool killed = false;
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        if (!killed && spent.count() > limitS) {
            ::kill(pid, SIGKILL);
            killed = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return {!killed && WIFEXITED(status), WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            usage.ru_maxrss, spent.count()};
}

// A place in a JSON document: object keys and array positions, outermost first.
using Step = std::variant<const char*, int>;

QJsonValue replaced(const QJsonValue& node, const std::vector<Step>& path, std::size_t at,
                    const QJsonValue& value) {
    if (at == path.size()) {
        return value;
    }
    if (const auto* key = std::get_if<const char*>(&path[at])) {
        QJsonObject object = node.toObject();
        object[*key] = replaced(object[*key], path, at + 1, value);
        return object;
    }
    QJsonArray array = node.toArray();
    const int index = std::get<int>(path[at]);
    array[index] = replaced(array[index], path, at + 1, value);
    return array;
}

QJsonValue readJson(const std::filesystem::path& file) {
    QFile in(QString::fromStdString(file.string()));
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file;
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll());
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

void writeJson(const std::filesystem::path& file, const QJsonValue& root) {
    QFile out(QString::fromStdString(file.string()));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file;
    out.write(root.isArray() ? QJsonDocument(root.toArray()).toJson(QJsonDocument::Compact)
                             : QJsonDocument(root.toObject()).toJson(QJsonDocument::Compact));
}

// The position of the first entry of `array` whose `key` starts with `value`.
int indexWhere(const QJsonArray& array, const char* key, const QString& value) {
    for (int i = 0; i < array.size(); ++i) {
        if (array[i].toObject()[key].toString().startsWith(value)) {
            return i;
        }
    }
    return -1;
}

// The position among `fixtures` of the match of the evening the script opens with `team` on
// `side`.
int eveningMatch(const QJsonArray& fixtures, const char* side, const QString& team) {
    for (int i = 0; i < fixtures.size(); ++i) {
        const QJsonObject fixture = fixtures[i].toObject();
        if (fixture[side].toString().startsWith(team) &&
            fixture["date"].toString().startsWith("2018-12-11")) {
            return i;
        }
    }
    return -1;
}

class LongTextEndToEnd : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        clean_ = new testing::TempDir;
        ASSERT_EQ(feedtest::generateFeed(clean_->path() / "feed",
                                         {"--season", "synthetic", "--now", kNow}),
                  0);
        std::ofstream(clean_->path() / "five.conf") << "[tabs]\ncount=5\n";
        baseline_ = runOn(clean_->path() / "feed", clean_->path() / "clean");
    }
    static void TearDownTestSuite() {
        delete clean_;
        clean_ = nullptr;
    }

    static Measured runOn(const std::filesystem::path& feed, const std::filesystem::path& work,
                          double limitS = 120) {
        std::filesystem::create_directories(work);
        std::string script = kScript;
        for (auto at = script.find('@'); at != std::string::npos; at = script.find('@', at)) {
            script.replace(at, 1, work.string());
        }
        std::ofstream(work / "screens.script") << script;
        feedtest::ServedFeed server(feed, {});
        EXPECT_GT(server.port(), 0);
        return runMeasured(
            {VELMORA_APP_BIN, "--headless", "--resources", VELMORA_RESOURCES_DIR, "--config",
             (clean_->path() / "five.conf").string(), "--now", kNow, "--lang", "es", "--ads", "off",
             "--feed", "http://127.0.0.1:" + std::to_string(server.port()) + "/", "--documents",
             (work / "documents").string(), "--script", (work / "screens.script").string()},
            (work / "app.log").string(), limitS);
    }

    static testing::TempDir* clean_;
    static Measured baseline_;
};

testing::TempDir* LongTextEndToEnd::clean_ = nullptr;
Measured LongTextEndToEnd::baseline_{};

TEST_F(LongTextEndToEnd, EveryScreenOpensWithAMegabyteTextInAnyTextField) {
    ASSERT_TRUE(baseline_.finished);
    ASSERT_EQ(baseline_.exitCode, 0) << feedtest::readFile(clean_->path() / "clean/app.log");

    // The match the script opens and the national team whose squad it opens.
    const QJsonArray fixtures = readJson(clean_->path() / "feed" / kCup)["fixtures"].toArray();
    const int match = eveningMatch(fixtures, "awayTeamName", "Hoffenheim");
    // The evening's first match, whose stage heads the list.
    const int first = eveningMatch(fixtures, "homeTeamName", "Bayern");
    ASSERT_GE(match, 0);
    ASSERT_GE(first, 0);
    const int mexico = indexWhere(readJson(clean_->path() / "feed" / kLeague)["squads"].toArray(),
                                  "team", "México");
    ASSERT_GE(mexico, 0);
    // One unbroken megabyte, as a runaway field would bring it.
    const QString runaway(1 << 20, QChar('W'));
    const struct {
        const char* field;
        const char* document;
        std::vector<Step> path;
    } cases[] = {
        {"team name of a listed match", kCup, {"fixtures", match, "homeTeamName"}},
        {"stage heading", kCup, {"fixtures", first, "stage"}},
        {"stadium", kCup, {"fixtures", match, "stadium"}},
        {"channel", kCup, {"fixtures", match, "tv"}},
        {"message", kCup, {"fixtures", match, "message"}},
        {"event", kCup, {"fixtures", match, "events", 0, "goal"}},
        {"squad line of a match", kCup, {"fixtures", match, "localSquad"}},
        {"team in the league table", kLeague, {"standings", 0, 1, "teamName"}},
        {"scorer's name", kLeagueScorers, {1, "player"}},
        {"scorer's club", kLeagueScorers, {1, "team"}},
        {"national squad line", kLeague, {"squads", mexico, "porteros"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        testing::TempDir dir;
        std::filesystem::copy(clean_->path() / "feed", dir.path() / "feed",
                              std::filesystem::copy_options::recursive);
        const auto file = dir.path() / "feed" / c.document;
        writeJson(file, replaced(readJson(file), c.path, 0, runaway));

        const Measured run = runOn(dir.path() / "feed", dir.path(), baseline_.seconds * 10 + 5);
        ASSERT_TRUE(run.finished) << "still running after " << run.seconds << " s, "
                                  << baseline_.seconds << " s on the clean feed";
        EXPECT_EQ(run.exitCode, 0) << feedtest::readFile(dir.path() / "app.log");
        if (kMemoryMeasured) {
            EXPECT_LE(run.peakKib, baseline_.peakKib + kMemoryMarginKib)
                << "clean feed " << baseline_.peakKib << " KiB";
        }
    }
}

} // namespace
} // namespace velmora::testing
