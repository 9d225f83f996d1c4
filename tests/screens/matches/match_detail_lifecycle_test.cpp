// SPDX-License-Identifier: MIT
#include "screens/matches/match_detail_support.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

bool detailOpen(DetailHarness& h) {
    return h.app().velmora().matchDetail().isOpen();
}

// Copies the calls logged from position `from` on. `from` must not lie past the end, so it comes
// from an earlier length of the log.
std::vector<std::string> callsSince(const RecordingShell& log, std::size_t from) {
    return {log.calls.begin() + static_cast<std::ptrdiff_t>(from), log.calls.end()};
}

TEST(MatchDetailTabs, BannerOnTheMatchTabOnlyAndAnInterstitialForEachLineupVisit) {
    DetailHarness h;
    h.open(kLiveLineups);
    EXPECT_EQ(h.log.calls, (std::vector<std::string>{"cargarAds", "crearBanner"}));
    EXPECT_TRUE(h.log.bannerShown);

    h.showLineups();
    EXPECT_FALSE(h.log.bannerShown);
    // The opening logged two calls, checked above, so position 2 is where this tab visit starts.
    EXPECT_EQ(callsSince(h.log, 2), (std::vector<std::string>{"cancelarAds", "cargarAds"}));
    EXPECT_TRUE(h.app().showsImage("images/campo.png"));
    EXPECT_FALSE(h.app().showsText("Possession"));

    h.showMatch();
    EXPECT_TRUE(h.log.bannerShown);
    EXPECT_TRUE(h.app().showsText("Possession"));
    EXPECT_FALSE(h.app().showsImage("images/campo.png"));
}

TEST(MatchDetailTabs, TheCurrentTabIgnoresTaps) {
    DetailHarness h;
    h.open(kTimed);
    // A tap on the current tab must ask nothing of the shell, so comparing the log's length is
    // enough.
    const std::size_t before = h.log.calls.size();
    h.showMatch();
    EXPECT_EQ(h.log.calls.size(), before);
    h.showLineups();
    const std::size_t onLineups = h.log.calls.size();
    h.showLineups();
    EXPECT_EQ(h.log.calls.size(), onLineups);
    // The events band belongs to the match tab.
    EXPECT_FALSE(h.app().showsText("Events"));
    h.showMatch();
    EXPECT_TRUE(h.app().showsText("Events"));
}

TEST(MatchDetailOpening, SlidesInFromTheRight) {
    DetailHarness h;
    // Calls abrirPartido directly, because open() also waits 800 and the slide would be over
    // before the first look.
    h.app().velmora().abrirPartido(std::to_string(kScoreNoEvents));
    h.app().advance(50);
    const auto early = drawnTextBounds(h.app().platform(), "FINAL");
    h.app().advance(700);
    const auto settled = drawnTextBounds(h.app().platform(), "FINAL");
    ASSERT_EQ(settled.size(), 1u);
    EXPECT_NEAR(settled[0].center().x(), 384, 1);
    // After 50 the text is either still outside the visible area, and so not found, or well to the
    // right of its resting place at 384.
    EXPECT_TRUE(early.empty() || early[0].center().x() > 500);
}

TEST(MatchDetailClosing, WithoutAnInterstitialTheDetailGoesAtOnceAndTouchesComeBack) {
    DetailHarness h;
    h.open(kScoreNoEvents);
    const std::size_t before = h.log.calls.size();
    ASSERT_TRUE(h.app().tapImage("images/btn_volver_white.png"));
    EXPECT_FALSE(detailOpen(h));
    EXPECT_FALSE(h.app().showsText("FINAL"));
    EXPECT_EQ(callsSince(h.log, before),
              (std::vector<std::string>{"crearAdsDetalles", "tabs.removerListenerTab Partidos",
                                        "navbar.addListeners", "crearBanner"}));
    EXPECT_TRUE(h.log.bannerShown);
}

TEST(MatchDetailClosing, WithAnInterstitialTheDetailWaitsWithItsBackButtonOff) {
    DetailHarness h;
    // With an interstitial loaded, closing waits for it: pendingClose holds what finishes the
    // closing, and the test runs it by hand below.
    h.log.interstitialLoaded = true;
    h.open(kScoreNoEvents);
    ASSERT_TRUE(h.app().tapImage("images/btn_volver_white.png"));
    EXPECT_TRUE(detailOpen(h));
    const std::size_t asked = h.log.calls.size();
    h.app().tapImage("images/btn_volver_white.png");
    EXPECT_EQ(h.log.calls.size(), asked);
    ASSERT_TRUE(h.log.pendingClose);
    h.log.pendingClose();
    EXPECT_FALSE(detailOpen(h));
    EXPECT_EQ(h.log.calls.back(), "crearBanner");
}

TEST(MatchDetailClosing, ALateCloseFromAnEarlierOpeningLeavesTheNextDetailAlone) {
    DetailHarness h;
    h.log.interstitialLoaded = true;
    h.open(kScoreNoEvents);
    h.app().tapImage("images/btn_volver_white.png");
    // Keeps a copy, since the callback has to run after its own detail was destroyed and another
    // one opened.
    auto stale = h.log.pendingClose;
    h.app().velmora().matchDetail().destroyInterface();
    h.open(kTimed);
    stale();
    EXPECT_TRUE(detailOpen(h));
    EXPECT_TRUE(h.app().showsText("The game has not started."));
}

TEST(MatchDetailOpening, AnIndexThatNamesNoMatchOpensNothingAndGivesTheTouchesBack) {
    // The fixture's matches are numbered 1 to 10, so 0 and 11 lie just outside. "1x" shows that a
    // number followed by other text is refused, not read as 1.
    for (const char* index : {"0", "11", "-1", "x", "", "1x"}) {
        DetailHarness h;
        h.app().velmora().abrirPartido(index);
        EXPECT_FALSE(detailOpen(h)) << index;
        EXPECT_EQ(h.log.calls, (std::vector<std::string>{"tabs.removerListenerTab Partidos",
                                                         "navbar.addListeners", "crearBanner"}))
            << index;
    }
}

TEST(MatchDetailLifecycle, TwoHundredOpeningsLeaveNodesAndTimersWhereTheyWere) {
    DetailHarness h;
    auto& platform = h.app().platform();
    const std::size_t nodes = countNodes(platform.display());
    const std::size_t timers = platform.runtime().pendingTimers();
    // Even passes close midway through the slide, odd ones after it. The index cycles through 1 to
    // 10, and the line-ups open on odd multiples of 3: k = 3 visits them in match 4, while k = 6
    // is even and does not.
    for (int k = 0; k < 200; ++k) {
        h.app().velmora().abrirPartido(std::to_string(1 + k % 10));
        if (k % 2) {
            h.app().advance(800);
            if (k % 3 == 0) {
                h.showLineups();
            }
            ASSERT_TRUE(h.app().tapImage("images/btn_volver_white.png")) << k;
        } else {
            // Closed while it still slides in.
            h.app().advance(100);
            h.app().velmora().matchDetail().cerrarPlantilla();
        }
        ASSERT_FALSE(detailOpen(h)) << k;
    }
    h.app().advance(100);
    EXPECT_EQ(countNodes(platform.display()), nodes);
    EXPECT_EQ(platform.runtime().pendingTimers(), timers);
    EXPECT_FALSE(platform.runtime().tweensRunning());
}

TEST(MatchDetailWithTheAppsShell, BannerFollowsTheTabsAndTheInterstitialComesOnLeaving) {
    DetailHarness h({}, ShellChoice::App);
    auto& ads = h.app().platform().ads();
    h.open(kLiveLineups);
    h.app().advance(3000);
    EXPECT_TRUE(ads.bannerVisible);
    h.showLineups();
    h.app().advance(3000);
    EXPECT_FALSE(ads.bannerVisible);
    h.showMatch();
    h.app().advance(500);
    EXPECT_TRUE(ads.bannerVisible);

    // Needed for what follows: with nothing loaded, the back tap would close the detail at once.
    ASSERT_TRUE(ads.interstitialLoaded);
    ASSERT_TRUE(h.app().tapImage("images/btn_volver_white.png"));
    EXPECT_TRUE(ads.interstitialVisible);
    EXPECT_TRUE(detailOpen(h));
    // The detail goes once the interstitial has shown, behind it.
    h.app().advance(500);
    EXPECT_FALSE(detailOpen(h));
    EXPECT_TRUE(ads.interstitialVisible);
}

TEST(MatchDetailWithTheAppsShell, TwoHundredOpeningsWithoutInterstitialsLeaveCountsAlone) {
    HarnessOptions options;
    // With no interstitial to wait for, the back tap closes the detail at once, which the loop
    // relies on when it checks right after the tap.
    options.ads = platform::AdProvider::NoFill;
    DetailHarness h(options, ShellChoice::App);
    auto& platform = h.app().platform();
    // Lets the start settle before counting. The same wait comes before the final counts, so both
    // are taken at rest.
    h.app().advance(3000);
    const std::size_t nodes = countNodes(platform.display());
    const std::size_t timers = platform.runtime().pendingTimers();
    for (int k = 0; k < 200; ++k) {
        h.open(1 + k % 10);
        if (k % 4 == 0) {
            h.showLineups();
        }
        ASSERT_TRUE(h.app().tapImage("images/btn_volver_white.png")) << k;
        ASSERT_FALSE(detailOpen(h)) << k;
    }
    h.app().advance(3000);
    EXPECT_EQ(countNodes(platform.display()), nodes);
    EXPECT_EQ(platform.runtime().pendingTimers(), timers);
}

} // namespace
} // namespace velmora::testing
