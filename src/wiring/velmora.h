#pragma once

#include "app/app.h"
#include "app/settings.h"
#include "feed/feed_lists.h"
#include "platform/platform.h"
#include "screens/matches/detalle_equipo.h"
#include "screens/screen_context.h"
#include "screens/standings/detalles_goleador.h"

namespace velmora::wiring {

// The whole app put together on one platform: the app's context, the feed and every screen
// module, each wired to the others. The executable and the tests build one of these.
class Velmora {
public:
    Velmora(platform::Platform& platform, app::AppSettings settings);
    Velmora(const Velmora&) = delete;
    Velmora& operator=(const Velmora&) = delete;

    void start() { app_.start(); }

    app::App& app() { return app_; }
    feed::FeedLists& feed() { return feed_; }
    screens::ScreenContext& screens() { return screens_; }

private:
    app::App app_;
    feed::FeedLists feed_;
    screens::ScreenContext screens_;
    standings::DetallesGoleador detallesGoleador_{screens_};
    matches::DetalleEquipo detalleEquipo_{screens_};
};

} // namespace velmora::wiring
