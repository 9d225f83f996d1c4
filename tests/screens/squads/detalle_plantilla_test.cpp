// SPDX-License-Identifier: MIT
#include "squads_feed.h"
#include "support/scene_fixture.h"

namespace velmora::testing {
namespace {

class SquadDetailTest : public SceneTest {
protected:
    // The options go straight to the scene fixture, so a derived fixture changes the language or
    // the device by passing its own.
    explicit SquadDetailTest(HarnessOptions options = inLanguage("en"))
        : SceneTest(std::move(options)) {
        fillSquadsFeed(harness.velmora().feed());
    }

    feed::FeedLists& feed() { return harness.velmora().feed(); }

    // Compares the name byte for byte, so a team has to be spelt as the feed spells it ("MéXICO",
    // not "MEXICO"). A team that is not found is appended with only its name set. The result
    // refers into the feed's vector, so a later append may leave it dangling.
    feed::PlantillaEquipo& squadOf(const std::string& team) {
        for (auto& squad : feed().retornarEquipos()) {
            if (std::string_view(squad.equipo) == team) {
                return squad;
            }
        }
        feed().retornarEquipos().push_back({team, "", "", "", "", ""});
        return feed().retornarEquipos().back();
    }

    // Takes the name as the list shows it in the current language, which can differ from the
    // feed's: "MéXICO" is tapped as "MEXICO" in English. Advancing by 700 carries the detail past
    // its slide in.
    void openTeam(const std::string& shownName) {
        openScene("Equipos");
        tapOn(shownName);
        harness.advance(700);
    }

    // The tab pictures of the detail's strip, left to right.
    std::vector<Drawn> tabs() {
        std::vector<Drawn> result;
        // A tab beyond the edge of the strip is not among the drawn pictures, so the size of the
        // result is the number of tabs in view and not the number of competitions.
        for (const Drawn& d : drawn("DetallePlantilla")) {
            if (d.what == "images/tab.png") {
                result.push_back(d);
            }
        }
        return result;
    }
};

TEST_F(SquadDetailTest, ClubGetsOneTabPerCompetitionEachWithItsOwnMatches) {
    openTeam("LIVERPOOL");
    EXPECT_EQ(textsInOrder("DetallePlantilla").front(), "LIVERPOOL");
    const auto strip = tabs();
    // An assertion that ends the test, because the lines below index both tabs.
    ASSERT_EQ(strip.size(), 2u);
    // Two tabs share the visible width, the first current and deaf.
    EXPECT_NEAR(strip[0].bounds.width(), 288, 0.5);
    // The strip shows 576 units from 96 on: two tabs of 288 each, so the second one starts at 384.
    EXPECT_NEAR(strip[0].bounds.left(), 96, 0.5);
    EXPECT_NEAR(strip[1].bounds.left(), 96 + 288, 0.5);
    EXPECT_FALSE(strip[0].listening);
    EXPECT_TRUE(strip[1].listening);
    EXPECT_LT(boundsOf("English Premier League").center().x(),
              boundsOf("UEFA Champions League").center().x());
    EXPECT_EQ(textsInOrder("pagina-1"),
              (std::vector<std::string>{" 11 December 2018 | Matchday 15", "EVERTON", "0 - 1",
                                        "LIVERPOOL", " 11 December 2018 | Matchday 17", "LIVERPOOL",
                                        "21:00", "MANCHESTER UNITED"}));
    // The page of a tab that is not current yields no texts, which is how the tests tell which
    // page is showing.
    EXPECT_TRUE(textsInOrder("pagina-2").empty());

    tapOn("UEFA Champions League");
    EXPECT_TRUE(textsInOrder("pagina-1").empty());
    EXPECT_EQ(textsInOrder("pagina-2"), (std::vector<std::string>{" 11 December 2018 | Grupo C",
                                                                  "LIVERPOOL", "1 - 0", "NAPOLI"}));
    // The tabs are read again because strip still holds their state from before the tap.
    const auto after = tabs();
    EXPECT_TRUE(after[0].listening);
    EXPECT_FALSE(after[1].listening);
    EXPECT_NEAR(boundsOf("images/tab_barra_over.png").center().x(), after[1].bounds.center().x(),
                0.5);
}

TEST_F(SquadDetailTest, AMatchInPlayShowsItsScoreAndClockAndAFinishedOneItsScore) {
    auto& matches = feed().retornarPartidos().partido;
    const std::string stage = "English Premier League | Jornada 16";
    matches = {
        partido("WATFORD", "FULHAM", stage, "FINISHED", 2, 1),
        partido("WATFORD", "BURNLEY", stage, "LIVE", 1, 0),
        partido("WATFORD", "CHELSEA", stage, "TBD"),
        partido("WATFORD", "EVERTON", stage, "SCHEDULED"),
        partido("WATFORD", "CARDIFF CITY", stage, "FINISHED"),
    };
    matches[1].hora = "20:00:00";
    // Ten minutes in, the clock reads as on the match list.
    matches[1].kickoffUtc = harness.platform().device().nowSeconds() - 600;
    squadOf("WATFORD");
    openTeam("WATFORD");
    harness.advance(1000);
    std::vector<std::string> centres;
    std::vector<QRectF> boxes;
    for (const Drawn& d : drawn("pagina-1")) {
        if (!d.what.starts_with("images/") && std::abs(d.bounds.center().x() - 384) < 5) {
            centres.push_back(d.what.starts_with("10:0") ? "clock" : d.what);
            boxes.push_back(d.bounds);
        }
    }
    // A finished match without a score has an empty centre.
    ASSERT_EQ(centres,
              (std::vector<std::string>{"2 - 1", "1 - 0", "clock", "To be defined", "21:00", ""}));
    // The clock hangs under the score, both inside the 60-unit row.
    EXPECT_GE(boxes[2].top(), boxes[1].bottom() - 8);
    EXPECT_LT(boxes[2].bottom() - boxes[1].top(), 60);
}

TEST_F(SquadDetailTest, TeamWithoutMatchesGetsNoTabsTheNoticeAndClosesAsUsual) {
    openTeam("ARSENAL");
    EXPECT_EQ(textsInOrder("DetallePlantilla"),
              (std::vector<std::string>{"ARSENAL", "There are no matches for this team."}));
    EXPECT_EQ(textsInOrder("pagina-1"),
              std::vector<std::string>{"There are no matches for this team."});
    EXPECT_TRUE(tabs().empty());
    // With no tabs there must be no marker for the current tab either.
    for (const Drawn& d : drawn("DetallePlantilla")) {
        EXPECT_NE(d.what, "images/tab_barra_over.png");
    }
    // Drops the calls made while opening, so that the comparison below sees only those of the
    // closing.
    shell.calls.clear();
    tapOn("images/btn_volver_white.png");
    harness.advance(600);
    EXPECT_TRUE(drawn("DetallePlantilla").empty());
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"tabs.removerListenerTab Equipos",
                                                     "navbar.addListeners", "crearBanner"}));
}

// The national team has two fixed tabs, matches and squad, however many competitions it plays in.
// Its match rows give the competition a line of its own, where a club's rows put the stage behind
// the date.
TEST_F(SquadDetailTest, NationalTeamSquadIsGroupedByPositionWithAShirtPerPlayer) {
    openTeam("MEXICO");
    EXPECT_EQ(textsInOrder("DetallePlantilla").front(), "MEXICO");
    ASSERT_EQ(tabs().size(), 2u);
    EXPECT_EQ(
        textsInOrder("pagina-1"),
        (std::vector<std::string>{" 11 December 2018", "Friendly International", "MEXICO", "3 - 1",
                                  "PERU", " 11 December 2018", "Friendly International", "PERU",
                                  "To be defined", "MEXICO"}));
    tapOn("Squad");
    // A player text of a name, a blank and a club in parentheses: the name keeps its blank;
    // one without parentheses is a name alone.
    EXPECT_EQ(textsInOrder("pagina-2"),
              (std::vector<std::string>{
                  "Last update: 2018-11-01", "Goalkeepers", "Guillermo Ochoa ", "Standard Lieja",
                  "Alfredo Talavera ", "Toluca", "Defenders", "Héctor Moreno ", "Real Sociedad",
                  "Midfielders", "Andrés Guardado ", "Real Betis", "Héctor Herrera", "Forwards",
                  "Raúl Jiménez ", "Wolverhampton"}));
    // Each section's header sits one header plus 100 units per player below the one before.
    const double goalkeepers = boundsOf("Goalkeepers").center().y();
    // Two goalkeepers lie between the two headers: 50 + 2 * 100 = 250.
    EXPECT_NEAR(boundsOf("Defenders").center().y() - goalkeepers, 50 + 2 * 100, 0.5);
    // Two headers and three players, the goalkeepers and the one defender, lie in between: 2 * 50
    // + 3 * 100 = 400.
    EXPECT_NEAR(boundsOf("Midfielders").center().y() - goalkeepers, 2 * 50 + 3 * 100, 0.5);
    int shirts = 0;
    for (const Drawn& d : drawn("pagina-2")) {
        shirts += d.what == "images/shirts/Fmexico.png";
    }
    // Two goalkeepers, one defender, two midfielders and one forward make six shirts.
    EXPECT_EQ(shirts, 6);
    EXPECT_NEAR(boundsOf("images/shirts/Fmexico.png").width(), 55, 0.5);
}

TEST_F(SquadDetailTest, SquadWithoutGoalkeepersShowsOnlyTheNotice) {
    // The name has to be the feed's spelling here; with any other, squadOf would append a new team
    // and the real squad would keep its goalkeepers. The other positions stay filled, so the
    // missing goalkeepers alone bring up the notice.
    squadOf("MéXICO").porteros.clear();
    openTeam("MEXICO");
    tapOn("Squad");
    EXPECT_EQ(textsInOrder("pagina-2"),
              std::vector<std::string>{"The squad is not yet available."});
    EXPECT_NEAR(boundsOf("The squad is not yet available.").top(), 125 + 90 + 88, 0.5);
}

// Unlike a club without matches, the national team keeps both tabs, and its squad page still
// works.
TEST_F(SquadDetailTest, NationalTeamWithoutMatchesSaysSoOnItsMatchPage) {
    feed().retornarPartidos().partido.clear();
    openTeam("MEXICO");
    ASSERT_EQ(tabs().size(), 2u);
    EXPECT_EQ(textsInOrder("pagina-1"),
              std::vector<std::string>{"There are no matches for this team."});
    tapOn("Squad");
    EXPECT_EQ(textsInOrder("pagina-2").front(), "Last update: 2018-11-01");
}

TEST_F(SquadDetailTest, NationalMatchPageOpensAtItsLatestMatches) {
    auto& matches = feed().retornarPartidos().partido;
    matches.clear();
    // Twelve matches, from the 10th to the 21st, are more than the page can show at once. Each
    // gets its own date text so that the first and the last can be told apart.
    for (int day = 10; day < 22; ++day) {
        matches.push_back(partido("MéXICO", "PERÚ", "Amistoso Internacional", "FINISHED", 1, 0));
        matches.back().write({.fecha_detalles = " " + std::to_string(day) + " November 2018"});
    }
    openTeam("MEXICO");
    const auto texts = textsInOrder("pagina-1");
    // Texts scrolled out of view are not listed, so the missing first date together with the
    // present last one shows that the page opened at its end.
    EXPECT_EQ(std::find(texts.begin(), texts.end(), " 10 November 2018"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), " 21 November 2018"), texts.end());
    // The last row stands clear of the bottom by the page's closing space.
    const auto last = drawn("pagina-1").back();
    EXPECT_NEAR(last.bounds.center().y(), 1024 - 110 - 30, 1);
}

// A club in five competitions.
void fiveCompetitions(feed::FeedLists& lists) {
    auto& matches = lists.retornarPartidos().partido;
    matches.clear();
    // The part before " | " names the competition, so these five matches make five groups. Sorted
    // byte-wise they are Amistoso, CONCACAF, Copa MX, Liga MX and Supercopa, which puts Supercopa
    // on the fifth tab whatever the order here.
    for (const char* competition : {"Liga MX", "Copa MX", "CONCACAF", "Amistoso", "Supercopa"}) {
        matches.push_back(
            partido("TIGRES", "PUEBLA", std::string(competition) + " | Final", "FINISHED", 1, 0));
    }
    // The team needs an entry of its own as well, since the list of teams is not made from the
    // matches.
    lists.retornarEquipos().push_back({"TIGRES", "", "", "", "", ""});
}

TEST_F(SquadDetailTest, FiveCompetitionsUseQuarterTabsAndTheStripScrollsToTheFifth) {
    fiveCompetitions(feed());
    openTeam("TIGRES");
    const auto strip = tabs();
    ASSERT_EQ(strip.size(), 4u); // the fifth lies beyond the right edge
    // A quarter of the visible 576 is 144. Five such tabs take 720, so the strip can scroll by
    // 144.
    EXPECT_NEAR(strip[0].bounds.width(), 144, 0.5);
    EXPECT_FALSE(find("Supercopa"));
    // Drags 300 to the left along the strip, more than the 144 needed to bring the fifth tab into
    // view; the advance afterwards lets the strip come to rest.
    drag({600, 167}, {300, 167});
    harness.advance(1000);
    ASSERT_TRUE(find("Supercopa"));
    tapOn("Supercopa");
    EXPECT_FALSE(textsInOrder("pagina-5").empty());
    EXPECT_TRUE(textsInOrder("pagina-1").empty());
}

class SquadDetailIpadTest : public SquadDetailTest {
protected:
    SquadDetailIpadTest() : SquadDetailTest(ipad()) {}
    // Static because it supplies the argument for the base class, at a point where the fixture
    // object is not yet constructed.
    static HarnessOptions ipad() {
        HarnessOptions options = inLanguage("en");
        options.model = "iPad";
        return options;
    }
};

TEST_F(SquadDetailIpadTest, FourOrMoreTabsAreAFixedWidthOnAnIpad) {
    fiveCompetitions(feed());
    openTeam("TIGRES");
    const auto strip = tabs();
    // At 192 each, three tabs fill the visible 576, and the fourth and fifth lie beyond it.
    ASSERT_EQ(strip.size(), 3u);
    EXPECT_NEAR(strip[0].bounds.width(), 192, 0.5);
}

// Counts all descendants but not the group itself: each level adds its direct children and then
// descends into those that are groups. A root holding one group with two leaves gives 1 + 2 = 3.
// The kind is checked first because the cast to Group is unchecked.
std::size_t nodesUnder(const platform::Group& group) {
    std::size_t count = group.size();
    for (const auto& child : group.children()) {
        if (child->kind() == platform::NodeKind::Group) {
            count += nodesUnder(static_cast<const platform::Group&>(*child));
        }
    }
    return count;
}

TEST_F(SquadDetailTest, OpeningsAndClosingsLeaveNothingBehindEvenWhenBackComesEarly) {
    openScene("Equipos");
    const platform::Group& root = harness.platform().display().root();
    // Taken with the list already open, so the count covers the scene itself and any node a detail
    // left behind would raise it.
    const std::size_t before = nodesUnder(root);
    for (int i = 0; i < 20; ++i) {
        // Even rounds close a club's detail after 150, odd rounds the national team's after 700,
        // ten of each, so both kinds of page and both moments of closing are covered.
        tapOn(i % 2 ? "MEXICO" : "LIVERPOOL");
        // Every other time the back button is pressed while the detail is still sliding in.
        harness.advance(i % 2 ? 700 : 150);
        tapOn("images/btn_volver_white.png");
        harness.advance(600);
        EXPECT_TRUE(drawn("DetallePlantilla").empty()) << i;
    }
    EXPECT_EQ(nodesUnder(root), before);
    // A slide cut short by the back button must not leave its animation running after the detail
    // is gone.
    EXPECT_FALSE(harness.platform().runtime().tweensRunning());
    EXPECT_EQ(shell.calls.back(), "crearBanner");
}

class SquadDetailSpanishTest : public SquadDetailTest {
protected:
    SquadDetailSpanishTest() : SquadDetailTest(inLanguage("es")) {}
};

TEST_F(SquadDetailSpanishTest, NoMatchesNoticeInSpanish) {
    feed().retornarPartidos().partido.clear();
    // In Spanish the row shows "MÉXICO" with a capital accented letter, so this is the name to
    // tap.
    openTeam("MÉXICO");
    EXPECT_EQ(textsInOrder("pagina-1"),
              std::vector<std::string>{"No hay partidos de este equipo."});
}

TEST_F(SquadDetailSpanishTest, TitleTabsAndSquadInSpanish) {
    openTeam("MÉXICO");
    EXPECT_EQ(textsInOrder("DetallePlantilla").front(), "MÉXICO");
    ASSERT_TRUE(find("Partidos"));
    tapOn("Plantilla");
    const auto texts = textsInOrder("pagina-2");
    // Ends the test if there are fewer than two texts, since both are indexed below.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Última convocatoria: 2018-11-01");
    EXPECT_EQ(texts[1], "Porteros");
}

} // namespace
} // namespace velmora::testing
