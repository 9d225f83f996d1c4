// SPDX-License-Identifier: MIT
#pragma once

#include "app/app.h"
#include "app/app_settings.h"
#include "app/cargar_data.h"
#include "app/live_refresh.h"
#include "app/main_module.h"
#include "app/shell.h"
#include "feed/feed_lists.h"
#include "platform/platform.h"
#include "platform/runtime/lifetime_guard.h"
#include "screens/detail_openers.h"
#include "screens/matches/detalle_equipo.h"
#include "screens/matches/detalles.h"
#include "screens/matches/list/match_list_state.h"
#include "screens/screen_context.h"
#include "screens/squads/detalle_plantilla.h"
#include "screens/standings/detalles_goleador.h"
#include "screens/standings/standings_screens.h"
#include "shell/idioma.h"
#include "shell/interface_rebuild.h"
#include "shell/navbar.h"
#include "shell/publicidad.h"
#include "shell/spin.h"
#include "shell/tabs.h"

namespace velmora::wiring {

// Modules a test puts in place of the app's own, to see what the rest of the app asks of them;
// a null one leaves the app's own in place.
struct StandIns {
    app::TopBar* navbar = nullptr;
    app::TabBar* tabs = nullptr;
    app::Advertising* publicidad = nullptr;
    app::DownloadChain* chain = nullptr;
    app::Spinner* spin = nullptr;
    screens::DetailOpeners* openers = nullptr;
};

// The whole app put together on one platform, each module built once and handed what it uses
// when it is built. The executable and the tests build one of these.
class Velmora : public screens::DetailOpeners {
public:
    Velmora(platform::Platform& platform, app::AppSettings settings, StandIns standIns = {});
    Velmora(const Velmora&) = delete;
    Velmora& operator=(const Velmora&) = delete;

    // Loads the entry module; the rest follows on the platform's clock.
    void start() { main_.load(); }

    void abrirPartido(const std::string& index) override;
    void openMatchFromDetail(const std::string& index, std::function<void()> onClosed) override;
    void abrirGoleador(int posicion, const std::pmr::vector<feed::Goleador>& list,
                       std::function<void()> onClosed) override;
    void abrirDetalleEquipo(const std::string& club,
                            const std::vector<screens::PartidoEquipo>& matches,
                            std::function<void()> onClosed) override;

    app::App& app() { return app_; }
    const app::Shell& shell() const { return shell_; }
    app::MainModule& main() { return main_; }
    feed::FeedLists& feed() { return feed_; }
    screens::ScreenContext& screens() { return screens_; }
    shell::Navbar& navbar() { return navbar_; }
    shell::Tabs& tabs() { return tabs_; }
    shell::Publicidad& publicidad() { return publicidad_; }
    shell::Spin& spin() { return spin_; }
    shell::Idioma& languageScreen() { return languageScreen_; }
    matches::MatchListState& matchListState() { return matchListState_; }
    app::CargarData& cargarData() { return cargarData_; }
    app::FollowedAlerts& followedAlerts() { return followedAlerts_; }
    app::LiveRefresh& liveRefresh() { return liveRefresh_; }
    matches::Detalles& matchDetail() { return details_; }
    squads::DetallePlantilla& squadDetail() { return squadDetail_; }
    matches::DetalleEquipo& teamDetail() { return teamDetail_; }
    standings::StandingsScreens& standingsScreens() { return standingsScreens_; }

private:
    void registerScenes();
    // A notification the user opened: the detail of the match it names, over the match list.
    void openNotifiedMatch(const QJsonObject& payload);

    // In the order they are built: each is handed only what is above it. The top bar and the
    // chain drive each other, so the bar is told the finished shell in the constructor's body;
    // the detail screens open each other through this object's own openers, called only once
    // the app runs.
    app::App app_;
    feed::FeedLists feed_;
    shell::Publicidad publicidad_;
    shell::Spin spin_;
    shell::Tabs tabs_;
    shell::Idioma languageScreen_;
    shell::Navbar navbar_;
    app::FollowedAlerts followedAlerts_;
    app::CargarData cargarData_;
    app::Shell shell_;
    shell::InterfaceRebuild interfaceRebuild_;
    app::LiveRefresh liveRefresh_;
    matches::MatchListState matchListState_;
    screens::ScreenContext screens_;
    matches::Detalles details_;
    standings::StandingsScreens standingsScreens_;
    squads::DetallePlantilla squadDetail_;
    standings::DetallesGoleador scorerDetail_;
    matches::DetalleEquipo teamDetail_;
    app::MainModule main_;
    platform::LifetimeGuard lifetime_;
};

} // namespace velmora::wiring
