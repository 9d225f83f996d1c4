// SPDX-License-Identifier: MIT
#include "wiring/velmora.h"

#include "app/match_payload.h"
#include "app/scene_id.h"
#include "platform/log/console_log.h"
#include "screens/squads/equipos.h"
#include "screens/standings/goleadores.h"
#include "screens/standings/tabla.h"
#include "shell/error_scene.h"
#include "wiring/refreshed_match_list.h"

namespace velmora::wiring {
namespace {

// The constructor calls this while `own` may not be built yet, so it must only pass the reference
// on.
template <typename Interface, typename Module> Interface& chosen(Interface* standIn, Module& own) {
    return standIn ? *standIn : own;
}

} // namespace

Velmora::Velmora(platform::Platform& platform, app::AppSettings settings, StandIns standIns)
    : app_(platform, std::move(settings)), publicidad_(platform, app_.settings()), spin_(platform),
      tabs_(app_), languageScreen_(app_), navbar_(app_, languageScreen_),
      followedAlerts_(feed_, app_.following(), platform.notifications(), app_.traductor(),
                      app_.settings().alerts),
      cargarData_(app_, feed_, followedAlerts_, chosen<app::Spinner>(standIns.spin, spin_),
                  chosen<app::TopBar>(standIns.navbar, navbar_)),
      shell_{chosen<app::TopBar>(standIns.navbar, navbar_),
             chosen<app::TabBar>(standIns.tabs, tabs_),
             chosen<app::Advertising>(standIns.publicidad, publicidad_),
             chosen<app::DownloadChain>(standIns.chain, cargarData_),
             chosen<app::Spinner>(standIns.spin, spin_)},
      interfaceRebuild_(app_, shell_), liveRefresh_(app_, feed_, cargarData_, shell_.navbar),
      screens_{.platform = platform,
               .limites = app_.limites(),
               .traductor = app_.traductor(),
               .settings = app_.settings(),
               .store = app_.store(),
               .following = app_.following(),
               .shell = shell_,
               .feed = feed_,
               .openers = chosen<screens::DetailOpeners>(standIns.openers, *this),
               .updates = liveRefresh_},
      details_(screens_), standingsScreens_(screens_), squadDetail_(screens_),
      scorerDetail_(screens_), teamDetail_(screens_),
      main_(platform, app_.settings(), app_.store(), app_.following(), app_.traductor(), shell_) {
    navbar_.joinShell(shell_);
    liveRefresh_.addObserver(followedAlerts_);
    registerScenes();
    platform.notifications().setOpener(
        lifetime_.guard([this](const QJsonObject& payload) { openNotifiedMatch(payload); }));
}

void Velmora::openNotifiedMatch(const QJsonObject& payload) {
    const auto position = app::MatchPayload::find(payload, feed_.retornarPartidos().partido);
    if (!position) {
        const QString named = payload.value(app::MatchPayload::kEntry).toString();
        platform::logLine(named.isEmpty() ? std::string("Notification opened that names no match")
                                          : "Notification opened for a match not listed now: " +
                                                named.toStdString());
        return;
    }
    platform::SceneManager& scenes = app_.platform().scenes();
    const std::string list = app::sceneName(app::SceneId::Matches);
    if (scenes.currentName() != list) {
        // The detail closes onto the match list, so it opens over it.
        scenes.gotoScene(list);
    }
    app::openOverlay(scenes, shell_);
    screens_.openers.abrirPartido(std::to_string(*position + 1));
}

void Velmora::abrirPartido(const std::string& index) {
    // Opened this way the match has no close callback, unlike in `openMatchFromDetail`.
    details_.crearDetalles(index);
}

void Velmora::openMatchFromDetail(const std::string& index, std::function<void()> onClosed) {
    details_.crearDetalles(index, std::move(onClosed));
}

void Velmora::abrirGoleador(int posicion, const std::pmr::vector<feed::Goleador>& list,
                            std::function<void()> onClosed) {
    scorerDetail_.crearGoleador(posicion, list, std::move(onClosed));
}

void Velmora::abrirDetalleEquipo(const std::string& club,
                                 const std::vector<screens::PartidoEquipo>& matches,
                                 std::function<void()> onClosed) {
    teamDetail_.crearDetalles(club, matches, std::move(onClosed));
}

void Velmora::registerScenes() {
    platform::SceneManager& scenes = app_.platform().scenes();
    scenes.registerScene(app::sceneName(app::SceneId::Error), [this] {
        return std::make_unique<shell::ErrorScene>(app_.platform(), app_.traductor(),
                                                   shell_.tabs.getHeight(), cargarData_);
    });
    scenes.registerScene(app::sceneName(app::SceneId::Matches), [this] {
        return std::make_unique<RefreshedMatchList>(screens_, matchListState_);
    });
    scenes.registerScene(app::sceneName(app::SceneId::Standings), [this] {
        return std::make_unique<standings::Tabla>(screens_, standingsScreens_);
    });
    scenes.registerScene(app::sceneName(app::SceneId::Scorers),
                         [this] { return std::make_unique<standings::Goleadores>(screens_); });
    scenes.registerScene(app::sceneName(app::SceneId::Teams), [this] {
        return std::make_unique<squads::Equipos>(screens_, squadDetail_);
    });
}

} // namespace velmora::wiring
