// SPDX-License-Identifier: MIT
#pragma once

#include "app/shell.h"
#include "platform/log/console_log.h"
#include "platform/scene/scene_manager.h"
#include "screens/screen_context.h"

#include <string>
#include <utility>

namespace velmora::screens {

// A tab's scene that shows one list. Coming into view it asks for fresh advertising and marks
// its tab; while a detail screen covers it, the list goes deaf. A scene overrides only what it
// does differently.
class ListScene : public platform::Scene, public app::Listening {
public:
    void show(platform::Group& /*view*/, platform::ScenePhase phase) override {
        if (phase != platform::ScenePhase::Did) {
            return;
        }
        const app::Shell& shell = screenContext_.shell;
        shell.publicidad.cancelarAds();
        shell.publicidad.crearBanner();
        shell.publicidad.cargarAds();
        shell.tabs.removerListenerTab(sceneName_);
    }
    void hide(platform::Group& /*view*/, platform::ScenePhase phase) override {
        if (phase == platform::ScenePhase::Did) {
            platform::logLine(sceneName_ + ": hide");
        }
    }
    void destroy(platform::Group& /*view*/) override {
        platform::logLine(sceneName_ + ": destroy");
    }

    void removeListeners() override { listen(false); }
    void addListeners() override { listen(true); }

protected:
    ListScene(ScreenContext& context, std::string sceneName)
        : screenContext_(context), sceneName_(std::move(sceneName)) {}

    // Off: the list locked and its rows deaf; on: both back.
    virtual void listen(bool on) = 0;

private:
    ScreenContext& screenContext_;
    std::string sceneName_;
};

} // namespace velmora::screens
