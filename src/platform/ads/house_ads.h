// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ads/ad_client.h"
#include "platform/ads/house_creatives.h"
#include "platform/runtime/lifetime_guard.h"
#include "platform/widgets/widget_context.h"

#include <optional>

namespace velmora::platform {

// The in-app provider: banners and interstitials that advertise the app's own features, drawn
// from its pictures. It answers like a network client, on the runtime's clock: "init" a moment
// after init, "loaded" a little later for each request, "displayed" once an ad is on screen and
// "closed" when the user dismisses an interstitial. Without fill every request fails instead.
class HouseAds : public AdClient {
public:
    static constexpr int kInitMs = 250;
    static constexpr int kLoadMs = 1200;
    static constexpr int kDisplayMs = 100;

    HouseAds(WidgetContext context, Device& device, AdState& state, bool fill);
    ~HouseAds() override;
    HouseAds(const HouseAds&) = delete;
    HouseAds& operator=(const HouseAds&) = delete;

    void init(const std::string& appId, bool testMode, AdListener listener) override;
    void load(AdType type, const std::string& unitId) override;
    void show(AdType type, std::optional<double> top) override;
    void hideBanner() override;
    bool isLoaded(AdType type) const override;

private:
    struct Slot {
        bool loading = false;
        bool loaded = false;
        int served = 0; // how many have loaded, so the features take turns
    };

    Slot& slot(AdType type) { return type == AdType::Banner ? banner_ : interstitial_; }
    Group& layer();
    void later(int ms, std::function<void()> action);
    void report(std::string phase, AdType type, std::string response = {});
    void finishLoad(AdType type);
    void showBanner(std::optional<double> top);
    void onBannerTouch(const TouchEvent& event);
    void showInterstitial();
    void closeInterstitial();
    bool spanish() const;

    WidgetContext context_;
    Device& device_;
    AdState& state_;
    bool fill_;
    bool initialised_ = false;
    AdListener listener_;
    Slot banner_;
    Slot interstitial_;
    std::shared_ptr<Group> layer_;
    std::shared_ptr<Group> bannerView_;
    std::optional<HouseInterstitial> interstitialView_;
    LifetimeGuard lifetime_;
};

} // namespace velmora::platform
