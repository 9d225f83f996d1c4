// SPDX-License-Identifier: MIT
#include "support/detail_screen_test.h"
#include "support/stage_search.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace velmora::standings {
namespace {

// Positions count from 1, so open(1) is the first row and open(5) the club without a picture.
// After the club come goals, assists, minutes, shots and shots on target: 810 minutes for 9 goals
// give 90 per goal, and 7 of 20 shots give 35%.
const std::pmr::vector<feed::Goleador> kScorers = {
    {"Mohamed Salah", "liverpool", 9, 4, "810 min", 20, 7},
    {"Harry Kane", "tottenham", 0, 1, "abc", 0, 0},
    {"David Silva", "espaÑa", 3, 2, "100", 3, 2}, // lower-cased by the feed: A-Z only
    {"Milot Rashica", "1. fc köln", 2, 0, "45", 1, 1},
    {"Nadie", "equipo inventado", 1, 0, "90", 1, 0},
};

class ScorerCard : public testing::DetailScreenTest {
protected:
    // Goes through the app's own entry point, so the position check and the return callback are
    // tested along with the card.
    void open(int posicion, const std::pmr::vector<feed::Goleador>& list = kScorers) {
        harness_->velmora().abrirGoleador(posicion, list, countReturns());
    }
    const platform::Group& stage() { return harness_->platform().display().root(); }
    // Gives -1 for a missing node, so an absent bar cannot pass for an empty one of width 0. The
    // cast is unchecked: ask only for names that rectangles carry.
    double rectWidth(const std::string& name) {
        const auto* node = testing::findNamedNode(stage(), name);
        return node ? static_cast<const platform::RectNode*>(node)->width() : -1;
    }
};

TEST_F(ScorerCard, ShowsTheScorersFiguresInTheGrid) {
    startIn("en");
    open(1);
    harness_->advance(700);
    for (const char* text :
         {"Mohamed Salah", "Liverpool", "9", "Goals scored", "90", "Minutes per goal", "4",
          "Assists", "810", "Minutes played", "Shots on target", "35%", "7 / 20"}) {
        EXPECT_TRUE(harness_->showsText(text)) << text;
    }
    EXPECT_TRUE(harness_->showsImage("images/shirts/Fliverpool.png"));
    // Measured against the track rather than in units, so the check holds for a track of another
    // width.
    EXPECT_NEAR(rectWidth("fill"), 0.35 * rectWidth("track"), 1e-9);
}

TEST_F(ScorerCard, LabelsFollowTheLanguageOfEachOpening) {
    startIn("en");
    // Changed after the start but before the opening, so labels looked up once at start would
    // still be English here. The figures are 100 / 3, rounded to 33, and 2 of 3 shots, rounded to
    // 67%.
    harness_->app().traductor().cambiarIdioma("es");
    open(3);
    harness_->advance(700);
    for (const char* text : {"Goles anotados", "Minutos por gol", "Asistencias", "Minutos jugados",
                             "Tiros al arco", "33", "67%", "2 / 3"}) {
        EXPECT_TRUE(harness_->showsText(text)) << text;
    }
    EXPECT_FALSE(harness_->showsText("Goals scored"));
}

TEST_F(ScorerCard, FiguresWithoutValueShowADashAndAnEmptyBar) {
    startIn("en");
    open(2);
    harness_->advance(700);
    const auto texts = harness_->texts();
    // Exactly two: the zero goals and the single assist are real figures and must not turn into
    // dashes.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "-"), 2); // minutes per goal, minutes played
    EXPECT_TRUE(harness_->showsText("0%"));
    EXPECT_TRUE(harness_->showsText("0 / 0"));
    EXPECT_EQ(rectWidth("fill"), 0);
    // Dividing by zero goals or zero shots would print as "inf" or "nan", so every drawn text is
    // searched for them.
    for (const std::string& text : texts) {
        EXPECT_EQ(text.find("inf"), std::string::npos) << text;
        EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    }
}

TEST_F(ScorerCard, ClubNameAndCrestUseTheCardsOwnNameForms) {
    startIn("en");
    // The image form keeps the capital N of "Ñ"; the shown name gets its first letter, however
    // far in, in capitals.
    open(3);
    harness_->advance(700);
    EXPECT_TRUE(harness_->showsImage("images/shirts/FespaNa.png"));
    EXPECT_FALSE(harness_->showsImage("images/shirts/Fespana.png"));
    EXPECT_TRUE(harness_->showsText("EspaÑa"));

    tapBack();
    harness_->advance(600);
    open(4);
    harness_->advance(700);
    // The first letter comes after "1. ", so the "f" is raised and "köln" stays as it is.
    EXPECT_TRUE(harness_->showsText("1. Fc köln"));

    tapBack();
    harness_->advance(600);
    open(5);
    harness_->advance(700);
    // A club without a picture of its own gets the placeholder, which lies in another folder than
    // the shirts.
    EXPECT_TRUE(harness_->showsImage("images/shields/noShield.png"));
}

TEST_F(ScorerCard, SlidesInFromTheRightAndOutOnTheBackButton) {
    startIn("en");
    open(1);
    EXPECT_FALSE(harness_->showsText("Mohamed Salah")); // still a canvas width to the right
    harness_->advance(600);
    EXPECT_TRUE(harness_->showsText("Mohamed Salah"));

    tapBack();
    harness_->advance(100);
    // 100 ms into the slide the card has not yet reported back; by 500 ms it has gone and has done
    // so once.
    EXPECT_EQ(returns_, 0);
    harness_->advance(400);
    EXPECT_FALSE(harness_->showsText("Mohamed Salah"));
    EXPECT_EQ(returns_, 1);
}

TEST_F(ScorerCard, BackButtonReturnsExactlyOnceEvenWhenTappedAgainWhileSliding) {
    startIn("en");
    open(1);
    harness_->advance(600);
    // The three taps fall at 0, 50 and 100 ms, while the card is still leaving. The long wait
    // afterwards gives a second return time to show up.
    tapBack();
    harness_->advance(50);
    tapBack();
    harness_->advance(50);
    tapBack();
    harness_->advance(1000);
    EXPECT_EQ(returns_, 1);
}

TEST_F(ScorerCard, ThePlayerNameIsNotATouchTarget) {
    startIn("en");
    open(1);
    harness_->advance(600);
    harness_->tapText("Mohamed Salah");
    harness_->tapText("35%");
    harness_->advance(600);
    EXPECT_EQ(returns_, 0);
    EXPECT_TRUE(harness_->showsText("Mohamed Salah"));
}

TEST_F(ScorerCard, TheBackKeyAsksToQuitInsteadOfClosingTheCard) {
    startIn("en");
    open(1);
    harness_->advance(600);
    harness_->backKey();
    // Stops the test here if no alert is up, since the next step taps one of its buttons.
    ASSERT_TRUE(harness_->platform().alerts().showing());
    EXPECT_TRUE(harness_->tapText("No"));
    harness_->advance(600);
    EXPECT_TRUE(harness_->showsText("Mohamed Salah"));
    EXPECT_EQ(returns_, 0);
}

TEST_F(ScorerCard, APositionOutsideTheListOpensNothingAndGivesTheTouchesBack) {
    startIn("en");
    const testing::StageCensus before = testing::takeCensus(harness_->platform());
    for (int posicion : {0, -1, 6}) {
        open(posicion);
    }
    // Position 1 is outside an empty list. With the three bad positions above that makes four
    // returns: the callback runs even when no card appears, so the caller gets its touches back.
    open(1, {});
    EXPECT_EQ(returns_, 4);
    EXPECT_EQ(testing::takeCensus(harness_->platform()), before);
}

TEST_F(ScorerCard, ShowsTheBannerAtEachOpening) {
    wiring::StandIns ads;
    ads.publicidad = &shell.publicidad();
    startIn("en", ads);
    // Emptied after the start, so banner calls made while the app came up are not counted.
    shell.calls.clear();
    open(1);
    harness_->advance(600);
    tapBack();
    harness_->advance(600);
    open(2);
    // The second card has had no time to slide, so its banner must be requested by the opening
    // itself.
    EXPECT_EQ(std::count(shell.calls.begin(), shell.calls.end(), "crearBanner"), 2);
}

TEST_F(ScorerCard, HundredOpeningsAndClosingsLeaveNothingBehind) {
    startIn("en");
    // The first opening brings up the banner, which stays.
    openAndClose(1, [&] { open(1); });
    // The warm-up round has already counted one return; without the reset the total would be 101.
    returns_ = 0;
    const testing::StageCensus before = testing::takeCensus(harness_->platform());
    int next = 0;
    // Cycles through positions 1 to 5, twenty times each, so the rows without figures or without a
    // club picture are covered as well.
    openAndClose(100, [&] { open(1 + next++ % static_cast<int>(kScorers.size())); });
    EXPECT_EQ(returns_, 100);
    EXPECT_EQ(testing::takeCensus(harness_->platform()), before);
}

} // namespace
} // namespace velmora::standings
