// SPDX-License-Identifier: MIT
#pragma once

#include "store/sqlite_connection.h"
#include "store/table_definitions.h"

namespace velmora::store {

// Puts back the file format's columns in a table that has others (a column missing, renamed,
// retyped or added by something else), since CREATE TABLE IF NOT EXISTS never mends one. The
// rows are kept as far as the columns they still share allow; a row that lacks a value the
// table requires is dropped, and start-up writes its default again.
class TableRepair {
public:
    explicit TableRepair(SqliteConnection& db) : db_(db) {}

    // Checks every table of the file format that exists. False when a rebuild could not be
    // written; the table is then as it was, and failure() gives SQLite's result code.
    bool repairAll();
    int failure() const { return lastError_; }

private:
    bool repair(const TableDefinition& table, const std::vector<std::string>& found);

    SqliteConnection& db_;
    int lastError_ = SQLITE_OK;
};

} // namespace velmora::store
