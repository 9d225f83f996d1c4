#include "store/sqlite_connection.h"

#include "store/sqlite_statement.h"

namespace velmora::store {

std::optional<SqliteConnection> SqliteConnection::open(const std::string& name,
                                                       std::string& error) {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteConnection connection(raw);
    if (rc != SQLITE_OK) {
        error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return std::nullopt;
    }
    // SQLite opens lazily and quietly falls back to read-only: read the schema now, and refuse
    // a read-only file, so a file that cannot hold the settings is found at start-up.
    const int probe =
        sqlite3_exec(raw, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (probe != SQLITE_OK) {
        error = sqlite3_errmsg(raw);
        return std::nullopt;
    }
    if (sqlite3_db_readonly(raw, "main") != 0) {
        error = "the file is read-only";
        return std::nullopt;
    }
    return connection;
}

std::optional<SqliteConnection> SqliteConnection::openFile(const std::string& file,
                                                           std::string& error) {
    return open(file, error);
}

std::optional<SqliteConnection> SqliteConnection::openInMemory(std::string& error) {
    return open(":memory:", error);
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
    return statement.ok();
}

} // namespace velmora::store
