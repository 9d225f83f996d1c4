// SPDX-License-Identifier: MIT
#include "platform/ads/house_ads.h"
#include "platform/host/dump.h"
#include "platform/platform.h"
#include "platform/widgets/scroll_view.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

PlatformConfig config(AdProvider provider, QSize screen = {1080, 1920}) {
    PlatformConfig c;
    c.screen = screen;
    c.resources = VELMORA_RESOURCES_DIR;
    c.ads = provider;
    c.device.locale = "en";
    return c;
}

// The provider's pictures as the user sees them: the ads layer above the app.
const Node* adView(Platform& platform, const std::string& name) {
    // Gives null both when there is no "ads" layer and when the layer holds no view of that name.
    // The pointer is borrowed from the display tree, so a test looks the view up again after a
    // hide instead of keeping the old pointer.
    for (const auto& layer : platform.display().overlay().children()) {
        if (layer->name() != "ads") {
            continue;
        }
        // The cast is unchecked: a layer named "ads" has to be a Group.
        for (const auto& view : static_cast<const Group&>(*layer).children()) {
            if (view->name() == name) {
                return view.get();
            }
        }
    }
    return nullptr;
}

class AdProviderTest : public ::testing::Test {
protected:
    explicit AdProviderTest(AdProvider provider, QSize screen = {1080, 1920})
        : platform(config(provider, screen)) {}

    void init() {
        platform.adClient().init("ca-app-pub-4827103956281740~6210394857", false,
                                 [this](const AdEvent& e) { events.push_back(e); });
    }
    void advance(double ms) { platform.runtime().advance(ms); }
    // Keeps the order of arrival and drops other types, so a whole life cycle compares in one go:
    // a banner loaded and then shown gives {"loaded", "displayed"}, without the init event.
    std::vector<std::string> phases(const std::string& type) const {
        std::vector<std::string> out;
        for (const AdEvent& e : events) {
            if (e.type == type) {
                out.push_back(e.phase);
            }
        }
        return out;
    }
    // A fact that is absent or not a boolean reads as false too, so the names must match the
    // dump's keys exactly.
    bool dumpSays(const char* fact) {
        return dumpState(platform)["device"].toObject()[fact].toBool();
    }

    Platform platform;
    std::vector<AdEvent> events;
};

class HouseAdsTest : public AdProviderTest {
protected:
    HouseAdsTest() : AdProviderTest(AdProvider::House) {}
};

TEST_F(HouseAdsTest, ComesUpLoadsAndShowsABannerOnTheClockLikeANetworkClient) {
    init();
    EXPECT_TRUE(events.empty());
    advance(HouseAds::kInitMs + 20);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].phase, "init");
    EXPECT_EQ(events[0].provider, "house");

    AdClient& ads = platform.adClient();
    // Showing before anything is loaded must do nothing, and it must not be remembered either:
    // after the load the banner has to be shown again.
    ads.show(AdType::Banner, 944.0);
    EXPECT_FALSE(dumpSays("banner_visible"));
    ads.load(AdType::Banner, "ca-app-pub-4827103956281740/7715209384");
    // The two waits bracket the delay: at kLoadMs - 50 the banner is not ready yet, and 100 ms
    // later, at kLoadMs + 50, it is.
    advance(HouseAds::kLoadMs - 50);
    EXPECT_FALSE(ads.isLoaded(AdType::Banner));
    advance(100);
    EXPECT_EQ(phases("banner"), std::vector<std::string>{"loaded"});
    ads.show(AdType::Banner, 944.0);
    EXPECT_TRUE(dumpSays("banner_visible"));
    const Node* banner = adView(platform, "ad-banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_DOUBLE_EQ(banner->canvasBounds().top(), 944);
    // A 1080x1920 screen shows 576 of the canvas's 768 units across, x 96 to 672, and the banner
    // fills just that width.
    EXPECT_DOUBLE_EQ(banner->canvasBounds().width(), 576);
    advance(HouseAds::kDisplayMs + 20);
    EXPECT_EQ(phases("banner"), (std::vector<std::string>{"loaded", "displayed"}));

    ads.hideBanner();
    EXPECT_FALSE(dumpSays("banner_visible"));
    EXPECT_EQ(adView(platform, "ad-banner"), nullptr);
}

TEST_F(HouseAdsTest, InterstitialIsUsedUpWhenShownAndClosesWithItsControl) {
    init();
    advance(HouseAds::kInitMs + 20);
    AdClient& ads = platform.adClient();
    auto app = platform.display().newRect(&platform.display().root(), 384, 512, 768, 1024);
    int appTouches = 0;
    // Counts the touch and returns true, so the app takes every touch that gets through to it.
    app->setTouchHandler([&](const TouchEvent&) { return ++appTouches > 0; });

    ads.load(AdType::Interstitial, "ca-app-pub-4827103956281740/3908152746");
    advance(HouseAds::kLoadMs + 20);
    EXPECT_TRUE(dumpSays("interstitial_loaded"));
    EXPECT_FALSE(dumpSays("interstitial_visible"));
    ads.show(AdType::Interstitial);
    // Showing uses the ad up at once, before the "displayed" event arrives, so another
    // interstitial would need a new load.
    EXPECT_FALSE(dumpSays("interstitial_loaded"));
    EXPECT_FALSE(ads.isLoaded(AdType::Interstitial));
    EXPECT_TRUE(dumpSays("interstitial_visible"));
    advance(HouseAds::kDisplayMs + 20);
    EXPECT_EQ(phases("interstitial"), (std::vector<std::string>{"loaded", "displayed"}));

    // It covers the app and swallows its touches.
    platform.input().touch(TouchPhase::Began, {384, 512});
    platform.input().touch(TouchPhase::Ended, {384, 512});
    EXPECT_EQ(appTouches, 0);
    const Node* close = nullptr;
    // The control is centred 46 units in from the visible right edge, x 672, and 46 down from the
    // top. Finding it here first makes sure that the later tap at the same point really lands on
    // it.
    for (const auto& node : platform.input().nodesAt({672 - 46, 46})) {
        if (node->name() == "ad-close") {
            close = node.get();
        }
    }
    ASSERT_NE(close, nullptr);
    // A banner shown while it is up stays beneath it.
    ads.load(AdType::Banner, "ca-app-pub-4827103956281740/7715209384");
    advance(HouseAds::kLoadMs + 20);
    ads.show(AdType::Banner, 944.0);
    // y 980 lies below the banner's top at 944, so both ads claim this point. The list starts with
    // the topmost node, whose parent tells which ad is in front.
    const auto topmost = platform.input().nodesAt({384, 980});
    ASSERT_FALSE(topmost.empty());
    EXPECT_EQ(topmost.front()->parent()->name(), "ad-interstitial");
    platform.input().touch(TouchPhase::Began, {672 - 46, 46});
    platform.input().touch(TouchPhase::Ended, {672 - 46, 46});
    EXPECT_FALSE(dumpSays("interstitial_visible"));
    EXPECT_EQ(phases("interstitial").back(), "closed");
    // The same tap that was swallowed before now reaches the app, so closing has to remove the
    // cover as well as report the event.
    platform.input().touch(TouchPhase::Began, {384, 512});
    platform.input().touch(TouchPhase::Ended, {384, 512});
    EXPECT_GT(appTouches, 0);
}

// The banner lies over the foot of a list: a drag that starts on it scrolls the list, a tap on
// it reaches nothing beneath.
TEST_F(HouseAdsTest, DragStartingOnTheBannerScrollsTheListBeneath) {
    init();
    advance(HouseAds::kInitMs + 20);
    AdClient& ads = platform.adClient();
    ads.load(AdType::Banner, "ca-app-pub-4827103956281740/7715209384");
    advance(HouseAds::kLoadMs + 20);
    ScrollViewOptions options;
    // The list reaches from 209 to 1024, so the banner placed at 944 covers its last 80 units.
    options.top = 209;
    options.height = 815;
    options.bounce = false;
    auto list = ScrollView::create(platform.widgets(), &platform.display().root(), options);
    // Content 2000 high in a view of 815 leaves 1185 units to scroll, far more than the 400 of the
    // drag, so the end of the list cannot cut the movement short.
    auto rows = platform.display().newRect(&list->content(), 384, 1000, 768, 2000);
    int rowTouches = 0;
    rows->setTouchHandler([&rowTouches](const TouchEvent&) {
        ++rowTouches;
        // Returning false leaves the touch unclaimed, so counting it does not keep the list from
        // scrolling.
        return false;
    });
    ads.show(AdType::Banner, 944.0);
    ASSERT_TRUE(dumpSays("banner_visible"));

    Input& input = platform.input();
    input.touch(TouchPhase::Began, {384, 984});
    input.touch(TouchPhase::Ended, {384, 984});
    EXPECT_EQ(rowTouches, 0);
    EXPECT_DOUBLE_EQ(list->scrollPosition(), 0);

    input.touch(TouchPhase::Began, {384, 984});
    // Twenty moves of 20 units, 16 ms apart, carry the finger from 984 to 584, 400 units in all.
    // The check for more than 350 leaves up to 50 for the slop.
    for (int y = 964; y >= 584; y -= 20) {
        advance(16);
        input.touch(TouchPhase::Moved, {384, static_cast<double>(y)});
    }
    advance(300);
    input.touch(TouchPhase::Ended, {384, 584});
    // The list follows the finger from where it went down on the banner, less the slop.
    EXPECT_GT(list->scrollPosition(), 350);
    EXPECT_GT(rowTouches, 0);
}

class WideScreenHouseAdsTest : public AdProviderTest {
protected:
    WideScreenHouseAdsTest() : AdProviderTest(AdProvider::House, {1920, 1080}) {}
};

TEST_F(WideScreenHouseAdsTest, BannerWithoutAPlaceSitsOnTheBottomOfTheScreen) {
    init();
    advance(HouseAds::kInitMs + 20);
    platform.adClient().load(AdType::Banner, "ca-app-pub-4827103956281740/2281640953");
    advance(HouseAds::kLoadMs + 20);
    platform.adClient().show(AdType::Banner);
    const Node* banner = adView(platform, "ad-banner");
    ASSERT_NE(banner, nullptr);
    const QRectF visible = platform.display().canvas().visibleArea();
    // Makes sure that the visible area ends well above the foot of the canvas here, so a banner
    // placed by canvas height instead of by the visible edge would fail the next check.
    ASSERT_LT(visible.bottom(), 1000);
    EXPECT_DOUBLE_EQ(banner->canvasBounds().bottom(), visible.bottom());
}

class NoFillAdsTest : public AdProviderTest {
protected:
    NoFillAdsTest() : AdProviderTest(AdProvider::NoFill) {}
};

TEST_F(NoFillAdsTest, EveryRequestFailsWithAnError) {
    init();
    advance(HouseAds::kInitMs + 20);
    // This provider still reports its init; only the loads fail. Event 0 is that report, which is
    // why the loop below starts at 1.
    ASSERT_EQ(events.size(), 1u);
    for (AdType type : {AdType::Banner, AdType::Interstitial}) {
        platform.adClient().load(type, "ca-app-pub-4827103956281740/3908152746");
    }
    advance(HouseAds::kLoadMs + 20);
    ASSERT_EQ(events.size(), 3u);
    for (std::size_t i = 1; i < events.size(); ++i) {
        EXPECT_TRUE(events[i].isError);
        EXPECT_EQ(events[i].phase, "failed");
        EXPECT_EQ(events[i].response, "No fill");
    }
    platform.adClient().show(AdType::Banner);
    EXPECT_FALSE(dumpSays("banner_visible"));
    EXPECT_FALSE(platform.adClient().isLoaded(AdType::Interstitial));
}

class OffAdsTest : public AdProviderTest {
protected:
    OffAdsTest() : AdProviderTest(AdProvider::Off) {}
};

TEST_F(OffAdsTest, NeverComesUp) {
    init();
    platform.adClient().load(AdType::Banner, "ca-app-pub-4827103956281740/3908152746");
    // Ten seconds on the virtual clock bring not even an init event, so code waiting for one would
    // wait forever with this provider.
    advance(10000);
    platform.adClient().show(AdType::Banner);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(dumpSays("banner_visible"));
}

} // namespace
} // namespace velmora::platform
