// SPDX-License-Identifier: MIT
#include "platform/log/console_log.h"
#include "store/file_sqlite.h"
#include "store/store_test_support.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace velmora::store {
namespace {

using testing::launch;
using testing::TempDir;

// Reads the file behind the store's back, the way a later launch or a tool would see it.
class RawDatabase {
public:
    // Opened without the create flag, so a file the store failed to write shows up as an error
    // here instead of as a new empty database.
    explicit RawDatabase(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    }
    // SQLite normally hands out a connection even when opening fails, and it has to be closed as
    // well. Closing a null pointer does nothing.
    ~RawDatabase() { sqlite3_close_v2(db_); }

    // Returns one column of the result as text, a string per row, with SQL NULL shown as "NULL".
    // If the statement does not compile, stepping the null statement returns an error code, so the
    // loop does not run and the list stays empty.
    std::vector<std::string> column(const std::string& sql, int index = 0) {
        std::vector<std::string> values;
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(statement, index);
            // The text belongs to SQLite and is valid only until the next step, so it is copied at
            // once.
            values.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
        sqlite3_finalize(statement);
        return values;
    }

    void exec(const std::string& sql) {
        EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }

private:
    sqlite3* db_ = nullptr;
};

// For tests outside the FileSqliteTest fixture. Inside it, the member of the same name hides this
// one.
std::filesystem::path file(const std::filesystem::path& documents) {
    return documents / "db.sqlite";
}

// Reads the language, the reminders switch (1 is on) and the load state of row 1 through the
// store's own queries.
void expectSettings(FileSqlite& store, const std::string& language, int reminders, int loadState) {
    EXPECT_EQ(store.consultarTablaIdioma(), language);
    EXPECT_EQ(store.consultarTablaNotificaciones(), reminders);
    EXPECT_EQ(store.consultarTablaParametros(1), loadState);
}

class FileSqliteTest : public ::testing::Test {
protected:
    // The fixture does not create this folder, so a first launch really starts from nothing.
    std::filesystem::path documents() const { return dir_.path() / "Documents"; }
    std::filesystem::path file() const { return documents() / "db.sqlite"; }

    TempDir dir_;
};

TEST_F(FileSqliteTest, FirstLaunchCreatesTheFileWithTheDefaults) {
    FileSqlite store;
    launch(store, documents(), "en");

    EXPECT_TRUE(store.isPersistent());
    EXPECT_EQ(store.path(), file());
    EXPECT_TRUE(std::filesystem::is_regular_file(file()));
    expectSettings(store, "en", 1, 0);

    // Read over a second connection while the store is still open, so the default row must already
    // be committed.
    RawDatabase raw(file());
    EXPECT_EQ(raw.column("SELECT DESCRIPCION FROM PARAMETROS WHERE idPARAM = 1"),
              std::vector<std::string>{"insertPartidos"});
}

TEST_F(FileSqliteTest, TablesHaveTheFileFormatsColumnsInOrder) {
    FileSqlite store;
    launch(store, documents(), "es");
    RawDatabase raw(file());

    struct Expected {
        const char* table;
        std::vector<std::string> names;
        std::vector<std::string> types;
        std::vector<std::string> notNull;
    };
    const std::vector<Expected> tables{
        {"PARAMETROS",
         {"idPARAM", "DESCRIPCION", "ESTADO"},
         {"INTEGER", "TEXT", "INTEGER"},
         {"0", "0", "1"}},
        {"NOTIFICACIONES", {"idNOT", "ESTADO"}, {"INTEGER", "INTEGER"}, {"0", "1"}},
        {"IDIOMA", {"idIDIOMA", "IDIOMA"}, {"INTEGER", "TEXT"}, {"0", "1"}},
        {"PARTIDO",
         {"idPARTIDO", "LOCAL", "VISITANTE", "RESUL_LOCAL", "RESUL_VISITANTE", "FECHA", "ESTADO"},
         {"INTEGER", "TEXT", "TEXT", "INTEGER", "INTEGER", "TEXT", "TEXT"},
         {"0", "0", "0", "0", "0", "0", "0"}},
    };
    for (const Expected& table : tables) {
        const std::string info = std::string("PRAGMA table_info(") + table.table + ")";
        EXPECT_EQ(raw.column(info, 1), table.names) << table.table;
        EXPECT_EQ(raw.column(info, 2), table.types) << table.table;
        EXPECT_EQ(raw.column(info, 3), table.notNull) << table.table;
        // Column 5 of table_info is the primary-key position: only the row number.
        EXPECT_EQ(raw.column(info, 5).front(), "1") << table.table;
    }
}

TEST_F(FileSqliteTest, SecondLaunchKeepsTheUsersSettingsButRebuildsTheLoadState) {
    {
        FileSqlite first;
        launch(first, documents(), "es");
        first.updateTablaIdioma("en", 1);
        first.updateTablaNotificaciones(0, 1);
        first.updateTablaParametros(1, 1);
        // Makes sure the load state really was 1, so the 0 expected after the second launch must
        // come from rebuilding it.
        ASSERT_EQ(first.consultarTablaParametros(1), 1);
    }
    FileSqlite second;
    launch(second, documents(), "es");

    // The second launch passes "es", but the stored "en" wins: the start language only fills a row
    // that does not exist yet.
    expectSettings(second, "en", 0, 0);
}

TEST_F(FileSqliteTest, InsertKeepsAnExistingRow) {
    FileSqlite store;
    launch(store, documents(), "es");
    // Row 1 already exists in the three tables, and each call offers a value different from the
    // stored one. An insert that replaced the row would therefore show in the check below.
    store.insertDatosIdioma(1, "en");
    store.insertDatosNotificaciones(1, 0);
    store.insertDatosParametros(1, "otra", 1);

    expectSettings(store, "es", 1, 0);
}

TEST_F(FileSqliteTest, PartidoIsEmptiedAtEveryLaunch) {
    {
        FileSqlite first;
        launch(first, documents(), "es");
    }
    {
        RawDatabase raw(file());
        // The primary key is left out, and SQLite assigns the row number itself.
        raw.exec("INSERT INTO PARTIDO (LOCAL, VISITANTE, ESTADO) VALUES ('A', 'B', 'x')");
        ASSERT_EQ(raw.column("SELECT count(*) FROM PARTIDO"), std::vector<std::string>{"1"});
    }
    FileSqlite second;
    launch(second, documents(), "es");
    RawDatabase raw(file());
    EXPECT_EQ(raw.column("SELECT count(*) FROM PARTIDO"), std::vector<std::string>{"0"});
}

TEST_F(FileSqliteTest, UpdatingAMissingRowChangesNothing) {
    FileSqlite store;
    launch(store, documents(), "es");
    // A launch creates only row 1, so these updates of row 2 match nothing. The row counts below
    // show that an update does not add the row it failed to find.
    store.updateTablaParametros(1, 2);
    store.updateTablaNotificaciones(0, 2);
    store.updateTablaIdioma("en", 2);

    EXPECT_EQ(store.consultarTablaParametros(1), 0);
    EXPECT_EQ(store.consultarTablaParametros(2), FileSqlite::kMissingLoadState);
    EXPECT_EQ(store.consultarTablaNotificaciones(), 1);
    EXPECT_EQ(store.consultarTablaIdioma(), "es");
    RawDatabase raw(file());
    EXPECT_EQ(raw.column("SELECT count(*) FROM PARAMETROS"), std::vector<std::string>{"1"});
    EXPECT_EQ(raw.column("SELECT count(*) FROM NOTIFICACIONES"), std::vector<std::string>{"1"});
    EXPECT_EQ(raw.column("SELECT count(*) FROM IDIOMA"), std::vector<std::string>{"1"});
}

TEST_F(FileSqliteTest, MissingRowsAnswerTheDefaults) {
    // No database has been opened for this store, so the answers have to come from the queries
    // themselves and not from stored rows.
    FileSqlite unopened;
    EXPECT_EQ(unopened.consultarTablaParametros(1), 0);
    EXPECT_EQ(unopened.consultarTablaNotificaciones(), 1);
    EXPECT_EQ(unopened.consultarTablaIdioma(), "");
    EXPECT_FALSE(unopened.isPersistent());

    FileSqlite empty;
    empty.crearBD(documents());
    // The tables exist here, but no insert call follows as it would in a launch. The queries must
    // then give the same answers as the unopened store, with reminders on and load state 0.
    empty.crearTablaParametros();
    empty.deleteTablaParametros();
    empty.crearTablaNotificaciones();
    empty.crearTablaIdioma();
    EXPECT_EQ(empty.consultarTablaParametros(1), 0);
    EXPECT_EQ(empty.consultarTablaNotificaciones(), 1);
    EXPECT_EQ(empty.consultarTablaIdioma(), "");
}

TEST_F(FileSqliteTest, LanguageWithQuotesIsStoredVerbatim) {
    // If this were pasted into a statement, its quote would end the literal and the rest would run
    // as SQL. Reading it back whole, also after a relaunch and from the raw file, shows that it is
    // handled as plain data.
    const std::string hostile = "en'); DROP TABLE IDIOMA; -- \"x\"";
    {
        FileSqlite store;
        launch(store, documents(), "es");
        store.updateTablaIdioma(hostile, 1);
        EXPECT_EQ(store.consultarTablaIdioma(), hostile);
    }
    FileSqlite next;
    launch(next, documents(), "es");
    EXPECT_EQ(next.consultarTablaIdioma(), hostile);
    RawDatabase raw(file());
    EXPECT_EQ(raw.column("SELECT IDIOMA FROM IDIOMA"), std::vector<std::string>{hostile});
}

struct UnusableDocuments {
    const char* label;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*prepare)(const std::filesystem::path& documents);
};

void PrintTo(const UnusableDocuments& c, std::ostream* os) {
    *os << c.label;
}

class UnusableDocumentsTest : public ::testing::TestWithParam<UnusableDocuments> {};

TEST_P(UnusableDocumentsTest, FallsBackToMemoryWithOneLogLineAndSaysSoOnce) {
    TempDir dir;
    const auto documents = dir.path() / "Documents";
    GetParam().prepare(documents);

    platform::LogCapture log;
    FileSqlite store;
    std::vector<std::filesystem::path> told;
    // Registered before launch(), since the failure happens while the database is being opened and
    // would otherwise have nobody to tell.
    store.whenChangesCannotBeSaved([&told](const auto& where) { told.push_back(where); });
    launch(store, documents, "en");

    // Launch creates and fills several tables, yet the trouble is logged once: after the switch to
    // memory those steps succeed.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_FALSE(store.isPersistent());
    expectSettings(store, "en", 1, 0);
    ASSERT_EQ(told.size(), 1u);
    // A blocked folder or a blocked database file may be the cause, so either path is accepted.
    EXPECT_TRUE(told.front() == documents || told.front() == file(documents)) << told.front();

    // Changes still work for the rest of the run, and making them does not trigger the notice
    // again.
    store.updateTablaIdioma("es", 1);
    store.updateTablaNotificaciones(0, 1);
    EXPECT_EQ(store.consultarTablaIdioma(), "es");
    EXPECT_EQ(store.consultarTablaNotificaciones(), 0);
    EXPECT_EQ(told.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, UnusableDocumentsTest,
    ::testing::Values(UnusableDocuments{"DocumentsIsARegularFile",
                                        [](const std::filesystem::path& documents) {
                                            // A regular file at this path keeps the folder from
                                            // being created.
                                            std::ofstream(documents) << "not a folder";
                                        }},
                      UnusableDocuments{"DatabaseIsAFolder",
                                        [](const std::filesystem::path& documents) {
                                            // A folder has the database's name, so the parent is
                                            // usable but SQLite cannot open the file.
                                            std::filesystem::create_directories(documents /
                                                                                "db.sqlite");
                                        }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(FileSqliteTransaction, AFailedWriteUndoesTheOthers) {
    TempDir dir;
    FileSqlite store;
    launch(store, dir.path(), "es");
    {
        // The trigger is added after launch(), because it refuses inserts into PARAMETROS and
        // would block the default row. It does not affect updates or deletes.
        RawDatabase raw(dir.path() / "db.sqlite");
        raw.exec("CREATE TRIGGER refuse BEFORE INSERT ON PARAMETROS BEGIN SELECT RAISE(ABORT, "
                 "'refused'); END");
    }
    // 1 differs from the 0 inserted below, so the final check can tell the old row from a newly
    // written one.
    store.updateTablaParametros(1, 1);
    platform::LogCapture log;
    // The delete succeeds and the insert is then refused. Without the rollback the table would be
    // left empty, with a count of 0 instead of 1.
    store.transaction([&store] {
        store.deleteTablaParametros();
        store.insertDatosParametros(1, "insertPartidos", 0);
    });

    EXPECT_EQ(store.consultarTablaParametros(1), 1);
    // A refused write is not treated like an unusable file: the store stays on disk and does not
    // switch to memory.
    EXPECT_TRUE(store.isPersistent());
    RawDatabase raw(dir.path() / "db.sqlite");
    EXPECT_EQ(raw.column("SELECT count(*) FROM PARAMETROS"), std::vector<std::string>{"1"});
}

} // namespace
} // namespace velmora::store
