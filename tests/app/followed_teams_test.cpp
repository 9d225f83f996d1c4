// SPDX-License-Identifier: MIT
// Following a team: the key it is kept under, the table an older database gains, and what a
// restart or a kill right after a tap leaves.

#include "app/followed_teams.h"
#include "store/file_sqlite.h"
#include "support/temp_dir.h"
#include "tools/feed/feed_process.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace velmora::app {
namespace {

// Reads the first column of every row through a connection of its own, so the tests see what is in
// the file and not what the app holds in memory. The open mode does not create a missing file:
// that is recorded as a failure and gives an empty result.
std::vector<std::string> column(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    std::vector<std::string> values;
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(statement, 0);
        // The text is copied at once because SQLite's pointer is good only until the next step. An
        // SQL NULL comes as a null pointer and is kept as the word NULL.
        values.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
    }
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    return values;
}

// A start of the app reduced to the database and the followed teams. store is declared first
// because following is built from it, and crearBD must run before load() can read.
struct Opened {
    explicit Opened(const std::filesystem::path& documents) {
        store.crearBD(documents);
        following.load();
    }
    store::FileSqlite store;
    FollowedTeams following{store};
};

// The key turns ASCII letters into capitals and leaves other bytes alone: "bayern münchen" and
// "Bayern München" both become "BAYERN MüNCHEN". A name with Ü has other bytes, so it is another
// key.
TEST(FollowedTeams, OneKeyForEveryFormOfTheName) {
    testing::TempDir dir;
    Opened app(dir.path());
    app.following.setFollowed("bayern münchen", true);
    EXPECT_TRUE(app.following.isFollowed("BAYERN MüNCHEN"));
    EXPECT_TRUE(app.following.isFollowed("Bayern München"));
    EXPECT_FALSE(app.following.isFollowed("BAYERN MÜNCHEN"))
        << "only ASCII letters change case in the key, as in the team filters";
    EXPECT_EQ(column(dir.path() / "db.sqlite", "SELECT TEAM FROM FOLLOWED_TEAMS"),
              std::vector<std::string>{"BAYERN MüNCHEN"});
}

// ARSENAL is unfollowed under another spelling, "Arsenal", which must hit the same row. The block
// closes the first store, so the second one can answer only from the file.
TEST(FollowedTeams, FollowUnfollowAndRestartKeepTheChoice) {
    testing::TempDir dir;
    {
        Opened app(dir.path());
        app.following.setFollowed("ARSENAL", true);
        app.following.setFollowed("chelsea", true);
        app.following.setFollowed("Arsenal", false);
    }
    Opened again(dir.path());
    EXPECT_FALSE(again.following.isFollowed("ARSENAL"));
    EXPECT_TRUE(again.following.isFollowed("CHELSEA"));
}

TEST(FollowedTeams, AnOlderDatabaseGainsTheTablesAndKeepsItsRows) {
    testing::TempDir dir;
    {
        // Stands for the older app: it asks only for the two settings tables, puts one row in
        // each, and is closed before Opened uses the same file.
        store::FileSqlite old;
        old.crearBD(dir.path());
        old.crearTablaIdioma();
        old.insertDatosIdioma(1, "es");
        old.crearTablaNotificaciones();
        old.insertDatosNotificaciones(1, 0);
    }
    const auto file = dir.path() / "db.sqlite";
    Opened app(dir.path());
    app.following.setFollowed("LIVERPOOL", true);
    EXPECT_EQ(column(file, "SELECT IDIOMA FROM IDIOMA"), std::vector<std::string>{"es"});
    EXPECT_EQ(column(file, "SELECT ESTADO FROM NOTIFICACIONES"), std::vector<std::string>{"0"});
    EXPECT_EQ(column(file, "SELECT TEAM FROM FOLLOWED_TEAMS"),
              std::vector<std::string>{"LIVERPOOL"});
}

// The real app, killed at random moments around a tap on the star: the file is never broken,
// and the team is followed or not, nothing in between.
TEST(FollowedTeams, AKillRightAfterATapLeavesTheOldOrTheNewState) {
    testing::TempDir dir;
    ASSERT_EQ(feedtest::generateFeed(dir.path() / "feed",
                                     {"--season", "synthetic", "--now", "2018-12-11T20:31:00Z"}),
              0);
    feedtest::ServedFeed feed(dir.path() / "feed", {});
    ASSERT_GT(feed.port(), 0);
    const std::string feedArg = "http://127.0.0.1:" + std::to_string(feed.port()) + "/";
    const auto script = dir.path() / "tap.script";
    {
        std::ofstream out(script);
        out << "wait 4200\nsettle\nwait 2000\ntap-text STANDINGS\nsettle\nwait 800\n"
               "tap-text \"Premier League\"\nwait 1500\ntap-text ARSENAL\nwait 1500\n"
               "tap-image images/icon_follow_off.png\nwait 100\n"
               "tap-image images/icon_follow_on.png\nwait 100\n"
               "tap-image images/icon_follow_off.png\nwait 5000\n";
    }
    const auto documents = dir.path() / "docs";
    const auto launch = [&] {
        const pid_t child = fork();
        if (child == 0) {
            execl(VELMORA_APP_BIN, VELMORA_APP_BIN, "--headless", "--resources",
                  VELMORA_RESOURCES_DIR, "--lang", "en", "--documents", documents.c_str(), "--feed",
                  feedArg.c_str(), "--now", "2018-12-11T20:31:00Z", "--script", script.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        return child;
    };
    std::mt19937 random(20181211);
    for (int attempt = 0; attempt < 20; ++attempt) {
        const pid_t child = launch();
        ASSERT_GE(child, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(150 + random() % 600));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const auto file = documents / "db.sqlite";
        if (!std::filesystem::exists(file)) {
            continue;
        }
        EXPECT_EQ(column(file, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
        const auto teams =
            column(file, "SELECT name FROM sqlite_master WHERE name = 'FOLLOWED_TEAMS'");
        if (!teams.empty()) {
            const auto followed = column(file, "SELECT TEAM FROM FOLLOWED_TEAMS");
            EXPECT_TRUE(followed.empty() || followed == std::vector<std::string>{"ARSENAL"});
        }
    }
    // A run to its end leaves the team followed: three taps.
    const pid_t child = launch();
    ASSERT_GE(child, 0);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(column(documents / "db.sqlite", "SELECT TEAM FROM FOLLOWED_TEAMS"),
              std::vector<std::string>{"ARSENAL"});
}

} // namespace
} // namespace velmora::app
