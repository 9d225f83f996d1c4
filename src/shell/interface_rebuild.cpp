// SPDX-License-Identifier: MIT
#include "shell/interface_rebuild.h"

#include "app/app.h"
#include "app/scene_id.h"

namespace velmora::shell {

InterfaceRebuild::InterfaceRebuild(app::App& app, const app::Shell& shell)
    : app_(app), shell_(shell) {
    app.traductor().addChangeListener([this] { rebuild(); });
}

void InterfaceRebuild::rebuild() {
    platform::SceneManager& scenes = app_.platform().scenes();
    scenes.removeScene(scenes.currentName());
    scenes.removeHidden();
    scenes.removeScene(app::sceneName(app::SceneId::Matches));

    const app::Shell& shell = shell_;
    shell.navbar.destruirNavbar();
    shell.tabs.destroyTabs();
    shell.navbar.crear(app::sceneName(app::SceneId::Matches));
    shell.navbar.removeListeners();
    app_.store().updateTablaParametros(0, 1);
    shell.chain.resetArrays();
    shell.tabs.crearTabs();
    scenes.gotoScene(app::sceneName(app::SceneId::Matches));
}

} // namespace velmora::shell
