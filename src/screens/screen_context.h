#pragma once

#include "app/app.h"
#include "feed/feed_lists.h"
#include "screens/detail_openers.h"

namespace velmora::screens {

// What every screen module is built with: the app's context (platform, store, translator,
// settings, shell), the feed's lists and the detail screens one screen family offers another.
struct ScreenContext {
    app::App& app;
    feed::FeedLists& feed;
    DetailOpeners& openers;
};

} // namespace velmora::screens
