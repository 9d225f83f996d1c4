// SPDX-License-Identifier: MIT
#include "screens/standings/standings_fixture.h"

#include <gtest/gtest.h>

namespace velmora::standings {
namespace {

using testing::StandingsApp;

// A point on the first row, level with the middle of its name, where the touches begin.
constexpr QPointF kLeagueRow{384, 309};

class Picker : public ::testing::Test {
protected:
    void SetUp() override {
        app.feed().retornarPosiciones() = {testing::league(20)};
        app.feed().retornarPosicionesChampions() = testing::eightGroups();
        app.showPicker();
    }

    // The league's screen writes its title in capitals and the picker does not, so this text tells
    // the two apart.
    bool leagueOpen() { return app.harness().showsText("PREMIER LEAGUE"); }

    StandingsApp app{"en", {}, testing::Shell::Recorded};
};

TEST_F(Picker, ADragOfMoreThanTenUnitsOpensNothingAndAShorterOneOpens) {
    // The limit itself still opens: 10 is a tap, 11 is a drag. The negative case shows that the
    // direction does not matter.
    const struct {
        double dy;
        bool opens;
    } cases[] = {{11, false}, {-25, false}, {10, true}, {4, true}};
    for (const auto& c : cases) {
        app.showPicker();
        app.drag(kLeagueRow, kLeagueRow + QPointF(0, c.dy));
        EXPECT_EQ(leagueOpen(), c.opens) << c.dy;
        // An opened league is closed again, so that the next drag starts on the picker.
        if (leagueOpen()) {
            app.back();
        }
    }
}

TEST_F(Picker, RowsCarryTheirLogosAndNamesAsWrittenInEveryLanguage) {
    for (const char* lang : {"en", "es"}) {
        // The language is fixed when the app is built, so each one needs its own.
        StandingsApp local(lang);
        local.showPicker();
        EXPECT_TRUE(local.harness().showsText("Premier League")) << lang;
        EXPECT_TRUE(local.harness().showsText("Champions League")) << lang;
        EXPECT_TRUE(local.harness().showsImage("images/leagues/inglaterra.png")) << lang;
        EXPECT_TRUE(local.harness().showsImage("images/leagues/europa.png")) << lang;
    }
    StandingsApp spanish("es");
    spanish.showPicker();
    EXPECT_TRUE(spanish.harness().showsText("Elige un torneo para ver la tabla de posiciones:"));
    EXPECT_TRUE(app.harness().showsText("Pick a tournament to see the standings:"));
}

TEST_F(Picker, TheLogoStandsLeftOfTheNameOnTheVisiblePartOfTheRow) {
    const auto name = app.text("Premier League");
    ASSERT_TRUE(name);
    const double visibleLeft = app.harness().platform().display().canvas().topLeft().x();
    // The name begins more than 43 units inside the visible edge, which leaves that strip to the
    // logo.
    EXPECT_GT(name->bounds.left(), visibleLeft + 43);
    EXPECT_NEAR(name->bounds.center().y(), kLeagueRow.y(), 1);
}

TEST_F(Picker, EachRowOpensItsOwnCompetition) {
    app.tapAndSettle("Premier League");
    EXPECT_TRUE(leagueOpen());
    EXPECT_FALSE(app.harness().showsText("Playoffs"));
    app.back();
    app.tapAndSettle("Champions League");
    EXPECT_TRUE(app.harness().showsText("CHAMPIONS LEAGUE"));
    EXPECT_TRUE(app.harness().showsText("Playoffs"));
}

TEST_F(Picker, ShowingTheSceneHidesAdsShowsTheBannerLoadsAnInterstitialAndMarksItsTab) {
    auto& shell = app.recordShell();
    app.showPicker();
    // The order counts too: ads are cancelled before the new banner is made.
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"cancelarAds", "crearBanner", "cargarAds",
                                                     "tabs.removerListenerTab Tabla"}));
}

TEST_F(Picker, WhileAStandingsScreenIsOpenThePickerNeitherScrollsNorOpens) {
    auto& shell = app.recordShell();
    app.tapAndSettle("Premier League");
    EXPECT_EQ(shell.calls,
              (std::vector<std::string>{"tabs.removeListeners", "navbar.removeListeners",
                                        "cancelarAds", "crearBanner"}));
    // Lift the screen out of the way, so that touches reach the picker beneath it.
    platform::Group* screen = app.screen("TablaInglaterra");
    ASSERT_TRUE(screen);
    screen->setVisible(false);
    shell.calls.clear();
    auto& input = app.harness().platform().input();
    const double top = app.text("Premier League")->bounds.top();
    input.touch(platform::TouchPhase::Began, kLeagueRow);
    // The first move goes past the ten-unit limit and the second would carry the list along.
    input.touch(platform::TouchPhase::Moved, kLeagueRow + QPointF(0, 20));
    input.touch(platform::TouchPhase::Moved, kLeagueRow + QPointF(0, 120));
    EXPECT_EQ(app.text("Premier League")->bounds.top(), top);
    input.touch(platform::TouchPhase::Ended, kLeagueRow + QPointF(0, 120));
    app.harness().tap(kLeagueRow.x(), kLeagueRow.y());
    app.settle();
    // Opening a competition would have called the shell, so an empty record means the tap did
    // nothing.
    EXPECT_TRUE(shell.calls.empty());

    // The screen must be visible again for its back button to be reached.
    screen->setVisible(true);
    app.back();
    // The same gesture as before now scrolls, which shows that it was the open screen that held
    // the list still.
    input.touch(platform::TouchPhase::Began, kLeagueRow);
    input.touch(platform::TouchPhase::Moved, kLeagueRow + QPointF(0, 20));
    input.touch(platform::TouchPhase::Moved, kLeagueRow + QPointF(0, 120));
    EXPECT_GT(app.text("Premier League")->bounds.top(), top);
    input.touch(platform::TouchPhase::Ended, kLeagueRow + QPointF(0, 120));
    // Lets the list come to rest before the row is tapped.
    app.settle();
    app.tapAndSettle("Premier League");
    EXPECT_TRUE(leagueOpen());
}

} // namespace
} // namespace velmora::standings
