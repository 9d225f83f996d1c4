// SPDX-License-Identifier: MIT
#pragma once

#include "store/table_definitions.h"

#include <string>
#include <vector>

namespace velmora::store {

// Column lists as the repair and the salvage of a table write them into their statements. A
// column is one line of SqliteConnection::columns (its name first).
class TableColumns {
public:
    // The columns a table of the file format has, read from its own statement in a scratch
    // database, so that no check can drift from what crearTabla* creates.
    static std::vector<std::string> expected(const TableDefinition& table);
    // The expected columns that `found` has too, by name, quoted and comma-separated for an
    // INSERT or a SELECT; empty when they share none.
    static std::string shared(const std::vector<std::string>& expected,
                              const std::vector<std::string>& found);
    // A name as an SQL identifier, whatever characters it holds.
    static std::string quoted(std::string_view name);
};

} // namespace velmora::store
