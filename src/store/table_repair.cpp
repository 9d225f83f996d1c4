// SPDX-License-Identifier: MIT
#include "store/table_repair.h"

#include "platform/log/console_log.h"
#include "store/table_columns.h"

namespace velmora::store {
namespace {

// What holds the table's name in the file: "table", or "view" when something put one there.
std::string kindOf(SqliteConnection& db, std::string_view name) {
    return db
        .queryText("SELECT type FROM main.sqlite_schema WHERE name = ? COLLATE NOCASE AND type IN "
                   "('table', 'view')",
                   "type", {name})
        .value_or("table");
}

} // namespace

bool TableRepair::repairAll() {
    for (const TableDefinition& table : kTables) {
        const std::vector<std::string> found = db_.columns(table.name);
        if (found.empty() || found == TableColumns::expected(table)) {
            continue;
        }
        if (!repair(table, found)) {
            return false;
        }
    }
    return true;
}

bool TableRepair::repair(const TableDefinition& table, const std::vector<std::string>& found) {
    const std::string name(table.name);
    std::string shared = TableColumns::shared(TableColumns::expected(table), found);
    // A view answers SELECT but takes no writes: it goes as a table with wrong columns would,
    // and when what it selects from is gone, it goes empty.
    const std::string kind = kindOf(db_, name);
    if (kind == "view" && !shared.empty() &&
        !db_.execute("SELECT " + shared + " FROM main." + TableColumns::quoted(name) +
                     " LIMIT 0")) {
        shared.clear();
    }
    platform::logLine("Table " + name + " has other columns than the file format" +
                      (kind == "view" ? " (it is a view)" : "") + "; rebuilding it" +
                      (shared.empty() ? " empty" : " with " + shared));
    // The kept rows wait in the temporary database, so nothing in the file is renamed.
    const std::vector<std::string> steps = {
        "BEGIN IMMEDIATE",
        "DROP TABLE IF EXISTS temp.rebuilt_rows",
        "CREATE TEMP TABLE rebuilt_rows AS SELECT " + (shared.empty() ? "NULL" : shared) +
            " FROM main." + TableColumns::quoted(name),
        (kind == "view" ? "DROP VIEW main." : "DROP TABLE main.") + TableColumns::quoted(name),
        std::string(table.create),
        shared.empty() ? std::string("SELECT 1")
                       : "INSERT OR IGNORE INTO main." + TableColumns::quoted(name) + " (" +
                             shared + ") SELECT " + shared + " FROM temp.rebuilt_rows",
        "DROP TABLE temp.rebuilt_rows",
        "COMMIT",
    };
    for (const std::string& step : steps) {
        if (!db_.execute(step)) {
            const int why = db_.lastErrorCode();
            db_.execute("ROLLBACK");
            // The rollback's own result must not hide why the rebuild failed.
            platform::logLine("Table " + name + " could not be rebuilt (" + sqlite3_errstr(why) +
                              ")");
            lastError_ = why;
            return false;
        }
    }
    return true;
}

} // namespace velmora::store
