#pragma once

#include "app/shell.h"

#include <string>

// The shell's operations as the scenes call them. A shell module may not exist yet (the app is
// put together piece by piece, and tests build only what they need): a missing one is skipped.
namespace velmora::screens {

// Where scene content starts when there is no tab bar to ask: its bottom edge.
inline constexpr double kTabBarBottom = 209;

inline double tabBarBottom(const app::Shell& shell) {
    return shell.tabs ? shell.tabs->getHeight() : kTabBarBottom;
}

inline void markTab(const app::Shell& shell, const std::string& sceneName) {
    if (shell.tabs) {
        shell.tabs->removerListenerTab(sceneName);
    }
}

inline void crearBanner(const app::Shell& shell) {
    if (shell.publicidad) {
        shell.publicidad->crearBanner();
    }
}

inline void cancelarAds(const app::Shell& shell) {
    if (shell.publicidad) {
        shell.publicidad->cancelarAds();
    }
}

inline void cargarAds(const app::Shell& shell) {
    if (shell.publicidad) {
        shell.publicidad->cargarAds();
    }
}

// Opening a detail screen over the current scene: nothing underneath listens and the banner
// goes away while the detail builds.
inline void openOverlay(platform::SceneManager& scenes, const app::Shell& shell) {
    app::takeTouches(scenes, shell);
    cancelarAds(shell);
}

// A detail screen has gone: the scene under it, its tab and the top bar listen again and the
// banner comes back.
inline void closeOverlay(platform::SceneManager& scenes, const app::Shell& shell,
                         const std::string& sceneName) {
    app::giveTouchesBack(scenes, shell, sceneName);
    crearBanner(shell);
}

} // namespace velmora::screens
