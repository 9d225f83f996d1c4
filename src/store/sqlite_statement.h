// SPDX-License-Identifier: MIT
#pragma once

#include "store/sqlite_connection.h"

#include <memory>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <string_view>

namespace velmora::store {

// A prepared statement with its parameters bound, finalised when it goes out of scope.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql, std::initializer_list<SqlValue> values);

    bool ok() const { return ok_; }
    // Advances to the next row; false at the end or on failure (then ok() turns false).
    bool nextRow();
    // Runs the statement to its end.
    bool run();
    // Binds parameter i + 1 to column i of `row`'s current row, each value as it is stored, for
    // copying rows between databases whatever their types.
    bool bindRow(const SqliteStatement& row);
    // Makes the statement ready to run again, with its parameters bound anew.
    void reset();

    // Columns are found by name, so a query's column order is not part of the contract.
    std::optional<int> intColumn(std::string_view name) const;
    std::optional<std::string> textColumn(std::string_view name) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };

    std::optional<int> columnIndex(std::string_view name) const;
    void fail();

    sqlite3* db_;
    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
    bool ok_ = false;
};

} // namespace velmora::store
