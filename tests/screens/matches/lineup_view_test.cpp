// SPDX-License-Identifier: MIT
#include "screens/matches/match_detail_support.h"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

// The two tabs are centred on the halves of the pitch: 104 + 140 and 104 + 420. The marker of the
// selected tab is expected at the same x.
constexpr double kHomeTabX = 244;
constexpr double kAwayTabX = 524;
constexpr double kTabsY = 368 + 38;

// FixtureMatch counts from 1 and the list from 0. The result refers to the feed's own record, so
// the tests change it before h.open() for the view to be built from the change.
feed::Partido& match(DetailHarness& h, FixtureMatch which) {
    return h.app().velmora().feed().retornarPartidos().partido[which - 1];
}

// The name has to be drawn exactly once, or its height would be ambiguous. A missing name is
// reported and yields 0, so the differences worked out from it fail too.
double nameY(DetailHarness& h, const std::string& name) {
    const auto found = drawnTextBounds(h.app().platform(), name);
    EXPECT_EQ(found.size(), 1u) << name;
    return found.empty() ? 0 : found.back().center().y();
}

void tapAwayTab(DetailHarness& h) {
    h.app().tap(kAwayTabX, kTabsY);
    h.app().advance(50);
}

void tapHomeTab(DetailHarness& h) {
    h.app().tap(kHomeTabX, kTabsY);
    h.app().advance(50);
}

TEST(LineupScreen, EachTeamsFormationLabelWithItsTab) {
    DetailHarness h;
    h.open(kLiveLineups);
    h.showLineups();
    EXPECT_TRUE(h.app().showsText("4-4-2"));
    EXPECT_FALSE(h.app().showsText("4-2-3-1"));
    EXPECT_TRUE(h.app().showsText("Alisson"));
    const auto marker = drawnImageBounds(h.app().platform(), "images/tab_formacion_over.png");
    ASSERT_EQ(marker.size(), 1u);
    EXPECT_NEAR(marker[0].center().x(), kHomeTabX, 1);

    tapAwayTab(h);
    EXPECT_TRUE(h.app().showsText("4-2-3-1"));
    EXPECT_FALSE(h.app().showsText("4-4-2"));
    EXPECT_FALSE(h.app().showsText("Alisson"));
    EXPECT_TRUE(h.app().showsText("De Gea"));
    EXPECT_NEAR(
        drawnImageBounds(h.app().platform(), "images/tab_formacion_over.png").at(0).center().x(),
        kAwayTabX, 1);
    // Tapping the selected tab again changes nothing.
    tapAwayTab(h);
    EXPECT_TRUE(h.app().showsText("4-2-3-1"));
    tapHomeTab(h);
    EXPECT_TRUE(h.app().showsText("4-4-2"));
}

TEST(LineupScreen, OuterDefendersOfABackFourStandTenLower) {
    DetailHarness h;
    h.open(kLiveLineups);
    h.showLineups();
    EXPECT_DOUBLE_EQ(nameY(h, "Alexander-Arnold") - nameY(h, "Gomez"), 10);
    EXPECT_DOUBLE_EQ(nameY(h, "Robertson") - nameY(h, "Van Dijk"), 10);
    // A line hangs its shirts 60 below the goalkeeper's name; each name hangs 55 below its shirt.
    EXPECT_DOUBLE_EQ(nameY(h, "Gomez") - nameY(h, "Alisson"), 60 + 55);
}

TEST(LineupScreen, AnAwayMidfieldOfFourStandsTenHigherThanTheHomeOne) {
    DetailHarness h;
    // Gives both teams the same formation and names, so a difference in height can come from the
    // side alone.
    match(h, kLiveLineups).formacion_visitante = kLineup442;
    h.open(kLiveLineups);
    h.showLineups();
    // Read before the tab changes, as the home names leave the screen with it.
    const double homeOuter = nameY(h, "Henderson");
    const double homeInner = nameY(h, "Wijnaldum");
    const double defence = nameY(h, "Gomez");
    tapAwayTab(h);
    // The defence is level for both teams, so the 10 found next belongs to the midfield itself:
    // 105 against 95 for the outer players, 90 against 80 for the inner ones.
    EXPECT_DOUBLE_EQ(nameY(h, "Gomez"), defence);
    EXPECT_DOUBLE_EQ(homeOuter - nameY(h, "Henderson"), 10);
    EXPECT_DOUBLE_EQ(homeInner - nameY(h, "Wijnaldum"), 10);
}

TEST(LineupScreen, KeeperShirtForEveryTeamAndTheTeamsShirtOrThePlaceholderForTheRest) {
    {
        DetailHarness h;
        h.open(kLiveLineups);
        h.showLineups();
        EXPECT_EQ(drawnImageBounds(h.app().platform(), "images/shirts/Fportero.png").size(), 1u);
        // Ten outfield players and the header's team picture.
        EXPECT_EQ(drawnImageBounds(h.app().platform(), "images/shirts/Fliverpool.png").size(), 11u);
    }
    DetailHarness h;
    match(h, kTbd).formacion_local = kLineup442;
    // A name with no shirt picture of its own brings the placeholder. It is counted 10 times and
    // not 11, so the header does not draw it as the team picture.
    match(h, kTbd).eq_local = "NO SUCH TEAM";
    h.open(kTbd);
    h.showLineups();
    EXPECT_EQ(drawnImageBounds(h.app().platform(), "images/shirts/Fportero.png").size(), 1u);
    EXPECT_EQ(drawnImageBounds(h.app().platform(), "images/shirts/noLineup.png").size(), 10u);
}

TEST(LineupScreen, WithoutAHomeLineupOnlyTheNotice) {
    for (const auto& [lang, notice] :
         {std::pair{"en", "Team formations are not yet available"},
          std::pair{"es", "Las formaciones de los equipos aún no estan disponibles"}}) {
        HarnessOptions options;
        options.lang = lang;
        DetailHarness h(options);
        // Even with an away line-up present, a missing home one takes away the pitch, the tabs and
        // the share button.
        match(h, kTimed).formacion_visitante = kLineup4231;
        h.open(kTimed);
        h.showLineups();
        EXPECT_TRUE(h.app().showsText(notice)) << lang;
        EXPECT_FALSE(h.app().showsImage("images/campo.png")) << lang;
        EXPECT_FALSE(h.app().showsImage("images/tab_formacion.png")) << lang;
        EXPECT_FALSE(
            h.app().showsImage(std::string("images/btn_compartir_formacion_") + lang + ".png"))
            << lang;
    }
}

TEST(LineupScreen, AnUnusableLineupGetsTheNoticeAndTheOtherTeamStillWorks) {
    {
        DetailHarness h;
        h.open(kHomeLineupOnly);
        h.showLineups();
        EXPECT_TRUE(h.app().showsText("4-4-2"));
        h.app().drag(384, 950, 384, 300);
        h.app().advance(1500);
        EXPECT_TRUE(h.app().showsImage("images/btn_compartir_formacion_en.png"));
        // Scrolls back down so that the tabs are under the fixed point tapAwayTab() presses.
        h.app().drag(384, 450, 384, 1000);
        h.app().advance(1500);
        tapAwayTab(h);
        EXPECT_TRUE(h.app().showsText("Team formations are not yet available"));
        // Scrolls to where the button was found for the home team, so its absence is not just a
        // matter of being out of view.
        h.app().drag(384, 950, 384, 300);
        h.app().advance(1500);
        EXPECT_FALSE(h.app().showsImage("images/btn_compartir_formacion_en.png"));
    }
    DetailHarness h;
    // Three parts, one short of the four a line-up needs, so even the goalkeeper is not drawn.
    match(h, kLiveLineups).formacion_local = "Alisson/Gomez,Van Dijk/Salah";
    h.open(kLiveLineups);
    h.showLineups();
    EXPECT_TRUE(h.app().showsText("Team formations are not yet available"));
    EXPECT_FALSE(h.app().showsText("Alisson"));
    tapAwayTab(h);
    EXPECT_TRUE(h.app().showsText("4-2-3-1"));
    EXPECT_FALSE(h.app().showsText("Team formations are not yet available"));
}

TEST(LineupScreen, LineSizesWithoutARuleAreSpreadAcrossThePitch) {
    DetailHarness h;
    // Two defenders share the 560 units in slots of 280, centred at 244 and 524; five forwards get
    // slots of 112, the first centred at 104 + 56 = 160 and the last at 664 - 56 = 608.
    match(h, kLiveLineups).formacion_local = "K/D1,D2/M1/F1,F2,F3,F4,F5";
    h.open(kLiveLineups);
    h.showLineups();
    EXPECT_TRUE(h.app().showsText("2-1-5"));
    const auto x = [&](const char* name) {
        return drawnTextBounds(h.app().platform(), name).at(0).center().x();
    };
    EXPECT_NEAR(x("D1"), 244, 0.5);
    EXPECT_NEAR(x("D2"), 524, 0.5);
    EXPECT_NEAR(x("M1"), 384, 0.5);
    EXPECT_NEAR(x("F1"), 160, 0.5);
    EXPECT_NEAR(x("F5"), 608, 0.5);
}

} // namespace
} // namespace velmora::testing
