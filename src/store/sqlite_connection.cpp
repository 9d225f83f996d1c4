// SPDX-License-Identifier: MIT
#include "store/sqlite_connection.h"

#include "store/sqlite_statement.h"

#include <algorithm>

namespace velmora::store {
namespace {

// Expects a primary result code, so an extended one must be masked first.
bool isDamage(int code) {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

} // namespace

std::optional<SqliteConnection> SqliteConnection::open(const std::string& name, int flags,
                                                       std::string& error, bool& damaged) {
    damaged = false;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    SqliteConnection connection(raw);
    if (rc != SQLITE_OK) {
        // SQLite hands back no handle when it could not allocate one, and then only the code can
        // be turned into text.
        error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return std::nullopt;
    }
    // SQLite opens lazily: read the schema now, so a file that is no database shows here.
    const int probe =
        sqlite3_exec(raw, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (probe != SQLITE_OK) {
        error = sqlite3_errmsg(raw);
        // The low byte is the primary code: SQLITE_CORRUPT_VTAB, 267, masks to 11, which is
        // SQLITE_CORRUPT. Other failures, such as a locked file, leave `damaged` false.
        damaged = isDamage(sqlite3_errcode(raw) & 0xff);
        return std::nullopt;
    }
    return connection;
}

std::optional<SqliteConnection> SqliteConnection::openFile(const std::string& file,
                                                           std::string& error, bool& damaged) {
    return open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error, damaged);
}

std::optional<SqliteConnection> SqliteConnection::openImage(const std::string& bytes) {
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(raw);
        return std::nullopt;
    }
    SqliteConnection connection(raw);
    // With FREEONCLOSE, sqlite3_deserialize frees the buffer through sqlite3_free, also when it
    // fails, so the buffer must come from SQLite's allocator and is not freed here. Empty bytes
    // get a null buffer and so answer nothing.
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (!copy) {
        return std::nullopt;
    }
    std::copy(bytes.begin(), bytes.end(), copy);
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    if (sqlite3_deserialize(raw, "main", copy, size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) !=
        SQLITE_OK) {
        return std::nullopt;
    }
    return connection;
}

std::optional<SqliteConnection> SqliteConnection::openInMemory(std::string& error) {
    bool damaged = false;
    return open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error, damaged);
}

bool SqliteConnection::execute(std::string_view sql, std::initializer_list<SqlValue> values) {
    return SqliteStatement(db_.get(), sql, values).run();
}

std::optional<int> SqliteConnection::queryInt(std::string_view sql, std::string_view column,
                                              std::initializer_list<SqlValue> values) {
    SqliteStatement statement(db_.get(), sql, values);
    return statement.nextRow() ? statement.intColumn(column) : std::nullopt;
}

std::optional<std::string> SqliteConnection::queryText(std::string_view sql,
                                                       std::string_view column,
                                                       std::initializer_list<SqlValue> values) {
    SqliteStatement statement(db_.get(), sql, values);
    return statement.nextRow() ? statement.textColumn(column) : std::nullopt;
}

bool SqliteConnection::forEachRow(std::string_view sql, std::initializer_list<SqlValue> values,
                                  const std::function<void(const SqliteStatement&)>& row) {
    SqliteStatement statement(db_.get(), sql, values);
    while (statement.nextRow()) {
        row(statement);
    }
    // nextRow is false at the end and on failure alike; ok tells them apart. Rows read before a
    // failure have already reached the callback.
    return statement.ok();
}

// Builds lines that can be compared as a whole: ESTADO in PARAMETROS gives "ESTADO|INTEGER|1||0".
// The type is upper-cased, so a column declared as integer still matches INTEGER.
std::vector<std::string> SqliteConnection::columns(std::string_view table) {
    std::vector<std::string> found;
    SqliteStatement statement(
        db_.get(),
        "SELECT name, upper(type) AS type, \"notnull\", ifnull(dflt_value, '') AS dflt, pk FROM "
        "pragma_table_info(?)",
        {table});
    while (statement.nextRow()) {
        found.push_back(statement.textColumn("name").value_or("") + "|" +
                        statement.textColumn("type").value_or("") + "|" +
                        std::to_string(statement.intColumn("notnull").value_or(0)) + "|" +
                        statement.textColumn("dflt").value_or("") + "|" +
                        std::to_string(statement.intColumn("pk").value_or(0)));
    }
    return found;
}

std::optional<std::string> SqliteConnection::damage() {
    SqliteStatement statement(db_.get(), "PRAGMA quick_check", {});
    // The check yields at least one row when it runs, so no row means that it failed itself, and
    // SQLite's message is the answer.
    if (!statement.nextRow()) {
        return std::string(sqlite3_errmsg(db_.get()));
    }
    const std::string first = statement.textColumn("quick_check").value_or("");
    if (first == "ok") {
        return std::nullopt;
    }
    return first;
}

SqliteConnection::CopiedRows SqliteConnection::copyRows(std::string_view select,
                                                        SqliteConnection& target,
                                                        std::string_view insert) {
    CopiedRows copied;
    SqliteStatement rows(db_.get(), select, {});
    SqliteStatement write(target.db_.get(), insert, {});
    if (!write.ok()) {
        return copied;
    }
    while (rows.nextRow()) {
        write.reset();
        if (write.bindRow(rows) && write.run()) {
            copied.written += sqlite3_changes(target.db_.get());
        }
    }
    copied.complete = rows.ok();
    return copied;
}

bool SqliteConnection::copyInto(SqliteConnection& target) {
    sqlite3_backup* backup = sqlite3_backup_init(target.db_.get(), "main", db_.get(), "main");
    if (!backup) {
        return false;
    }
    // -1 copies all pages in one step. The finish call must run whatever the step gave, as it
    // releases the backup, and the step's result is checked as well because finish does not report
    // a busy or locked database.
    const int stepped = sqlite3_backup_step(backup, -1);
    return sqlite3_backup_finish(backup) == SQLITE_OK && stepped == SQLITE_DONE;
}

} // namespace velmora::store
