#include "shell/interface_rebuild.h"

#include "app/app.h"

namespace velmora::shell {

namespace {

constexpr const char* kSceneMatches = "Partidos";

} // namespace

InterfaceRebuild::InterfaceRebuild(app::App& app, const app::Shell& shell)
    : app_(app), shell_(shell) {
    app.traductor().addChangeListener([this] { rebuild(); });
}

void InterfaceRebuild::rebuild() {
    platform::SceneManager& scenes = app_.platform().scenes();
    scenes.removeScene(scenes.currentName());
    scenes.removeHidden();
    scenes.removeScene(kSceneMatches);

    const app::Shell& shell = shell_;
    shell.navbar.destruirNavbar();
    shell.tabs.destroyTabs();
    shell.navbar.crear(kSceneMatches);
    shell.navbar.removeListeners();
    app_.store().updateTablaParametros(0, 1);
    shell.chain.resetArrays();
    shell.tabs.crearTabs();
    scenes.gotoScene(kSceneMatches);
}

} // namespace velmora::shell
