// SPDX-License-Identifier: MIT
// The list the finished download opens starts no second download when the load state it was
// given cannot be read back: one trigger, one chain.

#include "app/chain_rig.h"
#include "store/store_test_support.h"
#include "tools/feed/generated_feed.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace velmora::feedtest {
namespace {

TEST(ChainGuard, ALoadStateThatDoesNotStickEndsTheDownloadOnce) {
    store::testing::TempDir scratch;
    const auto documents = scratch.path() / "Documents";
    {
        store::FileSqlite store;
        store::testing::launch(store, documents, "es");
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((documents / "db.sqlite").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER keep_loading BEFORE UPDATE ON PARAMETROS WHEN "
                           "NEW.ESTADO = 1 BEGIN SELECT RAISE(ABORT, 'refused'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    ChainRig rig(generatedFeed().root, {}, {.lang = "es", .documents = documents});
    rig.launch();
    rig.harness->advance(10000);

    const auto& lines = rig.log.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "-- descargo datos finales FINALES --"), 1);
    EXPECT_TRUE(rig.log.contains(
        "The download just finished and the load state still reads 0; not starting another"));
    EXPECT_FALSE(rig.harness->velmora().spin().showing());
}

} // namespace
} // namespace velmora::feedtest
