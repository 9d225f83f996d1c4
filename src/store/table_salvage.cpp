// SPDX-License-Identifier: MIT
#include "store/table_salvage.h"

#include "platform/log/console_log.h"
#include "store/sqlite_statement.h"
#include "store/table_columns.h"

#include <string>

namespace velmora::store {
namespace {

bool isTable(SqliteConnection& db, std::string_view name) {
    return db.queryInt("SELECT count(*) AS found FROM main.sqlite_schema WHERE type = 'table' "
                       "AND name = ? COLLATE NOCASE",
                       "found", {name})
               .value_or(0) > 0;
}

std::vector<std::string> indexesOf(SqliteConnection& db, std::string_view table) {
    std::vector<std::string> names;
    db.forEachRow("SELECT name FROM main.sqlite_schema WHERE type = 'index' AND tbl_name = ? "
                  "COLLATE NOCASE",
                  {table}, [&names](const SqliteStatement& row) {
                      if (auto name = row.textColumn("name")) {
                          names.push_back(std::move(*name));
                      }
                  });
    return names;
}

// "?, ?, ?" for a column list: the names are the file format's, none of which holds a comma.
std::string parameterMarks(const std::string& columns) {
    std::string marks = "?";
    for (const char c : columns) {
        if (c == ',') {
            marks += ", ?";
        }
    }
    return marks;
}

} // namespace

std::vector<SalvagedTable> TableSalvage::copyAll() {
    std::vector<SalvagedTable> salvaged;
    for (const TableDefinition& table : kTables) {
        if (!isTable(damaged_, table.name)) {
            continue;
        }
        SalvagedTable result{table.name};
        const std::string shared =
            TableColumns::shared(TableColumns::expected(table), damaged_.columns(table.name));
        if (shared.empty() || !fresh_.execute(table.create)) {
            result.whole = shared.empty();
            salvaged.push_back(result);
            continue;
        }
        const std::string from = " FROM main." + TableColumns::quoted(table.name);
        std::vector<std::string> reads = {
            "SELECT " + shared + from,
            "SELECT " + shared + from + " NOT INDEXED ORDER BY rowid DESC",
        };
        for (const std::string& index : indexesOf(damaged_, table.name)) {
            reads.push_back("SELECT " + shared + from + " INDEXED BY " +
                            TableColumns::quoted(index));
        }
        const std::string insert = "INSERT OR IGNORE INTO main." +
                                   TableColumns::quoted(table.name) + " (" + shared + ") VALUES (" +
                                   parameterMarks(shared) + ")";
        for (std::size_t i = 0; i < reads.size(); ++i) {
            const auto copied = damaged_.copyRows(reads[i], fresh_, insert);
            result.rows += copied.written;
            if (i == 0) {
                result.whole = copied.complete;
            }
            if (result.whole) {
                break;
            }
        }
        platform::logLine("Kept " + std::to_string(result.rows) + " rows of " +
                          std::string(table.name) + " from the damaged file" +
                          (result.whole ? "" : " (the rest could not be read)"));
        salvaged.push_back(result);
    }
    return salvaged;
}

} // namespace velmora::store
