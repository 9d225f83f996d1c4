// SPDX-License-Identifier: MIT
#include "platform/ads/house_ads.h"

#include "platform/device/device.h"
#include "platform/log/console_log.h"
#include "platform/widgets/scroll_view.h"

#include <cmath>

namespace velmora::platform {
namespace {

constexpr const char* kProvider = "house";
constexpr const char* kNoFill = "No fill";

} // namespace

HouseAds::HouseAds(WidgetContext context, Device& device, AdState& state, bool fill)
    : context_(context), device_(device), state_(state), fill_(fill) {}

// Removing the layer takes any ad still in it off the screen. The footer edge belongs to the
// display, so it has to be cleared separately.
HouseAds::~HouseAds() {
    if (layer_) {
        layer_->removeFromParent();
    }
    if (bannerView_) {
        context_.display.setFooterTop(std::nullopt);
    }
}

bool HouseAds::spanish() const {
    return device_.preferredLanguage() == "es";
}

Group& HouseAds::layer() {
    if (!layer_) {
        // Beneath the modal alerts, above the whole app.
        layer_ = std::make_shared<Group>();
        layer_->setName("ads");
        context_.display.overlay().insertAt(0, layer_);
    }
    return *layer_;
}

void HouseAds::later(int ms, std::function<void()> action) {
    context_.runtime.addTimer(ms, std::move(action), 1, lifetime_.owner());
}

// A non-empty response is what makes the event an error, and only then is data filled, for
// instance {"type":"banner"}. The type is one of two fixed words, so it needs no escaping.
void HouseAds::report(std::string phase, AdType type, std::string response) {
    if (!listener_) {
        return;
    }
    AdEvent event;
    event.phase = std::move(phase);
    event.provider = kProvider;
    event.type = adTypeName(type);
    event.isError = !response.empty();
    event.response = std::move(response);
    if (event.isError) {
        event.data = std::string("{\"type\":\"") + event.type + "\"}";
    }
    listener_(event);
}

void HouseAds::init(const std::string& appId, bool /*testMode*/, AdListener listener) {
    if (appId.empty()) {
        logLine("Ads: no application identifier; the client stays uninitialised");
        return;
    }
    listener_ = std::move(listener);
    later(kInitMs, [this] {
        // Set before the listener is called, so that it can request ads from within the "init"
        // event. Requests made earlier are dropped, not queued.
        initialised_ = true;
        if (listener_) {
            AdEvent event;
            event.phase = "init";
            event.provider = kProvider;
            listener_(event);
        }
    });
}

void HouseAds::load(AdType type, const std::string& unitId) {
    Slot& s = slot(type);
    // Ignored without an event: a caller hears nothing for a request made before initialisation,
    // without a unit, or while one is running or an ad is ready.
    if (!initialised_ || unitId.empty() || s.loading || s.loaded) {
        return;
    }
    s.loading = true;
    later(kLoadMs, [this, type] { finishLoad(type); });
}

// The slot is settled before the event goes out, so a listener can show the ad, or ask again after
// a failure, straight from its callback.
void HouseAds::finishLoad(AdType type) {
    Slot& s = slot(type);
    s.loading = false;
    if (!fill_) {
        report("failed", type, kNoFill);
        return;
    }
    s.loaded = true;
    ++s.served;
    if (type == AdType::Interstitial) {
        state_.interstitialLoaded = true;
    }
    report("loaded", type);
}

bool HouseAds::isLoaded(AdType type) const {
    return type == AdType::Banner ? banner_.loaded : interstitial_.loaded;
}

void HouseAds::show(AdType type, std::optional<double> top) {
    // Showing a banner does not clear its loaded flag, so after hideBanner it can be shown again
    // without a new request.
    if (!isLoaded(type)) {
        return;
    }
    if (type == AdType::Banner) {
        showBanner(top);
    } else {
        showInterstitial();
    }
}

void HouseAds::showBanner(std::optional<double> top) {
    const double y =
        top.value_or(context_.display.canvas().visibleArea().bottom() - kHouseBannerHeight);
    context_.display.setFooterTop(y);
    // A banner already up is only moved; it keeps its feature and sends no second "displayed".
    if (bannerView_) {
        bannerView_->setY(y);
        return;
    }
    // A loaded slot has served at least one, so the index starts at 0.
    const HouseFeature feature = houseFeature(banner_.served - 1, spanish());
    bannerView_ = drawHouseBanner(context_.display, layer(), feature, y, spanish(),
                                  [this](const TouchEvent& event) { onBannerTouch(event); });
    // A full-screen interstitial stays above a banner shown while it is up.
    layer().insertAt(0, bannerView_);
    state_.bannerVisible = true;
    later(kDisplayMs, [this] { report("displayed", AdType::Banner); });
}

void HouseAds::hideBanner() {
    if (bannerView_) {
        bannerView_->removeFromParent();
        bannerView_.reset();
    }
    state_.bannerVisible = false;
    context_.display.setFooterTop(std::nullopt);
}

// Only vertical distance counts, and it must exceed the slop; a sideways drag stays with the
// banner.
void HouseAds::onBannerTouch(const TouchEvent& event) {
    // A tap stays the banner's; a drag that starts on it is meant for the list under it.
    if (event.phase == TouchPhase::Began) {
        context_.input.setFocus(event.target, event.id);
    } else if (event.phase == TouchPhase::Moved &&
               std::abs(event.pos.y() - event.start.y()) > ScrollView::kTouchSlop) {
        context_.input.passBeneath(event);
    }
}

void HouseAds::showInterstitial() {
    // Checked before the loaded flag is cleared, so an ad loaded while another is up is kept for a
    // later show.
    if (interstitialView_) {
        return;
    }
    // A shown interstitial is used up; the next one needs a new request.
    interstitial_.loaded = false;
    state_.interstitialLoaded = false;
    // One feature ahead of the banners, so the two never promote the same thing at once.
    const HouseFeature feature = houseFeature(interstitial_.served, spanish());
    interstitialView_ = drawHouseInterstitial(context_.display, layer(), feature, spanish());
    interstitialView_->close->setTouchHandler([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Ended) {
            closeInterstitial();
        }
        return true;
    });
    state_.interstitialVisible = true;
    later(kDisplayMs, [this] { report("displayed", AdType::Interstitial); });
}

void HouseAds::closeInterstitial() {
    if (!interstitialView_) {
        return;
    }
    interstitialView_->group->removeFromParent();
    interstitialView_.reset();
    state_.interstitialVisible = false;
    // Sent last, with the view gone and the state updated, so the listener may request or show
    // another interstitial at once.
    report("closed", AdType::Interstitial);
}

} // namespace velmora::platform
