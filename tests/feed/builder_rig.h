// SPDX-License-Identifier: MIT
#pragma once

// The feed's building blocks on their own: lists, translator, reminders and a store with the
// reminders switch, on a virtual clock at a fixed now, without the app around them.

#include "app/feed_documents.h"
#include "app/followed_teams.h"
#include "feed/feed_builder.h"
#include "feed/feed_lists.h"
#include "i18n/traductor.h"
#include "platform/device/device.h"
#include "platform/notify/local_notifications.h"
#include "platform/runtime/runtime.h"
#include "store/file_sqlite.h"
#include "support/fixture_document.h"
#include "support/temp_dir.h"

#include <string>

namespace velmora::feedtest {

using testing::FixtureDocument;

class BuilderRig {
public:
    // `onlyFollowed`: reminders only for followed teams' matches (off as shipped).
    explicit BuilderRig(const std::string& now = "2018-12-11T20:31:00Z", bool onlyFollowed = false);

    testing::TempDir temp;
    platform::Runtime runtime;
    platform::Device device;
    platform::LocalNotifications notifications;
    store::FileSqlite store;
    i18n::Traductor traductor;
    app::FollowedTeams following;
    app::Reminders reminders;
    feed::FeedLists lists;
    app::FeedDocuments builder;
};

// Sets TZ for one scope and restores the one before.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone);
    ~ZoneScope();
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    std::optional<std::string> previous_;
};

} // namespace velmora::feedtest
