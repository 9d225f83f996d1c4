#pragma once

#include "app/app.h"
#include "app/idioma/idioma.h"
#include "app/navbar/navbar.h"
#include "app/publicidad/publicidad.h"
#include "app/settings.h"
#include "app/tabs/tabs.h"
#include "feed/cargar_data.h"
#include "feed/feed_lists.h"
#include "platform/platform.h"
#include "screens/matches/detalle_equipo.h"
#include "screens/matches/detalles.h"
#include "screens/matches/list/match_list_state.h"
#include "screens/screen_context.h"
#include "screens/squads/detalle_plantilla.h"
#include "screens/standings/detalles_goleador.h"
#include "screens/standings/modulos_tabla.h"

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
    app::Navbar& navbar() { return navbar_; }
    app::Tabs& tabs() { return tabs_; }
    app::Publicidad& publicidad() { return publicidad_; }
    app::Idioma& idioma() { return idioma_; }
    matches::EstadoPartidos& estadoPartidos() { return estadoPartidos_; }
    feed::CargarData& cargarData() { return cargarData_; }
    matches::Detalles& detalles() { return detalles_; }
    standings::ModulosTabla& tablas() { return tablas_; }

private:
    app::App app_;
    feed::FeedLists feed_;
    screens::ScreenContext screens_;
    app::Publicidad publicidad_;
    app::Tabs tabs_;
    app::Navbar navbar_;
    app::Idioma idioma_;
    matches::EstadoPartidos estadoPartidos_;
    feed::CargarData cargarData_;
    matches::Detalles detalles_;
    standings::ModulosTabla tablas_;
    squads::DetallePlantilla detallePlantilla_{screens_};
    standings::DetallesGoleador detallesGoleador_{screens_};
    matches::DetalleEquipo detalleEquipo_{screens_};

    void wireShell();
    void wireFeed();
    void wireMatches();
    void wireStandings();
    void wireDetails();
    void wireSquads();
};

} // namespace velmora::wiring
