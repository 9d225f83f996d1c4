// SPDX-License-Identifier: MIT
#pragma once

#include "app/offline_results.h"
#include "app/shell.h"
#include "i18n/traductor.h"
#include "platform/platform.h"
#include "platform/scene/scene_manager.h"
#include "platform/widgets/press_tracker.h"

#include <cstdint>
#include <memory>

namespace velmora::shell {

// The scene a failed download ends on (`SceneId::Error`): a message below the tab bar that points
// to the refresh button and, when the last complete download is kept on the device, a button that
// opens it. Each visit builds it anew in the current language.
class ErrorScene : public platform::Scene, public app::Listening {
public:
    static constexpr double kGap = 30;
    static constexpr double kWidth = 500;
    static constexpr double kFontSize = 26;
    static constexpr double kButtonWidth = 440;
    static constexpr double kButtonHeight = 64;

    ErrorScene(platform::Platform& platform, const i18n::Traductor& traductor, double contentTop,
               app::OfflineResults& lastResults)
        : platform_(platform), traductor_(traductor), contentTop_(contentTop),
          lastResults_(lastResults) {}

    void create(platform::Group& view) override;
    void show(platform::Group& view, platform::ScenePhase phase) override;
    void hide(platform::Group& view, platform::ScenePhase phase) override;
    void destroy(platform::Group& view) override;

    // Only the last results' button reacts to touches.
    void removeListeners() override;
    void addListeners() override;

    // The button's label for a copy saved `ageSeconds` ago, in the current language.
    static std::string lastResultsLabel(const i18n::Traductor& traductor, std::int64_t ageSeconds);

private:
    void addLastResultsButton(platform::Group& view, std::int64_t savedUtc);
    bool onButtonTouch(const platform::TouchEvent& event);

    platform::Platform& platform_;
    const i18n::Traductor& traductor_;
    double contentTop_;
    app::OfflineResults& lastResults_;
    std::shared_ptr<platform::RectNode> button_;
    platform::PressTracker tracker_;
};

} // namespace velmora::shell
