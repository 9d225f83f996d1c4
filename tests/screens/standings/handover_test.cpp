// SPDX-License-Identifier: MIT
#include "screens/standings/standings_fixture.h"

#include <gtest/gtest.h>

namespace velmora::standings {
namespace {

using testing::StandingsApp;

// The part before the bar names the competition and is what sorts a fixture into league or cup;
// the part after it varies from round to round.
constexpr const char* kLeagueStage = "English Premier League | Jornada 17";
constexpr const char* kCupStage = "Champions League | Fase de Grupos";

// Colour channels are floating point, hence the tolerance. A label that is not drawn counts as not
// green, so a true result also proves that the tab is on screen.
bool isGreen(StandingsApp& app, const char* label) {
    const auto t = app.text(label);
    return t && std::abs(t->color.g - style::kTabGreen.g) < 1e-3 &&
           std::abs(t->color.r - style::kTabGreen.r) < 1e-3;
}

// The app on the picker with both competitions filled and the detail openers captured.
class Handover : public ::testing::Test {
protected:
    void SetUp() override {
        auto& feed = app.feed();
        feed.retornarPosiciones() = {testing::league(6)};
        feed.retornarPosicionesChampions() = testing::eightGroups();
        // Five league scorers against three in the cup: the size of the list handed to a card
        // tells which competition it came from.
        feed.retornarGoleadores() = testing::scorers(5);
        feed.retornarGoleadoresChampions() = testing::scorers(3);
        // League and cup fixtures are mixed on purpose. Tottenham has one league match and two cup
        // matches, at home and away, while Chelsea has none, so a filter that looks at the club
        // alone or the stage alone gives a wrong list.
        feed.retornarPartidos().partido = {
            testing::partido("LIVERPOOL", "NAPOLI", kCupStage, "2018-12-11", 1, 0),
            testing::partido("LIVERPOOL", "MANCHESTER UNITED", kLeagueStage, "2018-12-16"),
            testing::partido("ARSENAL", "HUDDERSFIELD TOWN", kLeagueStage, "2018-12-08", 1, 0),
            testing::partido("WOLVERHAMPTON", "LIVERPOOL", kLeagueStage, "2018-12-21"),
            testing::partido("PARIS SAINT-GERMAIN", "LIVERPOOL", kCupStage, "2018-11-28", 2, 1),
            testing::partido("TOTTENHAM HOTSPUR", "INTER", kCupStage, "2018-11-28", 1, 0),
            testing::partido("ARSENAL", "TOTTENHAM HOTSPUR", kLeagueStage, "2018-12-02", 4, 2),
            testing::partido("FC BARCELONA", "TOTTENHAM HOTSPUR", kCupStage, "2018-12-11"),
        };
        // Recording is on before the picker is shown, so the record also holds the calls of that
        // showing. Tests that compare calls therefore clear the list just before the action they
        // look at.
        shell = &app.recordShell();
        app.showPicker();
    }

    // Puts both clubs of each handed fixture into one string, in the order received, so that a
    // whole list can be compared at once.
    std::vector<std::string> opponents() const {
        std::vector<std::string> out;
        for (const auto& p : openers.teamMatches) {
            out.push_back(p.equipo_local + " v " + p.equipo_visitante);
        }
        return out;
    }

    // Declared before the app, which keeps working with its address: members are destroyed in
    // reverse order, so the openers outlive the app.
    velmora::testing::RecordingOpeners openers;
    StandingsApp app{"en", {}, testing::Shell::Recorded, &openers};
    // Does not own the shell; it points at the recorder that the app returns in SetUp.
    velmora::testing::RecordingShell* shell = nullptr;
};

TEST_F(Handover, AClubRowHandsOnlyItsFixturesOfThatCompetitionToTheTeamDetail) {
    const struct {
        const char* competition;
        std::vector<std::string> expected;
    } cases[] = {
        {"Premier League", {"ARSENAL v TOTTENHAM HOTSPUR"}},
        {"Champions League", {"TOTTENHAM HOTSPUR v INTER", "FC BARCELONA v TOTTENHAM HOTSPUR"}},
    };
    for (const auto& c : cases) {
        app.tapAndSettle(c.competition);
        app.tapAndSettle("TOTTENHAM HOTSPUR");
        ASSERT_TRUE(openers.closeTeam) << c.competition;
        // The row is drawn in capitals, but the detail gets the name in lower case.
        EXPECT_EQ(openers.teams.back(), "tottenham hotspur");
        EXPECT_EQ(opponents(), c.expected) << c.competition;
        // The detail has to close before back(), because the screen ignores its back button while
        // a detail is open. Emptying the callback afterwards makes the ASSERT of the next round
        // prove that a new one was handed over.
        openers.closeTeam();
        openers.closeTeam = nullptr;
        app.back();
    }
}

TEST_F(Handover, AClubWithoutFixturesInTheCompetitionOpensAnEmptyList) {
    app.tapAndSettle("Premier League");
    app.tapAndSettle("CHELSEA");
    // An empty fixture list alone would also be seen if nothing had opened, so the opened club is
    // checked first.
    EXPECT_EQ(openers.teams.size(), 1u);
    EXPECT_EQ(openers.teams.back(), "chelsea");
    EXPECT_TRUE(openers.teamMatches.empty());
}

TEST_F(Handover, WhileTheTeamDetailIsOpenNothingOfTheScreenReactsAndItsCloseReturnsToTabOne) {
    app.tapAndSettle("Premier League");
    app.tapAndSettle("LIVERPOOL");
    ASSERT_EQ(openers.teams.size(), 1u);
    // The team detail is not drawn by this test, so the screen beneath is within reach.
    app.tapAndSettle("CHELSEA");
    // Together with the row tapped before, these try all three ways out: another club, another tab
    // and the back button. One recorded team, a green first tab and the league's title then show
    // that each was ignored.
    app.tapAndSettle("Top Scorers");
    app.back();
    EXPECT_EQ(openers.teams.size(), 1u);
    EXPECT_TRUE(isGreen(app, "Standings"));
    EXPECT_TRUE(app.harness().showsText("PREMIER LEAGUE"));

    openers.closeTeam();
    app.settle();
    EXPECT_TRUE(isGreen(app, "Standings"));
    // A second recorded team is the proof that the rows listen again after the close.
    app.tapAndSettle("CHELSEA");
    EXPECT_EQ(openers.teams.size(), 2u);
    EXPECT_EQ(openers.teams.back(), "chelsea");
}

TEST_F(Handover, AScorerRowOpensTheCardAndItsCloseReturnsToTheScorersTab) {
    const struct {
        const char* competition;
        const char* scorersTab;
        std::size_t listSize;
    } cases[] = {{"Premier League", "Top Scorers", 5}, {"Champions League", "Top Scorers", 3}};
    for (const auto& c : cases) {
        // Cards add up over the rounds, so the list is emptied to let each competition count from
        // one.
        openers.cards.clear();
        app.tapAndSettle(c.competition);
        app.tapAndSettle(c.scorersTab);
        // Cleared after the tab change, so that only the calls of the row tap remain.
        shell->calls.clear();
        app.tapAndSettle("3. Salah");
        ASSERT_EQ(openers.cards.size(), 1u) << c.competition;
        EXPECT_EQ(openers.cards.back(), 3);
        EXPECT_EQ(openers.cardList.size(), c.listSize) << c.competition;
        // The card number is the rank, counted from 1, while the list handed along counts from 0:
        // card 3 is element 2.
        EXPECT_EQ(openers.cardList.at(2).jugador, "Salah");
        // The tabs and the navbar were already silenced when the standings screen opened, so only
        // the ads are left to cancel.
        EXPECT_EQ(shell->calls, std::vector<std::string>{"cancelarAds"});

        // Covered: the rows, the tabs and the back button stay deaf.
        app.tapAndSettle("2. Kane");
        app.tapAndSettle("Standings");
        app.back();
        EXPECT_EQ(openers.cards.size(), 1u) << c.competition;
        EXPECT_TRUE(isGreen(app, c.scorersTab));

        // A card may close after the user went nowhere else: the scorers tab is current again
        // even when another tab had been current in between.
        openers.closeCard();
        app.settle();
        EXPECT_TRUE(isGreen(app, c.scorersTab)) << c.competition;
        EXPECT_TRUE(app.harness().showsText("3. Salah"));
        app.tapAndSettle("2. Kane");
        EXPECT_EQ(openers.cards.size(), 2u) << c.competition;
        EXPECT_EQ(openers.cards.back(), 2);
        // The second card must close too, or back() would be ignored and the next round would not
        // start on the picker.
        openers.closeCard();
        app.back();
    }
}

TEST_F(Handover, TheBackButtonGivesTheTouchesBackAndShowsTheBannerOnce) {
    for (const char* competition : {"Premier League", "Champions League"}) {
        app.tapAndSettle(competition);
        shell->calls.clear();
        // Looked up once, while the screen is still open, because the second tap must hit the same
        // spot whether or not the button is still there.
        const QPointF back =
            *platform::findDrawnImage(app.harness().platform(), "images/btn_volver_white.png");
        app.harness().tap(back.x(), back.y());
        // Advances a little instead of settling, so that the second tap follows closely on the
        // first. Had both been handled, the calls compared below would appear twice.
        app.harness().advance(100);
        app.harness().tap(back.x(), back.y());
        app.settle();
        EXPECT_EQ(shell->calls, (std::vector<std::string>{"tabs.removerListenerTab Tabla",
                                                          "navbar.addListeners", "crearBanner"}))
            << competition;
        // One side is made a std::string because comparing two character pointers would compare
        // addresses, not text.
        EXPECT_FALSE(app.screen(competition == std::string("Premier League") ? "TablaInglaterra"
                                                                             : "TablaChampions"));
        // The picker's row picture listens again: the touches went back to the screen beneath.
        EXPECT_TRUE(app.imageListening("images/fondo_partido.png")) << competition;
    }
    // And the picker opens the next screen as usual.
    app.tapAndSettle("Premier League");
    EXPECT_TRUE(app.harness().showsText("PREMIER LEAGUE"));
}

TEST_F(Handover, OpeningAndClosingEachScreenAHundredTimesLeavesNoNodeOrTimerBehind) {
    // Both counts are taken on the picker before anything is opened, and the same baseline serves
    // both competitions. A single node or timer left per round would add up to a hundred here.
    const std::size_t nodes = app.nodeCount();
    const std::size_t timers = app.timerCount();
    for (const char* competition : {"Premier League", "Champions League"}) {
        for (int i = 0; i < 100; ++i) {
            app.tapAndSettle(competition);
            app.back();
        }
        EXPECT_EQ(app.nodeCount(), nodes) << competition;
        EXPECT_EQ(app.timerCount(), timers) << competition;
        EXPECT_FALSE(app.harness().platform().runtime().tweensRunning());
    }
}

} // namespace
} // namespace velmora::standings

namespace velmora::standings {
namespace {

TEST(LeagueLabel, TheSettingsLabelDecidesWhichFixturesAreTheLeagues) {
    velmora::testing::RecordingOpeners openers;
    // Liverpool has a fixture under each label, so only the changed setting can decide which one
    // is handed over. The openers again come before the app that uses them.
    testing::StandingsApp app(
        "en", [](app::AppSettings& s) { s.leagueLabel = "Liga Demo"; }, testing::Shell::Own,
        &openers);
    app.feed().retornarPosiciones() = {testing::league(4)};
    app.feed().retornarPartidos().partido = {
        testing::partido("LIVERPOOL", "EVERTON", "English Premier League | Jornada 16",
                         "2018-12-02"),
        testing::partido("LIVERPOOL", "ARSENAL", "Liga Demo | Jornada 17", "2018-12-09"),
    };
    app.showPicker();
    app.tapAndSettle("Premier League");
    app.tapAndSettle("LIVERPOOL");
    // Stops the test if the list is empty, since front() needs an element.
    ASSERT_EQ(openers.teamMatches.size(), 1u);
    EXPECT_EQ(openers.teamMatches.front().equipo_visitante, "ARSENAL");
}

TEST(RealShell, TheStandingsTabStaysMarkedAndTheBarsListenAgainAfterEachScreen) {
    testing::StandingsApp app;
    app.feed().retornarPosiciones() = {testing::league(4)};
    app.feed().retornarPosicionesChampions() = testing::eightGroups();
    app.showPicker();
    auto& velmora = app.harness().velmora();
    ASSERT_TRUE(velmora.tabs().built());
    // Tab 2 is the current one and stays deaf on the picker and on the screens alike. Tab 1 shows
    // the switching: it listens on the picker, not while a screen is open, and again after back().
    EXPECT_FALSE(velmora.tabs().listening(2));
    EXPECT_TRUE(velmora.tabs().listening(1));
    for (const char* competition : {"Premier League", "Champions League"}) {
        app.tapAndSettle(competition);
        EXPECT_FALSE(velmora.tabs().listening(1)) << competition;
        EXPECT_FALSE(velmora.tabs().listening(2)) << competition;
        EXPECT_FALSE(velmora.navbar().menuListening()) << competition;
        EXPECT_FALSE(velmora.navbar().refreshListening()) << competition;
        app.back();
        EXPECT_TRUE(velmora.tabs().listening(1)) << competition;
        EXPECT_FALSE(velmora.tabs().listening(2)) << competition;
        EXPECT_TRUE(velmora.navbar().menuListening()) << competition;
        EXPECT_TRUE(velmora.navbar().refreshListening()) << competition;
        // The banner has to be up again after each return, not only after the first.
        EXPECT_TRUE(app.harness().platform().ads().bannerVisible) << competition;
    }
}

} // namespace
} // namespace velmora::standings

namespace velmora::standings {
namespace {

bool tabIsGreen(testing::StandingsApp& app, const char* label) {
    const auto t = app.text(label);
    return t && std::abs(t->color.g - style::kTabGreen.g) < 1e-3;
}

// With the app's own scorer card and team detail over the screens: their back buttons bring the
// screen beneath back to the tab it was opened from, listening again.
TEST(RealDetails, TheCardAndTheTeamDetailReturnToTheirTabWithTheRowsListening) {
    testing::StandingsApp app;
    app.feed().retornarPosiciones() = {testing::league(6)};
    app.feed().retornarPosicionesChampions() = testing::eightGroups();
    app.feed().retornarGoleadores() = testing::scorers(5);
    app.feed().retornarGoleadoresChampions() = testing::scorers(3);
    app.showPicker();
    const struct {
        const char* competition;
        const char* screen;
    } cases[] = {{"Premier League", "TablaInglaterra"}, {"Champions League", "TablaChampions"}};
    for (const auto& c : cases) {
        app.tapAndSettle(c.competition);
        platform::Group* screen = app.screen(c.screen);
        ASSERT_TRUE(screen) << c.competition;

        app.tapAndSettle("Top Scorers");
        // Counted after the change to the scorers tab, as the tabs differ in content. An open card
        // must raise this number, and closing it must bring back exactly the same one.
        const std::size_t below = app.nodeCount();
        app.tapAndSettle("3. Salah");
        EXPECT_GT(app.nodeCount(), below) << c.competition;
        // Here the card is really drawn and takes the back button, so the screen beneath stays
        // open.
        app.back();
        EXPECT_EQ(app.nodeCount(), below) << c.competition;
        EXPECT_TRUE(tabIsGreen(app, "Top Scorers")) << c.competition;
        // Opening another card shows that the rows listen again.
        app.tapAndSettle("2. Kane");
        EXPECT_GT(app.nodeCount(), below) << c.competition;
        app.back();

        app.tapAndSettle("Standings");
        app.tapAndSettle("TOTTENHAM HOTSPUR");
        EXPECT_GT(app.nodeCount(), below) << c.competition;
        // The first back closes the team detail alone, with the screen still there on its first
        // tab; the second one closes the screen.
        app.back();
        EXPECT_TRUE(tabIsGreen(app, "Standings")) << c.competition;
        EXPECT_TRUE(app.screen(c.screen)) << c.competition;
        app.back();
        EXPECT_FALSE(app.screen(c.screen)) << c.competition;
    }
}

} // namespace
} // namespace velmora::standings
