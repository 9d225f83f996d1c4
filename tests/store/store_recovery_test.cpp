// SPDX-License-Identifier: MIT
// What a launch keeps of a db.sqlite that something damaged: the user's choices and followed
// teams wherever their pages can still be read, in a fresh file that takes the next changes.

#include "platform/log/console_log.h"
#include "store/file_sqlite.h"
#include "store/follow_tables.h"
#include "store/store_test_support.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace velmora::store {
namespace {

namespace fs = std::filesystem;
using testing::launch;
using testing::TempDir;

// The device language is Spanish and reminders start on, so a default can never pass for a
// kept choice.
constexpr const char* kDeviceLanguage = "es";
constexpr int kSeenMatches = 300;

std::string matchKey(int n) {
    // Long keys spread the table over many pages, so one page holds only part of it.
    return "2018-12-" + std::to_string(1000 + n) + " " + std::string(120, 'M');
}

std::vector<int> integers(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::vector<int> values;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        values.push_back(sqlite3_column_int(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return values;
}

void runSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

int rootPage(const fs::path& file, const std::string& name) {
    const auto pages =
        integers(file, "SELECT rootpage FROM sqlite_schema WHERE name = '" + name + "'");
    return pages.empty() ? 0 : pages.front();
}

// Garbage over one page, as a bad sector or a stray write leaves it.
void trashPage(const fs::path& file, int page) {
    ASSERT_GT(page, 1);
    const int pageSize = integers(file, "PRAGMA page_size").front();
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(page - 1) * pageSize);
    out << std::string(static_cast<std::size_t>(pageSize), '\x5a');
}

// A launch that left the user's choices: English, reminders off, two teams followed and what
// their alerts saw of many matches.
void writeUsersFile(const fs::path& documents) {
    FileSqlite store;
    launch(store, documents, kDeviceLanguage);
    store.updateTablaIdioma("en", 1);
    store.updateTablaNotificaciones(0, 1);
    FollowTables follow(store);
    follow.create();
    follow.setFollowed("ARSENAL", true);
    follow.setFollowed("NAPOLI", true);
    store.transaction([&follow] {
        for (int n = 0; n < kSeenMatches; ++n) {
            follow.remember({matchKey(n), n % 5, 1, "Finalizado", 0});
        }
    });
}

struct Kept {
    std::string table;
    bool whole;
};

struct DamageCase {
    const char* label;
    std::function<void(const fs::path& file)> damage;
    std::string language;
    int reminders;
    std::vector<std::string> teams;
    // The seen matches kept: all, none, or some with the first and the last among them.
    enum class Seen { all, none, firstAndLastOfSome } seen;
    // What the store says it kept of the damaged file; nothing when it found none.
    std::optional<std::vector<Kept>> replaced;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.label;
}

const std::vector<std::string> kBothTeams = {"ARSENAL", "NAPOLI"};

const DamageCase kCases[] = {
    {"FollowedMatchesRootPage",
     [](const fs::path& file) { trashPage(file, rootPage(file, "FOLLOWED_MATCHES")); }, "en", 0,
     kBothTeams, DamageCase::Seen::none,
     std::vector<Kept>{{"PARAMETROS", true},
                       {"NOTIFICACIONES", true},
                       {"IDIOMA", true},
                       {"PARTIDO", true},
                       {"FOLLOWED_TEAMS", true},
                       {"FOLLOWED_MATCHES", false}}},
    {"FollowedTeamsRootPage",
     [](const fs::path& file) { trashPage(file, rootPage(file, "FOLLOWED_TEAMS")); }, "en", 0,
     // Its key's index holds the names too.
     kBothTeams, DamageCase::Seen::all, std::nullopt},
    {"FollowedTeamsAndItsIndex",
     [](const fs::path& file) {
         trashPage(file, rootPage(file, "FOLLOWED_TEAMS"));
         trashPage(file, rootPage(file, "sqlite_autoindex_FOLLOWED_TEAMS_1"));
     },
     "en",
     0,
     {},
     DamageCase::Seen::all,
     std::nullopt},
    {"OneMiddlePageOfFollowedMatches",
     [](const fs::path& file) {
         const auto leaves = integers(file, "SELECT pageno FROM dbstat WHERE name = "
                                            "'FOLLOWED_MATCHES' AND pagetype = 'leaf' ORDER BY "
                                            "pageno");
         ASSERT_GT(leaves.size(), 4u);
         trashPage(file, leaves[leaves.size() / 2]);
     },
     "en", 0, kBothTeams, DamageCase::Seen::firstAndLastOfSome, std::nullopt},
    {"WholeFileGarbage",
     [](const fs::path& file) { std::ofstream(file, std::ios::trunc) << std::string(40000, 'x'); },
     kDeviceLanguage,
     1,
     {},
     DamageCase::Seen::none,
     std::vector<Kept>{}},
};

class DamagedStore : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedStore, KeepsWhatCanBeReadInAFreshFileThatTakesChanges) {
    const DamageCase& c = GetParam();
    TempDir dir;
    const fs::path documents = dir.path() / "Documents";
    const fs::path file = documents / "db.sqlite";
    writeUsersFile(documents);
    c.damage(file);

    std::vector<std::vector<SalvagedTable>> told;
    {
        platform::LogCapture log;
        FileSqlite store;
        store.whenDamagedFileReplaced([&told](const auto& kept) { told.push_back(kept); });
        launch(store, documents, kDeviceLanguage);
        FollowTables follow(store);
        follow.create();

        EXPECT_EQ(store.consultarTablaIdioma(), c.language);
        EXPECT_EQ(store.consultarTablaNotificaciones(), c.reminders);
        EXPECT_EQ(follow.teams(), c.teams);
        std::vector<std::string> seen;
        for (const SeenMatch& match : follow.seenMatches()) {
            seen.push_back(match.match);
        }
        const auto has = [&seen](int n) {
            return std::find(seen.begin(), seen.end(), matchKey(n)) != seen.end();
        };
        switch (c.seen) {
        case DamageCase::Seen::all:
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(kSeenMatches));
            break;
        case DamageCase::Seen::none:
            EXPECT_TRUE(seen.empty()) << seen.size();
            break;
        case DamageCase::Seen::firstAndLastOfSome:
            EXPECT_LT(seen.size(), static_cast<std::size_t>(kSeenMatches));
            EXPECT_TRUE(has(0));
            EXPECT_TRUE(has(kSeenMatches - 1));
            break;
        }
        follow.setFollowed("LIVERPOOL", true);
        store.updateTablaIdioma("es", 1);
        EXPECT_TRUE(store.isPersistent());
    }

    ASSERT_EQ(told.size(), 1u) << "told once of the replaced file";
    if (c.replaced) {
        std::vector<std::pair<std::string, bool>> kept;
        for (const SalvagedTable& table : told.front()) {
            kept.emplace_back(table.name, table.whole);
        }
        std::vector<std::pair<std::string, bool>> expected;
        for (const Kept& table : *c.replaced) {
            expected.emplace_back(table.table, table.whole);
        }
        EXPECT_EQ(kept, expected);
    }
    bool aside = false;
    for (const auto& entry : fs::directory_iterator(documents)) {
        aside = aside || entry.path().filename().string().starts_with("db.sqlite.damaged-");
    }
    EXPECT_TRUE(aside);

    // The next launch reads the fresh file as this one left it.
    FileSqlite again;
    launch(again, documents, kDeviceLanguage);
    FollowTables follow(again);
    follow.create();
    std::vector<std::string> teams = c.teams;
    teams.push_back("LIVERPOOL");
    std::sort(teams.begin(), teams.end());
    EXPECT_EQ(follow.teams(), teams);
    EXPECT_EQ(again.consultarTablaIdioma(), "es");
    EXPECT_EQ(again.consultarTablaNotificaciones(), c.reminders);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedStore, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A view where the store expects its table answers reads but takes no writes: at open it
// becomes the table again, with the rows the view showed, and nothing is moved aside.
TEST(ForeignSchema, AViewInPlaceOfFollowedTeamsBecomesTheTable) {
    TempDir dir;
    writeUsersFile(dir.path());
    runSql(dir.path() / "db.sqlite", "DROP TABLE FOLLOWED_TEAMS; CREATE VIEW FOLLOWED_TEAMS AS "
                                     "SELECT 'CHELSEA' AS TEAM");
    FileSqlite store;
    int replaced = 0;
    std::vector<fs::path> notSaved;
    store.whenDamagedFileReplaced([&replaced](const auto&) { ++replaced; });
    store.whenChangesCannotBeSaved([&notSaved](const auto& where) { notSaved.push_back(where); });
    launch(store, dir.path(), kDeviceLanguage);
    FollowTables follow(store);
    follow.create();
    follow.setFollowed("LIVERPOOL", true);

    EXPECT_EQ(follow.teams(), (std::vector<std::string>{"CHELSEA", "LIVERPOOL"}));
    EXPECT_EQ(store.consultarTablaIdioma(), "en");
    EXPECT_EQ(replaced, 0);
    EXPECT_TRUE(notSaved.empty());
    EXPECT_EQ(integers(dir.path() / "db.sqlite",
                       "SELECT count(*) FROM sqlite_schema WHERE type = 'view'"),
              std::vector<int>{0});
}

// A write the file refuses for a reason of its own (here a trigger) loses the user's change as
// a full disk would, so the user hears of it the same way, once.
TEST(ForeignSchema, AWriteATriggerRefusesIsToldOnce) {
    TempDir dir;
    writeUsersFile(dir.path());
    runSql(dir.path() / "db.sqlite", "CREATE TRIGGER refuse BEFORE INSERT ON FOLLOWED_TEAMS "
                                     "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    FileSqlite store;
    std::vector<fs::path> notSaved;
    store.whenChangesCannotBeSaved([&notSaved](const auto& where) { notSaved.push_back(where); });
    launch(store, dir.path(), kDeviceLanguage);
    FollowTables follow(store);
    follow.create();
    EXPECT_TRUE(notSaved.empty()) << "start-up's own writes all went through";

    platform::LogCapture log;
    follow.setFollowed("LIVERPOOL", true);
    follow.setFollowed("CHELSEA", true);

    EXPECT_EQ(notSaved, std::vector<fs::path>{dir.path() / "db.sqlite"});
    EXPECT_EQ(follow.teams(), kBothTeams);
}

} // namespace
} // namespace velmora::store
