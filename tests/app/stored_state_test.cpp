// SPDX-License-Identifier: MIT
// What the app does with the stored state a previous launch, a crash or the device left behind:
// start, change a setting, start again. The settings must end as the user left them wherever
// the file allowed it, and the match list must show every time.

#include "app/chain_rig.h"
#include "store/follow_tables.h"
#include "store/store_test_support.h"
#include "support/scoped_mount.h"
#include "tools/feed/generated_feed.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>

namespace velmora::feedtest {
namespace {

namespace fs = std::filesystem;
using testing::ScopedMount;

// What the user had chosen before the state was damaged; the device language is Spanish and
// reminders start on, so a default answer can never pass for a kept one.
constexpr const char* kChosenLanguage = "en";
constexpr int kChosenReminders = 0;
constexpr const char* kDeviceLanguage = "es";

// Runs one or more statements separated by semicolons, which replaceTable() relies on to drop and
// recreate a table in one call.
void runSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

// Lists a table's columns in their declared order; a file that cannot be opened or a missing table
// gives an empty list. The read-only open keeps the check from creating the file it is meant to
// inspect.
std::vector<std::string> columnNames(const fs::path& file, const std::string& table) {
    sqlite3* db = nullptr;
    std::vector<std::string> names;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        const std::string sql = "SELECT name FROM pragma_table_info('" + table + "')";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                names.emplace_back(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            }
        }
        sqlite3_finalize(statement);
    }
    // SQLite normally hands back a connection even when opening fails, so it is closed on both
    // paths; finalizing or closing a null pointer does nothing.
    sqlite3_close(db);
    return names;
}

// Gives -1 when the file or table cannot be read, so that a missing table is not mistaken for an
// empty one, which gives 0.
int rowCount(const fs::path& file, const std::string& table) {
    sqlite3* db = nullptr;
    int rows = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        const std::string sql = "SELECT count(*) FROM " + table;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            rows = sqlite3_column_int(statement, 0);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return rows;
}

// The state a launch leaves: the four tables, with the user's choices in them.
void writeChosenSettings(const fs::path& documents) {
    // The store is local, so it is gone by the time inFolder() damages the file it wrote.
    store::FileSqlite store;
    store::testing::launch(store, documents, kDeviceLanguage);
    store.updateTablaIdioma(kChosenLanguage, 1);
    store.updateTablaNotificaciones(kChosenReminders, 1);
}

// What a case hands to the test: the folder to launch on and, for the read-only cases, the mount
// that makes it so.
struct Prepared {
    fs::path documents;
    std::optional<ScopedMount> mount; // held for both launches
};

struct StoredState {
    const char* label;
    std::function<Prepared(const fs::path& scratch)> prepare;
    // The settings the first launch reads.
    const char* language;
    int reminders;
    // Whether the change made in the first launch is there in the second.
    bool changeKept;
    // What the first launch tells the user: nothing, that changes cannot be saved, or that the
    // damaged file was replaced.
    enum class Told { nothing, notSaved, replaced } told;
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of StoredState;
// without it a failing case would be printed as raw bytes.
void PrintTo(const StoredState& c, std::ostream* os) {
    *os << c.label;
}

// Saves the user's choices first and only then passes db.sqlite to `damage`, so what survives can
// be told from the defaults. A `damage` that does nothing leaves a whole file, as the read-only
// cases need.
Prepared inFolder(const fs::path& scratch, const std::function<void(const fs::path&)>& damage) {
    const fs::path documents = scratch / "Documents";
    writeChosenSettings(documents);
    damage(documents / "db.sqlite");
    return {documents, std::nullopt};
}

// Swaps one table and leaves the others alone, so a case can show that trouble in one table does
// not cost the settings kept in another. Capturing by reference works because inFolder() calls the
// function before it returns.
Prepared replaceTable(const fs::path& scratch, const std::string& table, const std::string& sql) {
    return inFolder(
        scratch, [&](const fs::path& file) { runSql(file, "DROP TABLE " + table + "; " + sql); });
}

const StoredState kStates[] = {
    {"Garbage",
     [](const fs::path& s) {
         return inFolder(s, [](const fs::path& file) {
             std::ofstream(file, std::ios::trunc) << std::string(20000, 'x');
         });
     },
     kDeviceLanguage, 1, true, StoredState::Told::replaced},
    {"HalfTruncated",
     [](const fs::path& s) {
         return inFolder(
             s, [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); });
     },
     // The cut runs through IDIOMA's page; NOTIFICACIONES' page, before it, is whole.
     kDeviceLanguage, kChosenReminders, true, StoredState::Told::replaced},
    {"ZeroBytes",
     [](const fs::path& s) {
         // SQLite takes a file of zero bytes as a valid database without tables, so this is the
         // path of missing tables rather than of a corrupt file.
         return inFolder(s, [](const fs::path& file) { fs::resize_file(file, 0); });
     },
     kDeviceLanguage, 1, true, StoredState::Told::nothing},
    {"ParametrosWithoutEstado",
     [](const fs::path& s) {
         return replaceTable(s, "PARAMETROS",
                             "CREATE TABLE PARAMETROS (idPARAM INTEGER PRIMARY KEY, DESCRIPCION "
                             "TEXT)");
     },
     kChosenLanguage, kChosenReminders, true, StoredState::Told::nothing},
    {"NotificacionesWithoutKey",
     [](const fs::path& s) {
         // The reminder value 0 is readable although the key is gone, so it must survive while the
         // table gets its key back.
         return replaceTable(s, "NOTIFICACIONES",
                             "CREATE TABLE NOTIFICACIONES (idNOT INTEGER, ESTADO INTEGER); "
                             "INSERT INTO NOTIFICACIONES VALUES (1, 0)");
     },
     kChosenLanguage, kChosenReminders, true, StoredState::Told::nothing},
    {"IdiomaWithAnotherColumn",
     [](const fs::path& s) {
         // The language sits under a column name the app does not read, so it falls back to "es",
         // yet the reminders keep their 0.
         return replaceTable(s, "IDIOMA",
                             "CREATE TABLE IDIOMA (idIDIOMA INTEGER PRIMARY KEY, LENGUA TEXT); "
                             "INSERT INTO IDIOMA VALUES (1, 'en')");
     },
     kDeviceLanguage, kChosenReminders, true, StoredState::Told::nothing},
    {"IdiomaWithAnExtraColumn",
     [](const fs::path& s) {
         // Here the language is readable and must be kept, but the extra column has to be gone
         // after the launches, since the final check wants the exact column list.
         return replaceTable(s, "IDIOMA",
                             "CREATE TABLE IDIOMA (idIDIOMA INTEGER PRIMARY KEY, IDIOMA TEXT NOT "
                             "NULL, EXTRA TEXT); INSERT INTO IDIOMA VALUES (1, 'en', 'x')");
     },
     kChosenLanguage, kChosenReminders, true, StoredState::Told::nothing},
    {"PartidoWithFewerColumns",
     [](const fs::path& s) {
         return replaceTable(s, "PARTIDO",
                             "CREATE TABLE PARTIDO (idPARTIDO INTEGER PRIMARY KEY, LOCAL TEXT)");
     },
     kChosenLanguage, kChosenReminders, true, StoredState::Told::nothing},
    {"ReadOnlyFile",
     [](const fs::path& s) {
         Prepared p = inFolder(s, [](const fs::path&) {});
         // The mount comes after the settings are written, as they could not be saved through it.
         // Only the file is read-only; the folder around it still takes new files.
         p.mount.emplace(ScopedMount::readOnly(p.documents / "db.sqlite"));
         return p;
     },
     kChosenLanguage, kChosenReminders, false, StoredState::Told::notSaved},
    {"ReadOnlyFolder",
     [](const fs::path& s) {
         Prepared p = inFolder(s, [](const fs::path&) {});
         // Covers the folder too, so SQLite cannot create a journal beside the database either.
         p.mount.emplace(ScopedMount::readOnly(p.documents));
         return p;
     },
     kChosenLanguage, kChosenReminders, false, StoredState::Told::notSaved},
    {"FileAsTheFolder",
     [](const fs::path& s) {
         // Does not go through inFolder(), because no settings can be saved under a plain file;
         // hence the defaults are expected.
         const fs::path documents = s / "not-a-folder";
         std::ofstream(documents) << "x";
         return Prepared{documents, std::nullopt};
     },
     kDeviceLanguage, 1, false, StoredState::Told::notSaved},
};

class StoredStates : public ::testing::TestWithParam<StoredState> {};

struct Launch {
    explicit Launch(const fs::path& documents)
        : rig(generatedFeed().root, {}, {.lang = kDeviceLanguage, .documents = documents}) {
        rig.launch();
    }

    void expectTheList() {
        EXPECT_EQ(rig.scene(), "Partidos");
        EXPECT_EQ(rig.loadState(), 1);
        EXPECT_FALSE(rig.lists().retornarPartidos().partido.empty());
        EXPECT_FALSE(rig.harness->velmora().spin().showing());
        // One download: a load state that cannot be read back must not start another.
        EXPECT_EQ(std::count(rig.log.lines().begin(), rig.log.lines().end(),
                             "-- descargo datos finales FINALES --"),
                  1);
    }

    void expectTold(StoredState::Told told, const fs::path& documents,
                    const std::string& language) {
        const platform::AlertInfo* alert = rig.alert();
        if (told == StoredState::Told::nothing) {
            EXPECT_EQ(alert, nullptr) << alert->message;
            return;
        }
        ASSERT_NE(alert, nullptr);
        const bool notSaved = told == StoredState::Told::notSaved;
        if (notSaved) {
            EXPECT_NE(alert->message.find(documents.string()), std::string::npos) << alert->message;
        }
        const char* says = notSaved ? (language == "es" ? "No se puede escribir" : "cannot")
                                    : (language == "es" ? "dañado" : "damaged");
        EXPECT_NE(alert->message.find(says), std::string::npos) << alert->message;
        rig.harness->tapText("OK");
        EXPECT_EQ(rig.alert(), nullptr) << "told more than once";
    }

    store::FileSqlite& store() { return rig.harness->app().store(); }

    ChainRig rig;
};

TEST_P(StoredStates, SettingsEndAsTheUserLeftThemAndTheListShows) {
    const StoredState& c = GetParam();
    store::testing::TempDir scratch;
    Prepared prepared = c.prepare(scratch.path());
    if (prepared.mount && !prepared.mount->ok()) {
        GTEST_SKIP() << "this machine does not allow the mount the case needs: "
                     << prepared.mount->error();
    }
    const int changed = 1 - c.reminders;
    {
        Launch first(prepared.documents);
        first.expectTheList();
        first.expectTold(c.told, prepared.documents, c.language);
        EXPECT_EQ(first.store().consultarTablaIdioma(), c.language);
        EXPECT_EQ(first.store().consultarTablaNotificaciones(), c.reminders);
        first.store().updateTablaNotificaciones(changed, 1);
        EXPECT_EQ(first.store().consultarTablaNotificaciones(), changed);
    }
    Launch second(prepared.documents);
    second.expectTheList();
    second.expectTold(c.told == StoredState::Told::replaced ? StoredState::Told::nothing : c.told,
                      prepared.documents, c.language);
    EXPECT_EQ(second.store().consultarTablaIdioma(), c.language);
    EXPECT_EQ(second.store().consultarTablaNotificaciones(), c.changeKept ? changed : c.reminders);

    const fs::path file = prepared.documents / "db.sqlite";
    if (c.changeKept) {
        const std::pair<const char*, std::vector<std::string>> format[] = {
            {"PARAMETROS", {"idPARAM", "DESCRIPCION", "ESTADO"}},
            {"NOTIFICACIONES", {"idNOT", "ESTADO"}},
            {"IDIOMA", {"idIDIOMA", "IDIOMA"}},
            {"PARTIDO",
             {"idPARTIDO", "LOCAL", "VISITANTE", "RESUL_LOCAL", "RESUL_VISITANTE", "FECHA",
              "ESTADO"}},
        };
        for (const auto& [table, names] : format) {
            EXPECT_EQ(columnNames(file, table), names) << table;
        }
        // One row each: a table without its key would gain a default row at every launch.
        for (const char* table : {"PARAMETROS", "NOTIFICACIONES", "IDIOMA"}) {
            EXPECT_EQ(rowCount(file, table), 1) << table;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredStates, ::testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.label); });

// A store that cannot be read is renamed, not deleted: its bytes stay available under a new name
// while a fresh store takes its place.
TEST(DamagedStore, IsMovedAsideWhole) {
    store::testing::TempDir scratch;
    const fs::path documents = scratch.path() / "Documents";
    fs::create_directories(documents);
    const std::string garbage(20000, 'x');
    // The temporary stream closes at the end of this statement, so all the bytes are on file
    // before the launch opens it.
    std::ofstream(documents / "db.sqlite") << garbage;
    {
        Launch launch(documents);
        launch.expectTheList();
        const auto& lines = launch.rig.log.lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("is damaged") != std::string::npos;
        }));
    }
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(documents)) {
        if (entry.path().filename().string().starts_with("db.sqlite.damaged-")) {
            aside.push_back(entry.path());
        }
    }
    // Exactly one copy is expected, and the test stops here otherwise, because the next line reads
    // the first entry.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside.front()), garbage);
    // The original name now holds a new store with the expected columns.
    EXPECT_EQ(columnNames(documents / "db.sqlite", "IDIOMA"),
              (std::vector<std::string>{"idIDIOMA", "IDIOMA"}));
}

// A bad page under what the alerts last saw loses only that: the language, the reminders and the
// followed team come back, and the user is told so, in the language that came back.
TEST(DamagedStore, TellsWhatWasKeptInTheUsersLanguage) {
    store::testing::TempDir scratch;
    const fs::path documents = scratch.path() / "Documents";
    const fs::path file = documents / "db.sqlite";
    writeChosenSettings(documents);
    {
        store::FileSqlite store;
        store::testing::launch(store, documents, kDeviceLanguage);
        store::FollowTables follow(store);
        follow.create();
        follow.setFollowed("ARSENAL", true);
        follow.remember({"2018-12-11 ARSENAL CHELSEA", 1, 0, "Finalizado", 0});
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM "
                                 "sqlite_schema WHERE name = 'FOLLOWED_MATCHES'",
                                 -1, &statement, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    const int root = sqlite3_column_int(statement, 0);
    const int pageSize = sqlite3_column_int(statement, 1);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    {
        std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
        out.seekp(static_cast<std::streamoff>(root - 1) * pageSize);
        out << std::string(static_cast<std::size_t>(pageSize), '\x5a');
    }

    Launch launch(documents);
    launch.expectTheList();
    const platform::AlertInfo* alert = launch.rig.alert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message, "The settings file was damaged and has been replaced with a new "
                              "one.\nKept: language, reminders, followed teams");
    EXPECT_TRUE(launch.rig.harness->app().following().isFollowed("ARSENAL"));
    EXPECT_EQ(launch.store().consultarTablaNotificaciones(), kChosenReminders);
    launch.rig.harness->tapText("OK");
    EXPECT_EQ(launch.rig.alert(), nullptr) << "told once";
}

} // namespace
} // namespace velmora::feedtest
