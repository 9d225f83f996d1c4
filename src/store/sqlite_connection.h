#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <variant>

namespace velmora::store {

// A value bound to a statement parameter. Values never become part of the statement text.
using SqlValue = std::variant<int, std::string_view>;

class SqliteStatement;

// One open SQLite connection. Statements are prepared, bound, run and finalised per call:
// the store runs a handful of tiny statements per launch, so there is nothing worth caching.
// A statement that fails is logged and leaves the database as it was.
class SqliteConnection {
public:
    // Opens (creating when missing) the database file. Returns nothing, with `error` set, when
    // the file cannot serve as a writable database.
    static std::optional<SqliteConnection> openFile(const std::string& file, std::string& error);
    static std::optional<SqliteConnection> openInMemory(std::string& error);

    bool execute(std::string_view sql, std::initializer_list<SqlValue> values = {});
    std::optional<int> queryInt(std::string_view sql, std::string_view column,
                                std::initializer_list<SqlValue> values);
    std::optional<std::string> queryText(std::string_view sql, std::string_view column,
                                         std::initializer_list<SqlValue> values);
    // Calls `row` once per result row, positioned on it; false when the statement failed.
    bool forEachRow(std::string_view sql, std::initializer_list<SqlValue> values,
                    const std::function<void(const SqliteStatement&)>& row);

private:
    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };

    explicit SqliteConnection(sqlite3* db) : db_(db) {}
    static std::optional<SqliteConnection> open(const std::string& name, std::string& error);

    std::unique_ptr<sqlite3, Closer> db_;
};

} // namespace velmora::store
