// SPDX-License-Identifier: MIT
#include "screens/squads/equipos.h"
#include "squads_feed.h"
#include "support/scene_fixture.h"

namespace velmora::testing {
namespace {

class TeamsSceneTest : public SceneTest {
protected:
    explicit TeamsSceneTest(std::string lang = "en") : SceneTest(inLanguage(std::move(lang))) {
        fillSquadsFeed(harness.velmora().feed());
    }

    // Refers to the feed's own list, so a change made before openScene is what the scene shows.
    std::pmr::vector<feed::PlantillaEquipo>& squads() {
        return harness.velmora().feed().retornarEquipos();
    }

    // Counts the row backgrounds that take touches: one per team in view while the list is active,
    // and none while a detail is open.
    int listeningRows() {
        int count = 0;
        for (const Drawn& d : drawn()) {
            count += d.what == "images/fondo_partido_xs.png" && d.listening;
        }
        return count;
    }
};

struct HeaderCase {
    std::vector<std::string> teams;
    std::vector<std::string> shown;

    // GoogleTest finds this function by the argument's type and uses it to describe the case,
    // naming the teams in place of a dump of the object's bytes.
    friend void PrintTo(const HeaderCase& c, std::ostream* os) {
        *os << c.teams.size() << " teams";
        for (const std::string& team : c.teams) {
            *os << " " << team;
        }
    }
};

// The base fixture is not parameterized, so the parameter interface is added here to provide
// GetParam.
class TeamsSceneHeadersTest : public TeamsSceneTest,
                              public ::testing::WithParamInterface<HeaderCase> {};

// Each header stands over the rows it names, whichever teams there are.
TEST_P(TeamsSceneHeadersTest, HeadersStandOnlyOverTheRowsTheyName) {
    squads().clear();
    for (const std::string& team : GetParam().teams) {
        squads().push_back({team, "", "", "", "", ""});
    }
    openScene("Equipos");
    EXPECT_EQ(textsInOrder("Equipos"), GetParam().shown);
}

// A header appears only if a row follows it, so an empty list draws no text at all. PERÚ stands
// among the clubs because only "MéXICO" counts as the national team, and the rows are sorted
// whatever the feed's order.
INSTANTIATE_TEST_SUITE_P(Teams, TeamsSceneHeadersTest,
                         ::testing::Values(HeaderCase{{"LIVERPOOL", "PERÚ", "ARSENAL", "MéXICO"},
                                                      {"National Team", "MEXICO", "Clubs",
                                                       "ARSENAL", "LIVERPOOL", "PERU"}},
                                           // League clubs only: no club is called a national team.
                                           HeaderCase{{"WATFORD", "ARSENAL", "CHELSEA"},
                                                      {"Clubs", "ARSENAL", "CHELSEA", "WATFORD"}},
                                           HeaderCase{{"MéXICO"}, {"National Team", "MEXICO"}},
                                           HeaderCase{{}, {}}));

TEST_F(TeamsSceneTest, RowsAreLaidOutUnderTheTabBarWithTheirCrests) {
    openScene("Equipos");
    // The first header at the top of the list, which starts at the tab bar's bottom edge.
    EXPECT_NEAR(boundsOf("National Team").center().y(), 209 + 25, 1);
    const QRectF mexico = boundsOf("MEXICO");
    EXPECT_NEAR(mexico.center().y(), 209 + 50 + 35, 1);
    // A header is 50 high and a row 70. With one national team the second header is centred at 209
    // + 50 + 70 + 25 = 354.
    EXPECT_NEAR(boundsOf("Clubs").center().y(), 209 + 50 + 70 + 25, 1);
    // Crests 40 x 40 at the row's left, in image form 3; an unknown team gets the placeholder.
    const QRectF shirt = boundsOf("images/shirts/Fmexico.png");
    EXPECT_NEAR(shirt.width(), 40, 0.5);
    EXPECT_NEAR(shirt.height(), 40, 0.5);
    EXPECT_NEAR(shirt.center().y(), mexico.center().y(), 1);
    EXPECT_LT(shirt.right(), mexico.left());
    EXPECT_NEAR(boundsOf("images/shields/noShield.png").width(), 40, 0.5);
}

TEST_F(TeamsSceneTest, ShowingTheSceneShowsTheBannerAndMarksItsTab) {
    openScene("Equipos");
    EXPECT_EQ(shell.calls,
              (std::vector<std::string>{"crearBanner", "tabs.removerListenerTab Equipos"}));
}

TEST_F(TeamsSceneTest, TapOpensTheDetailAndItsBackButtonGivesTheTouchesBack) {
    openScene("Equipos");
    shell.calls.clear();
    tapOn("LIVERPOOL");
    EXPECT_EQ(shell.calls,
              (std::vector<std::string>{"tabs.removeListeners", "navbar.removeListeners",
                                        "cancelarAds", "crearBanner"}));
    harness.advance(700);
    EXPECT_TRUE(harness.showsText("English Premier League"));
    // While the detail is open no row may react, or a tap on the detail could open another team
    // underneath.
    EXPECT_EQ(listeningRows(), 0);

    shell.calls.clear();
    tapOn("images/btn_volver_white.png");
    // The touches come back only when the slide out has ended: not yet at 250, but by 550 in
    // total.
    harness.advance(250);
    EXPECT_TRUE(shell.calls.empty());
    harness.advance(300);
    EXPECT_FALSE(harness.showsText("English Premier League"));
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"tabs.removerListenerTab Equipos",
                                                     "navbar.addListeners", "crearBanner"}));
    EXPECT_EQ(listeningRows(), 4);
    // A second opening shows that the rows really work again after the first detail has closed.
    tapOn("MEXICO");
    harness.advance(700);
    EXPECT_TRUE(harness.showsText("Squad"));
}

TEST_F(TeamsSceneTest, DragOverARowScrollsTheListAndOpensNothing) {
    // Makes the list longer than the screen. The numbers run from 10 to 29, all of two digits, so
    // byte-wise order is also numeric order.
    for (int i = 0; i < 20; ++i) {
        squads().push_back({"CLUB " + std::to_string(10 + i), "", "", "", "", ""});
    }
    openScene("Equipos");
    const double before = boundsOf("CLUB 15").top();
    shell.calls.clear();
    // The row starts centred at about 834, so the finger moves up by some 534. The check below
    // asks for only 250 of it, and the row is still in view at the end.
    drag({384, boundsOf("CLUB 15").center().y()}, {384, 300});
    EXPECT_TRUE(shell.calls.empty());
    ASSERT_TRUE(find("CLUB 15"));
    EXPECT_LT(boundsOf("CLUB 15").top(), before - 250);
}

class TeamsSceneSpanishTest : public TeamsSceneTest {
protected:
    TeamsSceneSpanishTest() : TeamsSceneTest("es") {}
};

TEST_F(TeamsSceneSpanishTest, HeadersAndNamesInSpanish) {
    openScene("Equipos");
    EXPECT_EQ(textsInOrder("Equipos"),
              (std::vector<std::string>{"Selección Nacional", "MÉXICO", "Clubes", "ARSENAL",
                                        "LIVERPOOL", "PERÚ"}));
}

} // namespace
} // namespace velmora::testing
