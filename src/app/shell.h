// SPDX-License-Identifier: MIT
#pragma once

#include "app/offline_sign.h"
#include "platform/scene/scene_manager.h"

#include <functional>
#include <memory>
#include <string>

// The shell's operations that the app and the screens call, and the touch protocol every screen
// follows. The shell's own modules implement these; this is the one place they are declared.
namespace velmora::app {

// Every scene module and the top bar can be turned off while an overlay covers it and on again
// when the overlay closes. Scene classes implement this next to platform::Scene.
class Listening {
public:
    virtual ~Listening() = default;
    virtual void removeListeners() = 0;
    virtual void addListeners() = 0;
};

// The top bar (`navbar`), which carries the offline line under its title.
class TopBar : public Listening, public OfflineSign {
public:
    // Builds the bar in the current language; the scene name is not used.
    virtual std::shared_ptr<platform::Group> crear(const std::string& sceneName) = 0;
    virtual void destruirNavbar() = 0;
    // Turns the refresh button on alone (after a download given up with "OK").
    virtual void addListenerUpdate() = 0;
    // The bar image's height, `style::kTopBarHeight`.
    virtual double height() const = 0;
};

// The tab bar (`tabs`).
class TabBar {
public:
    virtual ~TabBar() = default;
    // Builds the bar with every tab off.
    virtual void crearTabs() = 0;
    virtual void destroyTabs() = 0;
    // Marks the tab of `sceneName` current and off, turns every other shown tab on.
    virtual void removerListenerTab(const std::string& sceneName) = 0;
    virtual void removeListeners() = 0;
    // The bar's bottom edge, 209: scenes place their content below it.
    virtual double getHeight() const = 0;
};

// The advertising module (`publicidad`).
class Advertising {
public:
    virtual ~Advertising() = default;
    virtual void iniciarAds() = 0;
    virtual void crearBanner() = 0;
    virtual void cancelarAds() = 0;
    virtual void cargarAds() = 0;
    // Leaving a match detail: shows a loaded interstitial and calls `destroyInterface` once it
    // has been displayed, or hides the banner and calls it at once when none is loaded.
    virtual void crearAdsDetalles(std::function<void()> destroyInterface) = 0;
};

// The busy overlay (`spin`) the download chain shows while it runs.
class Spinner {
public:
    virtual ~Spinner() = default;
    virtual void crearSpin() = 0;
    virtual void exitSpin() = 0;
};

// The download chain (`cargarData`).
class DownloadChain {
public:
    virtual ~DownloadChain() = default;
    virtual void obtenerDatos() = 0;
    virtual void resetArrays() = 0;
};

// The shell's modules as the app and the screens reach them. The root builds it once all five
// are built.
struct Shell {
    TopBar& navbar;
    TabBar& tabs;
    Advertising& publicidad;
    DownloadChain& chain;
    Spinner& spin;
};

// The module of a live scene, for the touch protocol; null when the scene is not live or does
// not take part in it.
Listening* sceneModule(platform::SceneManager& scenes, const std::string& sceneName);

// Opening an overlay: turns off the current scene, the tab bar and the top bar.
void takeTouches(platform::SceneManager& scenes, const Shell& shell);

// Closing an overlay: turns `sceneName` on, marks its tab current and turns the top bar on.
void giveTouchesBack(platform::SceneManager& scenes, const Shell& shell,
                     const std::string& sceneName);

// Opening a detail screen over the current scene: nothing underneath listens and the banner
// goes away while the detail builds.
void openOverlay(platform::SceneManager& scenes, const Shell& shell);

// A detail screen has gone: the scene under it, its tab and the top bar listen again and the
// banner comes back.
void closeOverlay(platform::SceneManager& scenes, const Shell& shell, const std::string& sceneName);

} // namespace velmora::app
