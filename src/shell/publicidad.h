// SPDX-License-Identifier: MIT
#pragma once

#include "app/app_settings.h"
#include "app/shell.h"
#include "platform/platform.h"
#include "platform/runtime/lifetime_guard.h"

#include <functional>
#include <optional>
#include <string>

namespace velmora::shell {

// The advertising module (`publicidad`): the app's only contact with the ad client. A banner at
// the bottom of the screens and, when the user leaves a match detail, an interstitial.
class Publicidad : public app::Advertising {
public:
    // The banner's top edge on Android; elsewhere it sits on the bottom of the screen.
    static constexpr double kAndroidBannerTop = 944;

    Publicidad(platform::Platform& platform, const app::AppSettings& settings);
    Publicidad(const Publicidad&) = delete;
    Publicidad& operator=(const Publicidad&) = delete;

    void iniciarAds() override;
    void crearBanner() override;
    void cancelarAds() override;
    void cargarAds() override;
    void crearAdsDetalles(std::function<void()> destroyInterface) override;

    // The unit identifiers of the running platform.
    const std::string& interstitial() const { return interstitial_; }
    const std::string& banner() const { return banner_; }

private:
    void onEvent(const platform::AdEvent& event);
    // Runs the detail's destroyInterface left waiting for the interstitial, once.
    void closeDetail();

    platform::Platform& platform_;
    const app::AppSettings& settings_;
    std::string appId_;
    std::string interstitial_;
    std::string banner_;
    std::function<void()> pendingDestroy_;
    std::optional<platform::TimerId> mendTimer_;
    platform::LifetimeGuard lifetime_;
};

// Whether an identifier has the network's 38-character shape: the publisher prefix and number,
// then `separator` ('~' for an application, '/' for a unit) and ten digits.
bool validAdIdentifier(const std::string& id, char separator);

} // namespace velmora::shell
