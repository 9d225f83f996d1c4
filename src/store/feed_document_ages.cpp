// SPDX-License-Identifier: MIT
#include "store/feed_document_ages.h"

#include "store/sqlite_statement.h"
#include "store/table_definitions.h"

namespace velmora::store {

void FeedDocumentAges::create() {
    store_.execute(kFeedDocuments.create);
}

std::map<std::string, std::string, std::less<>> FeedDocumentAges::all() {
    std::map<std::string, std::string, std::less<>> ages;
    if (SqliteConnection* db = store_.connection()) {
        db->forEachRow("SELECT ADDRESS, LAST_MODIFIED FROM FEED_DOCUMENTS", {},
                       [&ages](const SqliteStatement& row) {
                           auto address = row.textColumn("ADDRESS");
                           auto lastModified = row.textColumn("LAST_MODIFIED");
                           if (address && lastModified) {
                               ages.emplace(std::move(*address), std::move(*lastModified));
                           }
                       });
    }
    return ages;
}

void FeedDocumentAges::remember(std::string_view address, std::string_view lastModified) {
    store_.execute("INSERT OR REPLACE INTO FEED_DOCUMENTS (ADDRESS, LAST_MODIFIED) VALUES (?, ?)",
                   {address, lastModified});
}

} // namespace velmora::store
