// SPDX-License-Identifier: MIT
#include "app/shell.h"

namespace velmora::app {

// Scenes are held as platform::Scene, so the cast looks across to the Listening side; it yields
// null for a scene without one, which callers must check.
Listening* sceneModule(platform::SceneManager& scenes, const std::string& sceneName) {
    return dynamic_cast<Listening*>(scenes.scene(sceneName));
}

void takeTouches(platform::SceneManager& scenes, const Shell& shell) {
    if (Listening* current = sceneModule(scenes, scenes.currentName())) {
        current->removeListeners();
    }
    shell.tabs.removeListeners();
    shell.navbar.removeListeners();
}

void giveTouchesBack(platform::SceneManager& scenes, const Shell& shell,
                     const std::string& sceneName) {
    if (Listening* below = sceneModule(scenes, sceneName)) {
        below->addListeners();
    }
    shell.tabs.removerListenerTab(sceneName);
    shell.navbar.addListeners();
}

void openOverlay(platform::SceneManager& scenes, const Shell& shell) {
    takeTouches(scenes, shell);
    shell.publicidad.cancelarAds();
}

void closeOverlay(platform::SceneManager& scenes, const Shell& shell,
                  const std::string& sceneName) {
    giveTouchesBack(scenes, shell, sceneName);
    shell.publicidad.crearBanner();
}

} // namespace velmora::app
