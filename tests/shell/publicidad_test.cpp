// SPDX-License-Identifier: MIT
#include "platform/ads/house_ads.h"
#include "platform/log/console_log.h"
#include "shell/publicidad.h"
#include "shell/shell_fixture.h"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

using platform::AdEvent;
using platform::AdType;

// An ad client that does only what the test tells it, and records what it is asked.
class ScriptedAds : public platform::AdClient {
public:
    void init(const std::string& id, bool test, platform::AdListener l) override {
        appId = id;
        testMode = test;
        listener = std::move(l);
    }
    void load(AdType type, const std::string& unitId) override { loads.push_back({type, unitId}); }
    void show(AdType type, std::optional<double> top) override { shows.push_back({type, top}); }
    void hideBanner() override { ++bannerHides; }
    // Only the interstitial's state can be scripted; a banner is never reported as loaded.
    bool isLoaded(AdType type) const override {
        return type == AdType::Interstitial && interstitialLoaded;
    }
    // Calls the listener directly, so its effects can be checked on the next line. A non-empty
    // response makes the event an error: "No fill" sets isError, while leaving the argument out
    // does not. iniciarAds has to run first, because the listener is empty until init receives it.
    void report(std::string phase, std::string type, std::string response = {}) {
        AdEvent event;
        event.phase = std::move(phase);
        event.type = std::move(type);
        event.provider = "scripted";
        event.isError = !response.empty();
        event.response = std::move(response);
        event.data = "{}";
        listener(event);
    }

    std::string appId;
    // Starts as true so that the false expected after iniciarAds can only have come from init.
    bool testMode = true;
    platform::AdListener listener;
    std::vector<std::pair<AdType, std::string>> loads;
    std::vector<std::pair<AdType, std::optional<double>>> shows;
    int bannerHides = 0;
    bool interstitialLoaded = false;
};

class PublicidadTest : public ::testing::Test {
protected:
    explicit PublicidadTest(HarnessOptions options = {}) : harness(std::move(options)) {
        auto client = std::make_unique<ScriptedAds>();
        // The platform takes ownership of the client below; this pointer only borrows it, to
        // script events and read the records.
        ads = client.get();
        harness.platform().setAdClient(std::move(client));
    }
    shell::Publicidad& publicidad() { return harness.velmora().publicidad(); }
    const app::AppSettings& settings() { return harness.app().settings(); }

    AppHarness harness;
    ScriptedAds* ads = nullptr;
    int destroyed = 0;
    std::function<void()> destroyInterface = [this] { ++destroyed; };
};

// Loading follows the client's "init" event: iniciarAds alone loads nothing, the event brings the
// banner, and a later cargarAds adds the interstitial as the second load.
TEST_F(PublicidadTest, InitPassesTheAppIdentifierAndLoadsABannerOnceReady) {
    publicidad().iniciarAds();
    EXPECT_EQ(ads->appId, settings().adsAppIdAndroid);
    EXPECT_FALSE(ads->testMode);
    EXPECT_TRUE(ads->loads.empty());
    ads->report("init", "");
    ASSERT_EQ(ads->loads.size(), 1u);
    EXPECT_EQ(ads->loads[0], std::make_pair(AdType::Banner, settings().adsBannerAndroid));
    publicidad().cargarAds();
    EXPECT_EQ(ads->loads[1],
              std::make_pair(AdType::Interstitial, settings().adsInterstitialAndroid));
}

TEST_F(PublicidadTest, BannerSitsAt944OnAndroid) {
    publicidad().crearBanner();
    ASSERT_EQ(ads->shows.size(), 1u);
    EXPECT_EQ(ads->shows[0].first, AdType::Banner);
    EXPECT_EQ(ads->shows[0].second, shell::Publicidad::kAndroidBannerTop);
}

class PublicidadIosTest : public PublicidadTest {
protected:
    PublicidadIosTest() : PublicidadTest(ios()) {}
    static HarnessOptions ios() {
        HarnessOptions o;
        o.profile = platform::PlatformProfile::Ios;
        return o;
    }
};

TEST_F(PublicidadIosTest, OtherPlatformsUseTheirOwnIdentifiersAndTheBottomOfTheScreen) {
    publicidad().iniciarAds();
    ads->report("init", "");
    EXPECT_EQ(ads->appId, settings().adsAppIdOther);
    EXPECT_EQ(ads->loads.at(0).second, settings().adsBannerOther);
    EXPECT_EQ(publicidad().interstitial(), settings().adsInterstitialOther);
    publicidad().crearBanner();
    // Without a top position the banner goes to the bottom of the screen, whereas Android passes a
    // fixed one.
    EXPECT_EQ(ads->shows.at(0).second, std::nullopt);
}

TEST_F(PublicidadTest, LeavingWithoutALoadedInterstitialClosesAtOnce) {
    publicidad().iniciarAds();
    // With nothing loaded there is no event to wait for, so the callback runs inside this call.
    publicidad().crearAdsDetalles(destroyInterface);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(ads->bannerHides, 1);
    EXPECT_TRUE(ads->shows.empty());
}

TEST_F(PublicidadTest, LoadedInterstitialShowsAndTheDetailClosesWhenItIsDisplayed) {
    publicidad().iniciarAds();
    ads->interstitialLoaded = true;
    publicidad().crearAdsDetalles(destroyInterface);
    ASSERT_EQ(ads->shows.size(), 1u);
    EXPECT_EQ(ads->shows[0].first, AdType::Interstitial);
    EXPECT_EQ(destroyed, 0);
    // The type of the event counts as well as its phase: a banner coming up must not close the
    // detail.
    ads->report("displayed", "banner");
    EXPECT_EQ(destroyed, 0);
    ads->report("displayed", "interstitial");
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(ads->bannerHides, 1);
    // The callback has been used by now. Neither a second report nor the end of the waiting time
    // may run it again, so the count stays at 1.
    ads->report("displayed", "interstitial");
    harness.advance(settings().adsDisplayedTimeoutS * 1000 + 100);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(PublicidadTest, InterstitialThatNeverReportsDisplayedStillClosesTheDetail) {
    publicidad().iniciarAds();
    ads->interstitialLoaded = true;
    platform::LogCapture log;
    publicidad().crearAdsDetalles(destroyInterface);
    // The setting is in seconds and the harness clock in milliseconds. With a wait of 5 s the
    // detail is still open at 4950 ms and closed at 5050 ms.
    const double waitMs = settings().adsDisplayedTimeoutS * 1000.0;
    harness.advance(waitMs - 50);
    EXPECT_EQ(destroyed, 0);
    harness.advance(100);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(ads->bannerHides, 1);
    EXPECT_TRUE(log.contains("Interstitial not displayed after 5 s: closing the match detail"));
    // A late "displayed" does not close it twice, and the next detail works as before.
    ads->report("displayed", "interstitial");
    EXPECT_EQ(destroyed, 1);
    // With no interstitial loaded this second detail closes at once and takes the count from 1 to
    // 2, which shows that the timeout left no waiting state behind.
    ads->interstitialLoaded = false;
    publicidad().crearAdsDetalles(destroyInterface);
    EXPECT_EQ(destroyed, 2);
}

TEST_F(PublicidadTest, ErrorsAreOnlyLogged) {
    publicidad().iniciarAds();
    platform::LogCapture log;
    ads->report("failed", "interstitial", "No fill");
    EXPECT_TRUE(log.contains("Error en los ADS ====="));
    EXPECT_TRUE(log.contains("No fill"));
    EXPECT_TRUE(log.contains("{}"));
    EXPECT_TRUE(log.contains("ADS: name=adsRequest, phase=failed, response=No fill, "
                             "provider=scripted, type=interstitial"));
    // A failure starts no new request. The list is empty from the start because "init" was never
    // reported, so any load here would come from the error.
    EXPECT_TRUE(ads->loads.empty());
    EXPECT_TRUE(ads->shows.empty());
    EXPECT_EQ(ads->bannerHides, 0);
}

TEST(AdIdentifiers, HaveTheNetworksShape) {
    // A valid identifier is the prefix, sixteen digits, the separator and ten digits, with '~' for
    // apps and '/' for ad units. Each rejected one breaks a single part: the separator, a last
    // group of nine digits, a letter among the sixteen, or the prefix; the last is empty.
    const std::tuple<const char*, char, bool> cases[] = {
        {"ca-app-pub-4827103956281740~6210394857", '~', true},
        {"ca-app-pub-4827103956281740/3908152746", '/', true},
        {"ca-app-pub-4827103956281740/3908152746", '~', false},
        {"ca-app-pub-4827103956281740/390815274", '/', false},
        {"ca-app-pub-48271039562817x0/3908152746", '/', false},
        {"ca-app-pib-4827103956281740/3908152746", '/', false},
        {"", '/', false},
    };
    for (const auto& [id, separator, valid] : cases) {
        EXPECT_EQ(shell::validAdIdentifier(id, separator), valid) << id;
    }
    // The settings file in the resources goes through the same check, so a mistyped identifier
    // there fails this test.
    const app::AppSettings shipped =
        app::loadSettings(std::filesystem::path(VELMORA_RESOURCES_DIR) / "velmora.conf", {});
    for (const std::string& appId : {shipped.adsAppIdAndroid, shipped.adsAppIdOther}) {
        EXPECT_TRUE(shell::validAdIdentifier(appId, '~')) << appId;
    }
    for (const std::string& unit : {shipped.adsBannerAndroid, shipped.adsInterstitialAndroid,
                                    shipped.adsBannerOther, shipped.adsInterstitialOther}) {
        EXPECT_TRUE(shell::validAdIdentifier(unit, '/')) << unit;
    }
}

} // namespace
} // namespace velmora::testing
