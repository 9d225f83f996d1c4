// SPDX-License-Identifier: MIT
#include "support/detail_screen_test.h"
#include "support/recording_shell.h"
#include "support/stage_search.h"

#include <gtest/gtest.h>

namespace velmora::matches {
namespace {

using screens::PartidoEquipo;

// Fills the record by position, in the record's own order, which differs from that of the
// parameters. The leading date is the same for all records, so tests that depend on where the list
// opens set fecha_partido themselves.
PartidoEquipo match(std::string fase, std::string fecha, std::string local, std::string away,
                    std::string estado, std::string hora, std::string resultado = "") {
    return {"2018-12-01",    std::move(fecha),     std::move(local),  std::move(away),
            std::move(fase), std::move(resultado), std::move(estado), std::move(hora)};
}

class TeamDetail : public testing::DetailScreenTest {
protected:
    // Does not wait for the slide, so that a test can choose how far it gets.
    void open(const std::string& club, const std::vector<PartidoEquipo>& matches) {
        harness_->velmora().abrirDetalleEquipo(club, matches, countReturns());
    }
    // Searches the whole tree, so a row that is built but scrolled out of view is found too. The
    // result is null when no node has exactly this text.
    const platform::TextNode* text(const std::string& shown) {
        return testing::findTextNode(harness_->platform().display().root(), shown);
    }
};

// One match for each state. The live and undecided ones carry a score on purpose, to show that it
// stays hidden until a match is finished.
const std::vector<PartidoEquipo> kLiverpool = {
    match("English Premier League | Jornada 15", " 08 December 2018", "LIVERPOOL", "BOURNEMOUTH",
          "FINISHED", "15:00", "4 - 0"),
    match("English Premier League | Jornada 16", " 11 December 2018", "NAPOLI", "LIVERPOOL", "LIVE",
          "20:00", "1 - 0"),
    match("English Premier League | Jornada 17", " 16 December 2018", "LIVERPOOL",
          "MANCHESTER UNITED", "POSTPONED", "16:30"),
    match("English Premier League | Jornada 18", " 21 December 2018", "WOLVERHAMPTON WANDERERS",
          "LIVERPOOL", "TBD", "17:45", "2 - 2"),
    match("English Premier League | Jornada 19", " 26 December 2018", "LIVERPOOL", "NEWCASTLE",
          "TIMED", "16:00"),
};

TEST_F(TeamDetail, HeaderShowsTheClubAndTheCompetitionOfTheFirstMatch) {
    startIn("en");
    open("liverpool", kLiverpool);
    harness_->advance(700);
    EXPECT_TRUE(harness_->showsText("LIVERPOOL"));
    // The competition is the part of the stage text before the " | ".
    EXPECT_TRUE(harness_->showsText("English Premier League"));
    EXPECT_TRUE(harness_->showsImage("images/shirts/Fliverpool.png"));
}

TEST_F(TeamDetail, EachMatchIsHeadedByItsTranslatedRoundAndItsDateText) {
    const std::pair<const char*, const char*> languages[] = {{"en", "Matchday"}, {"es", "Jornada"}};
    for (const auto& [lang, round] : languages) {
        startIn(lang);
        open("liverpool", kLiverpool);
        harness_->advance(700);
        // "Jornada 15" becomes the translated word plus " 15", then " | " and the date text. The
        // date starts with a space of its own, hence the two spaces after the bar.
        for (const char* heading :
             {" 15 |  08 December 2018", " 16 |  11 December 2018", " 17 |  16 December 2018"}) {
            EXPECT_TRUE(harness_->showsText(round + std::string(heading))) << lang << heading;
        }
    }
}

TEST_F(TeamDetail, CompetitionLineIsNotTranslatedWhileTheRoundIs) {
    startIn("en");
    // A stage whose competition part is a word the translator knows.
    open("liverpool", {match("Jornada | Jornada 3", " 01 September 2018", "LIVERPOOL", "ARSENAL",
                             "TIMED", "13:30")});
    harness_->advance(700);
    // The same word stands on both sides of the separator: the left one must stay as it is while
    // the right one becomes "Matchday".
    EXPECT_TRUE(harness_->showsText("Jornada"));
    EXPECT_TRUE(harness_->showsText("Matchday 3 |  01 September 2018"));
}

TEST_F(TeamDetail, StageWithoutSeparatorGivesAnEmptyRoundAndCompetition) {
    startIn("en");
    open("liverpool",
         {match("Amistoso", " 02 August 2018", "LIVERPOOL", "NAPOLI", "TIMED", "18:00")});
    harness_->advance(700);
    // With no " | " to split at, both parts are empty, and the heading is left with just the
    // separator and the date.
    EXPECT_TRUE(harness_->showsText(" |  02 August 2018"));
    EXPECT_FALSE(harness_->showsText("Amistoso"));
}

TEST_F(TeamDetail, CentreShowsTheScoreInPlayAndFinishedAndTheTimeOtherwise) {
    startIn("en");
    std::vector<PartidoEquipo> matches = kLiverpool;
    // Ten minutes in: the clock reads as on the match list.
    matches[1].kickoffUtc = harness_->platform().device().nowSeconds() - 600;
    open("liverpool", matches);
    harness_->advance(1200);
    struct Centre {
        const char* what;
        const char* text;
        double size;
        bool clock;
    };
    const Centre shown[] = {
        {"finished", "4 - 0", 31, false},  {"live", "1 - 0", 31, true},
        {"postponed", "16:30", 31, false}, {"time to be defined", "To be defined", 22, false},
        {"timed", "16:00", 31, false},
    };
    // The one clock, ticking since the kick-off, stands in the live match's row under its score.
    const auto* clock = static_cast<const platform::TextNode*>(
        testing::findNamedNode(harness_->platform().display().root(), "clock"));
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(clock->text().starts_with("10:0")) << clock->text();
    for (const Centre& c : shown) {
        const platform::TextNode* node = text(c.text);
        ASSERT_NE(node, nullptr) << c.what;
        EXPECT_EQ(node->style().size, c.size) << c.what;
        EXPECT_EQ(node->style().font, "Helvetica-Bold") << c.what;
        EXPECT_EQ(clock->parent() == node->parent(), c.clock) << c.what;
        if (c.clock) {
            EXPECT_GT(clock->y(), node->y()) << c.what;
        }
    }
    // The live match's kick-off time and the undecided match's score are not shown.
    EXPECT_EQ(text("20:00"), nullptr);
    EXPECT_EQ(text("2 - 2"), nullptr);
    EXPECT_EQ(text("17:45"), nullptr);
}

TEST_F(TeamDetail, NamesAndPicturesUseTheDetailsOwnNameForms) {
    startIn("es");
    open("atlético madrid", {match("Champions League | Grupo A", " 28 November 2018",
                                   "ATLéTICO MADRID", "AS MONACO", "FINISHED", "21:00", "2 - 0")});
    harness_->advance(700);
    // The club is passed in small letters, and the header must turn the accented letter into a
    // capital too. The picture's file name goes the other way: small letters, no accent, and a
    // hyphen for the space.
    EXPECT_TRUE(harness_->showsText("ATLÉTICO MADRID")); // the header
    EXPECT_TRUE(harness_->showsImage("images/shirts/Fatletico-madrid.png"));
    EXPECT_TRUE(harness_->showsImage("images/shirts/Fas-monaco.png"));
    EXPECT_TRUE(harness_->showsText("AS MONACO"));
}

TEST_F(TeamDetail, AClubWithoutMatchesShowsOnlyItsHeader) {
    startIn("en");
    open("fulham", {});
    harness_->advance(700);
    EXPECT_TRUE(harness_->showsText("FULHAM"));
    EXPECT_TRUE(harness_->showsImage("images/shirts/Ffulham.png"));
    // These two pictures belong to the match rows, so neither may be drawn when there are none.
    EXPECT_FALSE(harness_->showsImage("images/fondo_header.png"));
    EXPECT_FALSE(harness_->showsImage("images/fondo_partido.png"));
    tapBack();
    harness_->advance(600);
    EXPECT_EQ(returns_, 1);
}

TEST_F(TeamDetail, TheBackButtonReturnsOnceAfterTheSlide) {
    startIn("en");
    open("liverpool", kLiverpool);
    harness_->advance(600);
    EXPECT_TRUE(harness_->showsText("BOURNEMOUTH"));

    tapBack();
    harness_->advance(50);
    // The second tap comes while the screen is still sliding out and must not cause a second
    // return.
    tapBack();
    harness_->advance(100);
    EXPECT_EQ(returns_, 0); // still sliding out
    harness_->advance(400);
    EXPECT_EQ(returns_, 1);
    EXPECT_FALSE(harness_->showsText("BOURNEMOUTH"));
    // Waits well past the end of the slide, so a late second return would be counted.
    harness_->advance(1000);
    EXPECT_EQ(returns_, 1);
}

TEST_F(TeamDetail, ALongFixtureListScrollsItsLastRowClearOfTheBottom) {
    startIn("en");
    std::vector<PartidoEquipo> season;
    for (int round = 1; round <= 12; ++round) {
        season.push_back(match("English Premier League | Jornada " + std::to_string(round),
                               " 0" + std::to_string(round % 10) + " March 2019", "LIVERPOOL",
                               "RIVAL " + std::to_string(round), "TIMED", "15:00"));
        // Still to be played, so the list opens at its top.
        season.back().fecha_partido = "2099-03-01";
    }
    open("liverpool", season);
    harness_->advance(600);
    EXPECT_FALSE(harness_->showsText("RIVAL 12"));
    // The visible bottom edge is asked of the app, so the drags and the final check do not depend
    // on one screen height.
    const double bottom = harness_->app().limites().bottomRight().y();
    for (int i = 0; i < 3; ++i) {
        harness_->drag(384, bottom - 100, 384, bottom - 700, 600);
        harness_->advance(2000);
    }
    const auto last = platform::findDrawnText(harness_->platform(), "RIVAL 12");
    ASSERT_TRUE(last.has_value());
    // The space under the last row lifts it off the bottom edge, where the banner sits.
    EXPECT_LT(last->y(), bottom - 90);
}

// Twelve rounds, the first `played` of them finished long ago and the rest far ahead; each
// record keeps the match-list position 100 + its round.
std::vector<PartidoEquipo> seasonOf(int played) {
    // With played = 8, rounds 1 to 8 are finished in January 2001 and rounds 9 to 12 are set for
    // January 2099, so the next match is round 9 whenever the test runs.
    std::vector<PartidoEquipo> season;
    for (int round = 1; round <= 12; ++round) {
        const bool done = round <= played;
        PartidoEquipo game =
            match("English Premier League | Jornada " + std::to_string(round),
                  " round " + std::to_string(round), "LIVERPOOL", "RIVAL " + std::to_string(round),
                  done ? "FINISHED" : "TIMED", "15:00", done ? "1 - 0" : "");
        // The day is padded to two digits, as in "2099-01-09", to keep the year-month-day form.
        game.fecha_partido = (done ? "2001-01-" : "2099-01-") + std::string(round < 10 ? "0" : "") +
                             std::to_string(round);
        // The offset keeps this position apart from the row's place in the list, so a tap that
        // passed on the wrong one would be noticed.
        game.matchIndex = static_cast<std::size_t>(100 + round);
        season.push_back(game);
    }
    return season;
}

// Starts the app with openers that only record, so a tap on a row leaves its match number in
// `openers.matches` and no match detail covers the stage. Its tests must not call startIn again.
class TeamDetailRows : public TeamDetail {
protected:
    void SetUp() override {
        wiring::StandIns standIns;
        standIns.openers = &openers;
        startIn("en", standIns);
    }
    // The row of that rival lies in the list, below the header band, in full.
    bool inView(const std::string& rival) {
        // A rival that is not drawn gives no position and counts as out of view. The list starts
        // 300 below the visible top, so a row hidden behind the header does not count either.
        const auto at = platform::findDrawnText(harness_->platform(), rival);
        const double listTop = harness_->app().limites().topLeft().y() + 300;
        return at && at->y() > listTop && at->y() < harness_->app().limites().bottomRight().y();
    }
    testing::RecordingOpeners openers;
};

TEST_F(TeamDetailRows, OpensOnTheNextMatchOrElseTheLastPlayed) {
    struct Case {
        int played;
        const char* shown;
        const char* hidden;
    };
    // With 8 played the list opens on the ninth, with all 12 played on the last, and with none
    // played on the first. The hidden rival lies at the far end, which shows that the list really
    // moved or stayed.
    for (const Case& c : {Case{8, "RIVAL 9", "RIVAL 1"}, Case{12, "RIVAL 12", "RIVAL 1"},
                          Case{0, "RIVAL 1", "RIVAL 12"}}) {
        SCOPED_TRACE(c.shown);
        open("liverpool", seasonOf(c.played));
        harness_->advance(700);
        EXPECT_TRUE(inView(c.shown));
        EXPECT_FALSE(inView(c.hidden));
        // All cases share one app, so each detail has to be closed before the next one opens.
        tapBack();
        harness_->advance(600);
    }
}

TEST_F(TeamDetailRows, ARowOpensItsMatchAndTheRowsWaitForItToClose) {
    open("liverpool", seasonOf(8));
    harness_->advance(700);
    ASSERT_TRUE(harness_->tapText("RIVAL 9"));
    // Round 9 has the position 100 + 9, and that is the number the opener gets.
    EXPECT_EQ(openers.matches, std::vector<std::string>{"109"});
    // The match detail lies over this screen: nothing here reacts meanwhile.
    harness_->tapText("RIVAL 10");
    tapBack();
    harness_->advance(700);
    EXPECT_EQ(openers.matches, std::vector<std::string>{"109"});
    // The back tap above had time to finish a slide, so a zero here means that it was ignored.
    EXPECT_EQ(returns_, 0);

    ASSERT_TRUE(openers.closeMatch);
    // Plays the part of the match detail reporting that it has closed; from then on the rows react
    // again.
    openers.closeMatch();
    ASSERT_TRUE(harness_->tapText("RIVAL 10"));
    EXPECT_EQ(openers.matches, (std::vector<std::string>{"109", "110"}));
}

TEST_F(TeamDetail, HundredOpeningsAndClosingsLeaveNothingBehind) {
    startIn("en");
    // The first opening brings up the banner, which stays.
    openAndClose(1, [&] { open("liverpool", kLiverpool); });
    // The warm-up opening was counted as well, so the count starts over to make the 100 below
    // exact.
    returns_ = 0;
    // Taken after the warm-up, so what the first opening leaves for good is part of the baseline.
    const testing::StageCensus before = testing::takeCensus(harness_->platform());
    openAndClose(100, [&] { open("liverpool", kLiverpool); });
    EXPECT_EQ(returns_, 100);
    EXPECT_EQ(testing::takeCensus(harness_->platform()), before);
}

} // namespace
} // namespace velmora::matches
