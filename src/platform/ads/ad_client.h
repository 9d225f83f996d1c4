// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ads/ad_state.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velmora::platform {

class Device;
struct WidgetContext;

enum class AdType { Banner, Interstitial };

// "banner" or "interstitial", as the events name them.
const char* adTypeName(AdType type);

// One event of the advertising client, with the fields a network client reports.
struct AdEvent {
    std::string name = "adsRequest";
    std::string phase; // "init", "loaded", "displayed", "closed", "failed"
    std::string response;
    std::string provider;
    std::string type; // empty for "init"
    bool isError = false;
    std::string data;
};

using AdListener = std::function<void(const AdEvent&)>;

// The advertising network's client as the app sees it. Everything it reports arrives later on
// the runtime's clock through the listener given to init, never inside the call that caused it.
class AdClient {
public:
    virtual ~AdClient() = default;
    virtual void init(const std::string& appId, bool testMode, AdListener listener) = 0;
    virtual void load(AdType type, const std::string& unitId) = 0;
    // Shows a loaded ad; a banner's top edge goes at `top` in canvas units, or the banner sits
    // on the bottom of the screen without one. An ad that is not loaded is not shown.
    virtual void show(AdType type, std::optional<double> top = {}) = 0;
    virtual void hideBanner() = 0;
    virtual bool isLoaded(AdType type) const = 0;
};

// The client of the chosen provider, drawing into the display's overlay and keeping `state`.
std::unique_ptr<AdClient> makeAdClient(AdProvider provider, WidgetContext context, Device& device,
                                       AdState& state);

} // namespace velmora::platform
