// SPDX-License-Identifier: MIT
#include "screens/standings/goleadores.h"
#include "support/scene_fixture.h"

namespace velmora::testing {
namespace {

using standings::Goleadores;

// Goals fall from 20 by one per scorer, so the list is already in ranking order: scorers(3) gives
// 20, 19 and 18. Up to 20 scorers keep at least one goal each.
std::pmr::vector<feed::Goleador> scorers(int count) {
    std::pmr::vector<feed::Goleador> list;
    for (int i = 0; i < count; ++i) {
        list.push_back({"player " + std::to_string(i + 1), "fulham", 20 - i, 1, "900 min", 10, 5});
    }
    return list;
}

class ScorersSceneTest : public SceneTest {
protected:
    explicit ScorersSceneTest(std::string lang = "en") : SceneTest(inLanguage(std::move(lang))) {}

    // A reference to the feed's own list: assigning to it changes what the scene will show, and
    // its address can be compared with the list a card receives.
    std::pmr::vector<feed::Goleador>& league() {
        return harness.velmora().feed().retornarGoleadores();
    }

    bool rowListens(const std::string& name) {
        // The row's picture lies under its texts; the texts sit on the row's button.
        for (const Drawn& d : drawn()) {
            if (d.what == "images/fondo_partido.png" && d.bounds.contains(boundsOf(name))) {
                return d.listening;
            }
        }
        // Recorded as a failure of its own, so that the false returned below cannot pass for a row
        // that is merely deaf.
        ADD_FAILURE() << "no row under " << name;
        return false;
    }
};

TEST_F(ScorersSceneTest, RowsShowRankNameClubAndGoalsUnderTheHeader) {
    // One name for each capital rule: a lower-case start, a start that is already a capital, and a
    // start outside a-z. The last club begins with a digit and so stays as written.
    league() = {{"mohamed salah", "liverpool", 13, 5, "1260 min", 40, 20},
                {"Harry Kane", "tottenham hotspur", 11, 2, "1100 min", 30, 12},
                {"Ángel Gomes", "1. fc köln", 4, 0, "300", 5, 2}};
    openScene("Goleadores");
    // Only a leading a-z is made a capital, in the name and in the club alike.
    EXPECT_EQ(textsInOrder("Goleadores"),
              (std::vector<std::string>{"PLAYER", "GOALS", "1. Mohamed salah", "13", "Liverpool",
                                        "2. Harry Kane", "11", "Tottenham hotspur",
                                        "3. Ángel Gomes", "4", "1. fc köln"}));
    EXPECT_NEAR(boundsOf("13").center().x(), boundsOf("GOALS").center().x(), 1);
    EXPECT_GE(boundsOf("images/fondo_header.png").top(), 209);
}

TEST_F(ScorersSceneTest, ClubCrestIsLookedUpByItsImageName) {
    struct Case {
        std::string equipo;
        std::string file;
    };
    // In the first case "&" becomes "y" and the spaces become hyphens; accents and umlauts are
    // dropped, while the dot of "1." stays.
    const std::vector<Case> cases{
        {"brighton & hove albion", "images/shirts/Fbrighton-y-hove-albion.png"},
        {"bayern münchen", "images/shirts/Fbayern-munchen.png"},
        {"1. fc köln", "images/shirts/F1.-fc-koln.png"},
        // No final lower-casing after the "Ñ" step: it leaves a capital N.
        {"ESPAÑA", "images/shirts/FespaNa.png"},
        {"atlético madrid", "images/shirts/Fatletico-madrid.png"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> asked;
        // Answering true to each question makes the first name asked for the chosen one, so the
        // list must end with exactly one entry.
        const std::string chosen = standings::scorerCrest(c.equipo, [&](const std::string& f) {
            asked.push_back(f);
            return true;
        });
        EXPECT_EQ(chosen, c.file);
        EXPECT_EQ(asked, std::vector<std::string>{c.file});
    }
    // With no file found, the lookup falls back to the common shield.
    EXPECT_EQ(standings::scorerCrest("brighton & hove albion", [](auto&) { return false; }),
              "images/shields/noShield.png");
}

TEST_F(ScorersSceneTest, ShowingTheSceneRestartsTheBannerAndMarksItsTab) {
    league() = scorers(3);
    openScene("Goleadores");
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"cancelarAds", "crearBanner", "cargarAds",
                                                     "tabs.removerListenerTab Goleadores"}));
}

TEST_F(ScorersSceneTest, TapOpensTheCardWithTheLeagueScorersAndTakesTheTouches) {
    league() = scorers(3);
    openScene("Goleadores");
    // Drops the calls made by opening the scene, leaving only those of the tap to compare.
    shell.calls.clear();
    tapOn("2. Player 2");
    EXPECT_EQ(openers.cards, std::vector<int>{2});
    // Compares addresses: the card must get the feed's list itself, not a copy.
    EXPECT_EQ(openers.cardListHanded, &league());
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"tabs.removeListeners",
                                                     "navbar.removeListeners", "cancelarAds"}));
    EXPECT_FALSE(rowListens("1. Player 1"));
    // The rows are deaf under the card, so this tap must add nothing to the recorded cards.
    tapOn("1. Player 1");
    EXPECT_EQ(openers.cards, std::vector<int>{2});

    shell.calls.clear();
    ASSERT_TRUE(openers.closeCard);
    openers.closeCard();
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"tabs.removerListenerTab Goleadores",
                                                     "navbar.addListeners", "crearBanner"}));
    EXPECT_TRUE(rowListens("1. Player 1"));
    tapOn("3. Player 3");
    // The cards were not cleared in between, so the first one is still listed before the new one.
    EXPECT_EQ(openers.cards, (std::vector<int>{2, 3}));
}

TEST_F(ScorersSceneTest, DragOverTheRowsScrollsAndOpensNothing) {
    league() = scorers(20);
    openScene("Goleadores");
    const double before = boundsOf("5. Player 5").top();
    // Moves 300 units up. Row 5 must follow by more than 250, and row 1 must leave the drawn area.
    drag({384, 700}, {384, 400});
    EXPECT_TRUE(openers.cards.empty());
    EXPECT_FALSE(find("1. Player 1"));
    ASSERT_TRUE(find("5. Player 5"));
    EXPECT_LT(boundsOf("5. Player 5").top(), before - 250);
}

struct EmptyCase {
    std::string lang;
    std::pmr::vector<feed::Goleador> list;
    std::string playerTitle;

    // Found by GoogleTest through the argument's type; it gives failure messages a readable
    // parameter.
    friend void PrintTo(const EmptyCase& c, std::ostream* os) {
        *os << c.lang << " with " << c.list.size() << " scorers";
    }
};

class ScorersSceneEmptyTest : public ScorersSceneTest,
                              public ::testing::WithParamInterface<EmptyCase> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can already be
    // used here.
    ScorersSceneEmptyTest() : ScorersSceneTest(GetParam().lang) {}
};

TEST_P(ScorersSceneEmptyTest, NoticeStaysInEnglishAndNoRowIsDrawn) {
    league() = GetParam().list;
    openScene("Goleadores");
    EXPECT_EQ(textsInOrder("Goleadores"),
              (std::vector<std::string>{GetParam().playerTitle,
                                        GetParam().lang == "es" ? "GOLES" : "GOALS",
                                        std::string(Goleadores::kEmptyNotice)}));
    EXPECT_FALSE(find("images/fondo_partido.png"));
}

// The last case has a scorer, but one with an empty name, and that must count as no scorers at
// all.
INSTANTIATE_TEST_SUITE_P(
    Lists, ScorersSceneEmptyTest,
    ::testing::Values(EmptyCase{"en", {}, "PLAYER"}, EmptyCase{"es", {}, "JUGADOR"},
                      EmptyCase{"es", {{"", "fulham", 3, 0, "90", 1, 1}}, "JUGADOR"}));

} // namespace
} // namespace velmora::testing
