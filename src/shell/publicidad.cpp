// SPDX-License-Identifier: MIT
#include "shell/publicidad.h"

#include "platform/log/console_log.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

namespace velmora::shell {

using platform::AdType;
using platform::logLine;

namespace {

constexpr std::string_view kPublisherPrefix = "ca-app-pub-";
constexpr std::size_t kPublisherDigits = 16;
constexpr std::size_t kTailDigits = 10;

// An empty text passes too, so the caller has to check the length. The cast is needed because
// isdigit is undefined for negative char values.
bool digits(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// This only logs: iniciarAds hands a malformed identifier to the client all the same.
void checkIdentifier(const std::string& id, char separator, const char* what) {
    if (!validAdIdentifier(id, separator)) {
        logLine(std::string("Ads: the ") + what + " identifier \"" + id +
                "\" is not in the network's format");
    }
}

} // namespace

bool validAdIdentifier(const std::string& id, char separator) {
    // The prefix has 11 characters and the number 16, so the separator is at index 27; with it and
    // ten more digits the length is 38. Testing the length first keeps the index and both substr
    // calls in range.
    const std::size_t numberEnd = kPublisherPrefix.size() + kPublisherDigits;
    if (id.size() != numberEnd + 1 + kTailDigits || !id.starts_with(kPublisherPrefix)) {
        return false;
    }
    const std::string_view view(id);
    return digits(view.substr(kPublisherPrefix.size(), kPublisherDigits)) &&
           id[numberEnd] == separator && digits(view.substr(numberEnd + 1));
}

Publicidad::Publicidad(platform::Platform& platform, const app::AppSettings& settings)
    : platform_(platform), settings_(settings) {
    const bool android = platform_.device().profile() == platform::PlatformProfile::Android;
    appId_ = android ? settings_.adsAppIdAndroid : settings_.adsAppIdOther;
    interstitial_ = android ? settings_.adsInterstitialAndroid : settings_.adsInterstitialOther;
    banner_ = android ? settings_.adsBannerAndroid : settings_.adsBannerOther;
}

void Publicidad::iniciarAds() {
    checkIdentifier(appId_, '~', "application");
    checkIdentifier(interstitial_, '/', "interstitial");
    checkIdentifier(banner_, '/', "banner");
    platform_.adClient().init(
        appId_, false, lifetime_.guard([this](const platform::AdEvent& event) { onEvent(event); }));
}

void Publicidad::onEvent(const platform::AdEvent& event) {
    logLine("ADS: name=" + event.name + ", phase=" + event.phase + ", response=" + event.response +
            ", provider=" + event.provider + ", type=" + event.type);
    // An error ends here, so a detail waiting for its interstitial is closed by the timer and not
    // by this event.
    if (event.isError) {
        logLine("Error en los ADS =====");
        logLine(event.response);
        logLine(event.data);
        return;
    }
    if (event.phase == "init") {
        platform_.adClient().load(AdType::Banner, banner_);
    } else if (event.phase == "displayed" && event.type == "interstitial") {
        cancelarAds();
        closeDetail();
    }
}

void Publicidad::crearBanner() {
    const bool android = platform_.device().profile() == platform::PlatformProfile::Android;
    // The Android position is on the canvas; a screen taller than it shows more rows above the
    // banner, which stays at the bottom.
    const double below =
        platform_.display().canvas().wholeArea().bottom() - platform::Canvas::kHeight;
    platform_.adClient().show(
        AdType::Banner, android ? std::optional<double>(kAndroidBannerTop + below) : std::nullopt);
}

void Publicidad::cancelarAds() {
    platform_.adClient().hideBanner();
}

void Publicidad::cargarAds() {
    platform_.adClient().load(AdType::Interstitial, interstitial_);
}

void Publicidad::crearAdsDetalles(std::function<void()> destroyInterface) {
    if (pendingDestroy_) {
        logLine("Ads: the match detail is already closing behind an interstitial");
        return;
    }
    if (!platform_.adClient().isLoaded(AdType::Interstitial)) {
        cancelarAds();
        if (destroyInterface) {
            destroyInterface();
        }
        return;
    }
    pendingDestroy_ = std::move(destroyInterface);
    platform_.adClient().show(AdType::Interstitial);
    // A client that never reports "displayed" would leave the detail open with its back button
    // off; after a bounded wait it closes as if the interstitial had been displayed.
    const int waitS = settings_.adsDisplayedTimeoutS;
    mendTimer_ = platform_.runtime().addTimer(
        waitS * 1000,
        [this, waitS] {
            mendTimer_.reset();
            if (!pendingDestroy_) {
                return;
            }
            logLine("Interstitial not displayed after " + std::to_string(waitS) +
                    " s: closing the match detail");
            cancelarAds();
            closeDetail();
        },
        1, lifetime_.owner());
}

void Publicidad::closeDetail() {
    if (mendTimer_) {
        platform_.runtime().cancelTimer(*mendTimer_);
        mendTimer_.reset();
    }
    // The field is emptied before the call, so the function cannot run twice, and a new request
    // made from inside it is not turned away.
    if (auto destroy = std::exchange(pendingDestroy_, nullptr)) {
        destroy();
    }
}

} // namespace velmora::shell
