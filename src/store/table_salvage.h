// SPDX-License-Identifier: MIT
#pragma once

#include "store/sqlite_connection.h"

#include <string_view>
#include <vector>

namespace velmora::store {

// What could be copied of one table of a damaged file.
struct SalvagedTable {
    std::string_view name;
    int rows = 0;
    // False when some of the table could not be read: its readable rows are all there is.
    bool whole = true;
};

// Copies what a damaged file still holds of the file format's tables into a fresh database.
// A damaged page stops a read where it lies, so each table is read several ways (in its own
// order, backwards, and through each of its indexes, which hold copies of their columns) and
// every row any of them reaches is kept once.
class TableSalvage {
public:
    TableSalvage(SqliteConnection& damaged, SqliteConnection& fresh)
        : damaged_(damaged), fresh_(fresh) {}

    // One entry per table the damaged file has, in the file format's order; tables it lacks,
    // and views in their place, are left for start-up to create.
    std::vector<SalvagedTable> copyAll();

private:
    SqliteConnection& damaged_;
    SqliteConnection& fresh_;
};

} // namespace velmora::store
