#include "store/table_repair.h"

#include "platform/log/console_log.h"

#include <algorithm>

namespace velmora::store {
namespace {

// The columns a table of the file format has, read from its own statement in a scratch
// database, so that the check cannot drift from what crearTabla* creates.
std::vector<std::string> expectedColumns(const TableDefinition& table) {
    std::string error;
    auto scratch = SqliteConnection::openInMemory(error);
    if (!scratch || !scratch->execute(table.create)) {
        return {};
    }
    return scratch->columns(table.name);
}

std::string nameOf(const std::string& column) {
    return column.substr(0, column.find('|'));
}

std::string quoted(const std::string& name) {
    std::string out = "\"";
    for (const char c : name) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    return out + "\"";
}

// The columns both have, by name, as a list for INSERT and SELECT.
std::string sharedColumns(const std::vector<std::string>& expected,
                          const std::vector<std::string>& found) {
    std::string list;
    for (const std::string& column : expected) {
        const std::string name = nameOf(column);
        if (std::any_of(found.begin(), found.end(),
                        [&name](const std::string& f) { return nameOf(f) == name; })) {
            list += (list.empty() ? "" : ", ") + quoted(name);
        }
    }
    return list;
}

} // namespace

bool TableRepair::repairAll() {
    for (const TableDefinition& table : kTables) {
        const std::vector<std::string> found = db_.columns(table.name);
        if (found.empty() || found == expectedColumns(table)) {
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
    const std::string shared = sharedColumns(expectedColumns(table), found);
    platform::logLine("Table " + name + " has other columns than the file format; rebuilding it" +
                      (shared.empty() ? " empty" : " with " + shared));
    // The kept rows wait in the temporary database, so nothing in the file is renamed.
    const std::vector<std::string> steps = {
        "BEGIN IMMEDIATE",
        "DROP TABLE IF EXISTS temp.rebuilt_rows",
        "CREATE TEMP TABLE rebuilt_rows AS SELECT " + (shared.empty() ? "NULL" : shared) +
            " FROM main." + quoted(name),
        "DROP TABLE main." + quoted(name),
        std::string(table.create),
        shared.empty() ? std::string("SELECT 1")
                       : "INSERT OR IGNORE INTO main." + quoted(name) + " (" + shared +
                             ") SELECT " + shared + " FROM temp.rebuilt_rows",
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
