#pragma once

#include "app/app.h"
#include "app/fixture_updates.h"
#include "feed/feed_lists.h"
#include "screens/detail_openers.h"

namespace velmora::screens {

// What every screen module is built with: the app's context (platform, store, translator,
// settings, shell), the feed's lists, the detail screens one screen family offers another and
// the quiet refresh that screens showing fixtures sign up with.
struct ScreenContext {
    app::App& app;
    feed::FeedLists& feed;
    DetailOpeners& openers;
    app::FixtureUpdates& updates;
};

} // namespace velmora::screens
