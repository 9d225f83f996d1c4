#include "app/shell.h"

namespace velmora::app {

Listening* sceneModule(platform::SceneManager& scenes, const std::string& sceneName) {
    return dynamic_cast<Listening*>(scenes.scene(sceneName));
}

void takeTouches(platform::SceneManager& scenes, const Shell& shell) {
    if (Listening* current = sceneModule(scenes, scenes.currentName())) {
        current->removeListeners();
    }
    if (shell.tabs) {
        shell.tabs->removeListeners();
    }
    if (shell.navbar) {
        shell.navbar->removeListeners();
    }
}

void giveTouchesBack(platform::SceneManager& scenes, const Shell& shell,
                     const std::string& sceneName) {
    if (Listening* below = sceneModule(scenes, sceneName)) {
        below->addListeners();
    }
    if (shell.tabs) {
        shell.tabs->removerListenerTab(sceneName);
    }
    if (shell.navbar) {
        shell.navbar->addListeners();
    }
}

} // namespace velmora::app
