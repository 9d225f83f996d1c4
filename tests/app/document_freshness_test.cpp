// SPDX-License-Identifier: MIT
// The guard against a stale copy of a fixtures document: an older Last-Modified than the one
// last accepted from the same address is refused and logged, also after a restart.

#include "app/document_freshness.h"
#include "platform/log/console_log.h"
#include "store/file_sqlite.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace velmora::app {
namespace {

constexpr const char* kAddress = "http://127.0.0.1:8417/Apps/Brenlo/fixtures_brenlo.json";
constexpr const char* kOther = "http://127.0.0.1:8417/Apps/Sardeno/fixtures_sardeno.json";

platform::Validators at(const char* lastModified) {
    return {.etag = "\"x\"", .lastModified = lastModified};
}

struct Launch {
    explicit Launch(const std::filesystem::path& documents) { store.crearBD(documents); }
    store::FileSqlite store;
    DocumentFreshness freshness{store};
};

TEST(DocumentFreshness, AnOlderCopyIsRefusedAndLoggedBesideItsAddressOnly) {
    testing::TempDir dir;
    Launch app(dir.path());
    platform::LogCapture log;
    app.freshness.accepted(kAddress, at("Tue, 11 Dec 2018 20:31:00 GMT"));

    struct Case {
        const char* name;
        const char* address;
        const char* lastModified;
        bool older;
    };
    const Case cases[] = {
        {"a second older", kAddress, "Tue, 11 Dec 2018 20:30:59 GMT", true},
        {"a minute older, written with an offset", kAddress, "Tue, 11 Dec 2018 21:30:00 +0100",
         true},
        {"the same instant", kAddress, "Tue, 11 Dec 2018 20:31:00 GMT", false},
        {"newer", kAddress, "Tue, 11 Dec 2018 20:32:00 GMT", false},
        {"without a date", kAddress, "", false},
        {"an unreadable date", kAddress, "yesterday", false},
        {"older, but from another address", kOther, "Mon, 10 Dec 2018 10:00:00 GMT", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app.freshness.isOlder(c.address, at(c.lastModified)), c.older) << c.name;
    }
    EXPECT_TRUE(log.contains("Older copy ignored: " + std::string(kAddress) +
                             " (Last-Modified Tue, 11 Dec 2018 20:30:59 GMT, last accepted Tue, "
                             "11 Dec 2018 20:31:00 GMT)"));
}

TEST(DocumentFreshness, WhatWasAcceptedHoldsAfterARestartAndMovesOnlyForward) {
    testing::TempDir dir;
    {
        Launch first(dir.path());
        first.freshness.accepted(kAddress, at("Tue, 11 Dec 2018 20:31:00 GMT"));
        first.freshness.accepted(kAddress, at("not a date"));
    }
    Launch second(dir.path());
    EXPECT_TRUE(second.freshness.isOlder(kAddress, at("Tue, 11 Dec 2018 20:00:00 GMT")));
    second.freshness.accepted(kAddress, at("Tue, 11 Dec 2018 20:40:00 GMT"));
    EXPECT_TRUE(second.freshness.isOlder(kAddress, at("Tue, 11 Dec 2018 20:35:00 GMT")));
}

} // namespace
} // namespace velmora::app
