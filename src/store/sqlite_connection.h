// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora::store {

// A value bound to a statement parameter. Values never become part of the statement text.
using SqlValue = std::variant<int, std::string_view>;

class SqliteStatement;

// One open SQLite connection. Statements are prepared, bound, run and finalised per call:
// the store runs a handful of tiny statements per launch, so there is nothing worth caching.
// A statement that fails is logged and leaves the database as it was.
class SqliteConnection {
public:
    // Opens (creating when missing) the database file and reads its schema, so that a file
    // that is not a database is found here rather than at the first query. A file that cannot
    // be written opens read-only. Returns nothing, with `error` set, when the file cannot be
    // opened or read; `damaged` tells whether its content is what failed.
    static std::optional<SqliteConnection> openFile(const std::string& file, std::string& error,
                                                    bool& damaged);
    // A read-only database over a copy of a file's bytes, which SQLite reads as they are: for
    // what is left of a damaged file, without touching it.
    static std::optional<SqliteConnection> openImage(const std::string& bytes);
    static std::optional<SqliteConnection> openInMemory(std::string& error);

    bool execute(std::string_view sql, std::initializer_list<SqlValue> values = {});
    std::optional<int> queryInt(std::string_view sql, std::string_view column,
                                std::initializer_list<SqlValue> values);
    std::optional<std::string> queryText(std::string_view sql, std::string_view column,
                                         std::initializer_list<SqlValue> values);
    // Calls `row` once per result row, positioned on it; false when the statement failed.
    bool forEachRow(std::string_view sql, std::initializer_list<SqlValue> values,
                    const std::function<void(const SqliteStatement&)>& row);

    bool inTransaction() const { return sqlite3_get_autocommit(db_.get()) == 0; }
    bool readOnly() const { return sqlite3_db_readonly(db_.get(), "main") == 1; }
    // The primary result code of the last statement that failed here.
    int lastErrorCode() const { return sqlite3_errcode(db_.get()) & 0xff; }
    // One line per column of `table` (name, type, not-null, default, key position); empty
    // when there is no such table.
    std::vector<std::string> columns(std::string_view table);
    // What a quick integrity check finds wrong; nothing when the file is sound.
    std::optional<std::string> damage();
    // What copyRows managed: the rows written, and whether the read went to its end.
    struct CopiedRows {
        int written = 0;
        bool complete = false;
    };
    // Runs `select` here and `insert` in `target` once per row it answers, one row at a time, so
    // the rows read before a damaged page are kept when the read stops at it. A row that
    // `insert` refuses is skipped.
    CopiedRows copyRows(std::string_view select, SqliteConnection& target, std::string_view insert);
    // Replaces the whole content of `target` with this database's.
    bool copyInto(SqliteConnection& target);

private:
    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };

    explicit SqliteConnection(sqlite3* db) : db_(db) {}
    static std::optional<SqliteConnection> open(const std::string& name, int flags,
                                                std::string& error, bool& damaged);

    std::unique_ptr<sqlite3, Closer> db_;
};

} // namespace velmora::store
