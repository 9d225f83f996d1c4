#pragma once

#include "app/shell.h"
#include "i18n/traductor.h"
#include "platform/display/display.h"
#include "platform/scene/scene_manager.h"

namespace velmora::shell {

// The scene a failed download ends on (`SceneId::Error`): a message below the tab bar that points
// to the refresh button. It keeps no state; each visit builds it anew in the current language.
class ErrorScene : public platform::Scene, public app::Listening {
public:
    static constexpr double kGap = 30;
    static constexpr double kWidth = 500;
    static constexpr double kFontSize = 26;

    ErrorScene(platform::Display& display, const i18n::Traductor& traductor, double contentTop)
        : display_(display), traductor_(traductor), contentTop_(contentTop) {}

    void create(platform::Group& view) override;
    void show(platform::Group& view, platform::ScenePhase phase) override;
    void hide(platform::Group& view, platform::ScenePhase phase) override;
    void destroy(platform::Group& view) override;

    // Nothing on it reacts to touches.
    void removeListeners() override {}
    void addListeners() override {}

private:
    platform::Display& display_;
    const i18n::Traductor& traductor_;
    double contentTop_;
};

} // namespace velmora::shell
