#pragma once

#include "app/app.h"
#include "shell/idioma.h"
#include "shell/navbar.h"
#include "shell/publicidad.h"
#include "shell/spin.h"
#include "app/settings.h"
#include "shell/tabs.h"
#include "app/cargar_data.h"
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
    shell::Navbar& navbar() { return navbar_; }
    shell::Tabs& tabs() { return tabs_; }
    shell::Publicidad& publicidad() { return publicidad_; }
    shell::Spin& spin() { return spin_; }
    shell::Idioma& idioma() { return idioma_; }
    matches::EstadoPartidos& estadoPartidos() { return estadoPartidos_; }
    app::CargarData& cargarData() { return cargarData_; }
    matches::Detalles& detalles() { return detalles_; }
    standings::ModulosTabla& tablas() { return tablas_; }

private:
    app::App app_;
    feed::FeedLists feed_;
    screens::ScreenContext screens_;
    shell::Publicidad publicidad_;
    shell::Spin spin_;
    shell::Tabs tabs_;
    shell::Navbar navbar_;
    shell::Idioma idioma_;
    matches::EstadoPartidos estadoPartidos_;
    app::CargarData cargarData_;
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
