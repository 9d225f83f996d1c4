// SPDX-License-Identifier: MIT
#include "platform/ads/ad_client.h"

#include "platform/ads/house_ads.h"

namespace velmora::platform {
namespace {

// The provider that never comes up: no event, no ad, ever.
class NoAds : public AdClient {
public:
    // The listener is dropped, so a caller gets no "init" event and must not wait for one.
    void init(const std::string&, bool, AdListener) override {}
    void load(AdType, const std::string&) override {}
    void show(AdType, std::optional<double>) override {}
    void hideBanner() override {}
    bool isLoaded(AdType) const override { return false; }
};

} // namespace

const char* adTypeName(AdType type) {
    return type == AdType::Banner ? "banner" : "interstitial";
}

std::unique_ptr<AdClient> makeAdClient(AdProvider provider, WidgetContext context, Device& device,
                                       AdState& state) {
    switch (provider) {
    case AdProvider::House:
        return std::make_unique<HouseAds>(context, device, state, true);
    case AdProvider::NoFill:
        return std::make_unique<HouseAds>(context, device, state, false);
    // Leaves the switch for the silent client below, which never touches `state`.
    case AdProvider::Off:
        break;
    }
    return std::make_unique<NoAds>();
}

} // namespace velmora::platform
