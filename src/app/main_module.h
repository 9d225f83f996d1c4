// SPDX-License-Identifier: MIT
#pragma once

#include "app/app_settings.h"
#include "app/followed_teams.h"
#include "app/shell.h"
#include "i18n/frases.h"
#include "i18n/traductor.h"
#include "platform/platform.h"
#include "platform/runtime/lifetime_guard.h"
#include "store/file_sqlite.h"

#include <memory>
#include <optional>
#include <string>

namespace velmora::app {

// The entry module (`main`): brings the app up in a fixed order (push client, local store
// with its defaults, back-key guard, advertising, splash) and then runs the interface step,
// which resets the per-launch tables and hands over to the top bar, the tab bar and the
// download chain.
class MainModule {
public:
    static constexpr int kSplashFadeInMs = 900;
    static constexpr int kSplashHoldMs = 3200;
    static constexpr int kSplashFadeOutMs = 900;

    MainModule(platform::Platform& platform, const AppSettings& settings, store::FileSqlite& store,
               FollowedTeams& following, const i18n::Traductor& traductor, const Shell& shell);
    ~MainModule();
    MainModule(const MainModule&) = delete;
    MainModule& operator=(const MainModule&) = delete;

    // Loading the entry module: everything up to the splash.
    void load();

    void alertButton();
    void loadSplash();
    void closeSplash();
    void interface();
    void DidReceiveRemoteNotification(const platform::PushNotification& notification);

    // The language read at start-up, which the exit alert keeps until the next launch.
    const std::string& startupLanguage() const { return launchTexts_.language(); }
    bool splashShowing() const { return mainGroup_ != nullptr; }

private:
    void startup();

    platform::Platform& platform_;
    const AppSettings& settings_;
    store::FileSqlite& store_;
    FollowedTeams& following_;
    const i18n::Traductor& traductor_;
    const Shell& shell_;

    // The exit alert's texts, in the language of the launch.
    i18n::Frases launchTexts_;
    int backKeyListener_ = 0;
    // The exit question while it shows.
    std::optional<platform::AlertId> exitAlert_;
    std::shared_ptr<platform::Group> mainGroup_;
    std::shared_ptr<platform::RectNode> backgroundSplash_;
    std::shared_ptr<platform::ImageNode> logo_;
    std::shared_ptr<platform::ImageNode> background_;
    platform::LifetimeGuard lifetime_;
};

} // namespace velmora::app
