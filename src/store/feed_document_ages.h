// SPDX-License-Identifier: MIT
#pragma once

#include "store/file_sqlite.h"

#include <map>
#include <string>
#include <string_view>

namespace velmora::store {

// The FEED_DOCUMENTS table: the Last-Modified text of the fixtures document last accepted from
// each address. Each write is one statement, so a kill leaves the old or the new row.
class FeedDocumentAges {
public:
    explicit FeedDocumentAges(FileSqlite& store) : store_(store) {}

    // Creates the table when missing; nothing else in the file changes.
    void create();

    std::map<std::string, std::string, std::less<>> all();
    void remember(std::string_view address, std::string_view lastModified);

private:
    FileSqlite& store_;
};

} // namespace velmora::store
