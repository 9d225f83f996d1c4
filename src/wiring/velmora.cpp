#include "wiring/velmora.h"

#include "shell/error_scene.h"
#include "screens/matches/list/match_list.h"
#include "screens/squads/equipos_scene.h"
#include "screens/standings/competiciones.h"
#include "screens/standings/goleadores_scene.h"
#include "screens/standings/tabla_scene.h"

namespace velmora::wiring {

Velmora::Velmora(platform::Platform& platform, app::AppSettings settings)
    : app_(platform, std::move(settings)), screens_{app_, feed_, {}, {}, {}},
      publicidad_(platform, app_.settings()), spin_(platform), tabs_(app_), navbar_(app_),
      idioma_(app_, navbar_, tabs_), cargarData_(app_, feed_), detalles_(screens_),
      tablas_(screens_) {
    wireShell();
    wireFeed();
    wireMatches();
    wireStandings();
    wireSquads();
}

void Velmora::wireFeed() {
    app_.shell().chain = &cargarData_;
    app_.modules().obtenerDatos = [this] { cargarData_.obtenerDatos(); };
}

void Velmora::wireDetails() {
    screens_.crearGoleador = [this](int posicion, const std::vector<feed::Goleador>& lista,
                                    std::function<void()> alCerrar) {
        detallesGoleador_.crearGoleador(posicion, lista, std::move(alCerrar));
    };
    screens_.crearDetallesEquipo = [this](const std::string& club,
                                          const std::vector<screens::PartidoEquipo>& partidos,
                                          std::function<void()> alCerrar) {
        detalleEquipo_.crearDetalles(club, partidos, std::move(alCerrar));
    };
}

void Velmora::wireShell() {
    app::Shell& shell = app_.shell();
    shell.navbar = &navbar_;
    shell.tabs = &tabs_;
    shell.publicidad = &publicidad_;
    shell.spin = &spin_;
    app::ShellModules& modules = app_.modules();
    modules.iniciarAds = [this] { publicidad_.iniciarAds(); };
    modules.crearNavbar = [this] { navbar_.crear("Partidos"); };
    modules.navbarRemoveListeners = [this] { navbar_.removeListeners(); };
    modules.crearTabs = [this] { tabs_.crearTabs(); };
    navbar_.setLanguageScreen([this] { idioma_.crearIdioma(); });
    app_.platform().scenes().registerScene(shell::ErrorScene::kName, [this] {
        return std::make_unique<shell::ErrorScene>(app_.platform().display(), app_.traductor(),
                                                 tabs_.getHeight());
    });
}

void Velmora::wireMatches() {
    screens_.crearDetallesPartido = [this](const std::string& index) {
        detalles_.crearDetalles(index);
    };
    app_.platform().scenes().registerScene(matches::Partidos::kSceneName, [this] {
        return std::make_unique<matches::Partidos>(screens_, estadoPartidos_);
    });
}

void Velmora::wireStandings() {
    app_.platform().scenes().registerScene(std::string(standings::kEscenaTabla), [this] {
        return std::make_unique<standings::Tabla>(screens_, tablas_);
    });
    app_.platform().scenes().registerScene(std::string(standings::Goleadores::kSceneName), [this] {
        return std::make_unique<standings::Goleadores>(screens_);
    });
    wireDetails();
}

void Velmora::wireSquads() {
    app_.platform().scenes().registerScene(std::string(squads::Equipos::kSceneName), [this] {
        return std::make_unique<squads::Equipos>(screens_, detallePlantilla_);
    });
}

} // namespace velmora::wiring
