// SPDX-License-Identifier: MIT
#include "store/table_columns.h"

#include "store/sqlite_connection.h"

#include <algorithm>

namespace velmora::store {
namespace {

std::string nameOf(const std::string& column) {
    return column.substr(0, column.find('|'));
}

} // namespace

std::vector<std::string> TableColumns::expected(const TableDefinition& table) {
    std::string error;
    auto scratch = SqliteConnection::openInMemory(error);
    if (!scratch || !scratch->execute(table.create)) {
        return {};
    }
    return scratch->columns(table.name);
}

std::string TableColumns::shared(const std::vector<std::string>& expected,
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

std::string TableColumns::quoted(std::string_view name) {
    std::string out = "\"";
    for (const char c : name) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    return out + "\"";
}

} // namespace velmora::store
