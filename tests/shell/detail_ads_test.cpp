// SPDX-License-Identifier: MIT
#include "platform/ads/house_ads.h"
#include "shell/shell_fixture.h"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

// Opens and leaves a match detail the way the match list and the detail call the shell: the
// row hides the banner and takes the touches, the detail requests an interstitial and shows the
// banner on its summary view; its back button hands over to the advertising module.
class DetailAdsTest : public ShellTest {
protected:
    explicit DetailAdsTest(HarnessOptions options = {}) : ShellTest(std::move(options)) {}

    const app::Shell& shell() { return harness.velmora().shell(); }
    void openDetail() {
        shell().publicidad.cancelarAds();
        app::takeTouches(harness.platform().scenes(), shell());
        shell().publicidad.cargarAds();
        shell().publicidad.crearBanner();
        detailOpen = true;
    }
    void leaveDetail() {
        shell().publicidad.crearAdsDetalles([this] {
            detailOpen = false;
            app::giveTouchesBack(harness.platform().scenes(), shell(), current());
            shell().publicidad.crearBanner();
        });
    }
    const platform::AdState& ads() { return harness.platform().ads(); }

    bool detailOpen = false;
};

TEST_F(DetailAdsTest, InterstitialShowsOnLeavingNeverOnOpeningAndTheListIsUsableAfterIt) {
    startToMatchList();
    openDetail();
    harness.advance(platform::HouseAds::kLoadMs + 100);
    EXPECT_TRUE(ads().interstitialLoaded);
    EXPECT_FALSE(ads().interstitialVisible);
    EXPECT_TRUE(detailOpen);

    leaveDetail();
    EXPECT_TRUE(ads().interstitialVisible);
    // The detail closes behind the interstitial once it is displayed.
    EXPECT_TRUE(detailOpen);
    harness.advance(platform::HouseAds::kDisplayMs + 50);
    EXPECT_FALSE(detailOpen);
    EXPECT_TRUE(ads().interstitialVisible);

    harness.tap(672 - 46, 46);
    EXPECT_FALSE(ads().interstitialVisible);
    EXPECT_TRUE(ads().bannerVisible);
    EXPECT_TRUE(sceneListening("Partidos"));
    EXPECT_TRUE(navbar().menuListening());
    ASSERT_TRUE(harness.tapText("STANDINGS"));
    EXPECT_EQ(current(), "Tabla");
}

class NoFillDetailAdsTest : public DetailAdsTest {
protected:
    NoFillDetailAdsTest() : DetailAdsTest(noFill()) {}
    static HarnessOptions noFill() {
        HarnessOptions o;
        o.ads = platform::AdProvider::NoFill;
        return o;
    }
};

TEST_F(NoFillDetailAdsTest, LeavingWithNoInterstitialClosesAtOnce) {
    startToMatchList();
    openDetail();
    harness.advance(platform::HouseAds::kLoadMs + 100);
    leaveDetail();
    EXPECT_FALSE(detailOpen);
    EXPECT_FALSE(ads().interstitialVisible);
    EXPECT_TRUE(sceneListening("Partidos"));
    EXPECT_FALSE(tabs().listening(1));
    EXPECT_TRUE(tabs().listening(2));
}

} // namespace
} // namespace velmora::testing
