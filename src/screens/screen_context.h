// SPDX-License-Identifier: MIT
#pragma once

#include "app/app_settings.h"
#include "app/fixture_updates.h"
#include "app/followed_teams.h"
#include "app/limites.h"
#include "app/shell.h"
#include "feed/feed_lists.h"
#include "i18n/traductor.h"
#include "platform/platform.h"
#include "screens/detail_openers.h"
#include "store/file_sqlite.h"

namespace velmora::screens {

// What every screen module is built with, and all it may reach: the platform it draws on and
// takes touches from, the visible area, the translator, the build's settings, the store (for
// the match list's download state), the followed teams, the shell's bars and advertising, the
// feed's lists, the detail screens one screen family offers another and the quiet refresh that
// screens showing fixtures sign up with.
struct ScreenContext {
    platform::Platform& platform;
    const app::Limites& limites;
    i18n::Traductor& traductor;
    const app::AppSettings& settings;
    store::FileSqlite& store;
    app::FollowedTeams& following;
    const app::Shell& shell;
    feed::FeedLists& feed;
    DetailOpeners& openers;
    app::FixtureUpdates& updates;
};

} // namespace velmora::screens
