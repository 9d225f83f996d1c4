// SPDX-License-Identifier: MIT
#include "screens/partido_equipo.h"
#include "support/detail_screen_test.h"
#include "support/recording_shell.h"
#include "support/stage_search.h"

// A club with a season of sixty league matches, all played long ago: its team detail opens on
// the last one, at the foot of a list far longer than the screen.
namespace velmora::matches {
namespace {

constexpr int kMatches = 60;
// The first match's score, which no other match has.
constexpr const char* kFirstScore = "9 - 9";

std::string headingOf(int round) {
    return "Matchday " + std::to_string(round) + " |  11 December 2018";
}

class TeamDetailLongList : public testing::DetailScreenTest {
protected:
    void SetUp() override {
        wiring::StandIns standIns;
        standIns.openers = &openers;
        startIn("en", standIns);
        auto& listed = harness_->velmora().feed().retornarPartidos().partido;
        for (int round = 1; round <= kMatches; ++round) {
            feed::Partido p;
            p.eq_local = "LIVERPOOL";
            p.eq_visitante = "EVERTON";
            p.write({.fase = "English Premier League | Jornada " + std::to_string(round)});
            p.estado = "FINISHED";
            p.resul_local = round == 1 ? 9 : 1;
            p.resul_visit = round == 1 ? 9 : 0;
            p.fecha = "2001-01-01";
            p.hora = "15:00:00";
            p.fecha_detalles = " 11 December 2018";
            listed.push_back(std::move(p));
        }
        std::vector<screens::PartidoEquipo> season;
        for (std::size_t i = 0; i < listed.size(); ++i) {
            season.push_back(screens::partidoEquipoOf(listed[i], i));
        }
        harness_->velmora().abrirDetalleEquipo("liverpool", season, countReturns());
        harness_->advance(700);
    }

    platform::ScrollView& list() { return *harness_->velmora().teamDetail().scrollView(); }

    // Built anywhere in the list, drawn or not.
    bool built(const std::string& text) { return testing::findTextNode(list().content(), text); }

    // Drags the list down a screen at a time until `text` shows, at most a dozen times.
    bool scrollBackTo(const std::string& text) {
        for (int i = 0; i < 12 && !harness_->showsText(text); ++i) {
            harness_->drag(384, 400, 384, 1000);
            harness_->advance(1500);
        }
        return harness_->showsText(text);
    }

    // The list holds about three screens of rows at most, whatever the season's length.
    void expectFewRowsBuilt() { EXPECT_LT(list().content().size(), std::size_t{kMatches / 2}); }

    double drawnY(const std::string& text) {
        const auto at = platform::findDrawnText(harness_->platform(), text);
        EXPECT_TRUE(at.has_value()) << text;
        return at ? at->y() : 0;
    }

    testing::RecordingOpeners openers;
};

TEST_F(TeamDetailLongList, OpensOnTheLastMatchWithOnlyTheRowsNearItBuilt) {
    EXPECT_TRUE(harness_->showsText(headingOf(kMatches)));
    EXPECT_FALSE(built(headingOf(1)));
    EXPECT_FALSE(built(kFirstScore));
    expectFewRowsBuilt();
}

TEST_F(TeamDetailLongList, TheFirstRowIsBuiltOnceScrolledToAndTappingItOpensItsMatch) {
    ASSERT_TRUE(scrollBackTo(headingOf(1)));
    EXPECT_TRUE(harness_->showsText(kFirstScore));
    // Built rows keep the list's order: each heading lies a row below the one before it.
    EXPECT_NEAR(drawnY(headingOf(2)) - drawnY(headingOf(1)), 110, 1);
    // What the list scrolled away from has gone.
    EXPECT_FALSE(built(headingOf(kMatches)));
    expectFewRowsBuilt();

    ASSERT_TRUE(harness_->tapText(kFirstScore));
    harness_->advance(100);
    EXPECT_EQ(openers.matches, std::vector<std::string>{"1"});
}

TEST_F(TeamDetailLongList, RowsBuiltWhileAMatchIsOpenStayDeafUntilItCloses) {
    // The last row, under its heading.
    harness_->tap(384, drawnY(headingOf(kMatches)) + 55);
    ASSERT_EQ(openers.matches, std::vector<std::string>{std::to_string(kMatches)});
    // The match detail covers the list; the list still moves under it, as a refresh may move it.
    list().scrollTo(0, 0);
    harness_->advance(100);
    ASSERT_TRUE(harness_->showsText(kFirstScore));
    harness_->tapText(kFirstScore);
    EXPECT_EQ(openers.matches.size(), 1u);

    ASSERT_TRUE(openers.closeMatch);
    openers.closeMatch();
    ASSERT_TRUE(harness_->tapText(kFirstScore));
    EXPECT_EQ(openers.matches, (std::vector<std::string>{std::to_string(kMatches), "1"}));
}

TEST_F(TeamDetailLongList, ARefreshRewritesABuiltRowInPlaceAndARowBuiltLaterShowsTheNewScore) {
    auto& listed = harness_->velmora().feed().retornarPartidos().partido;
    app::FixtureChanges changes;
    changes.changed.push_back({0, listed[0]});
    changes.changed.push_back({kMatches - 1, listed[kMatches - 1]});
    listed[0].resul_local = 3;
    listed[0].resul_visit = 2;
    listed[kMatches - 1].resul_local = 4;
    listed[kMatches - 1].resul_visit = 4;
    harness_->velmora().teamDetail().fixturesChanged(changes);
    harness_->advance(100);

    // In the last row, under its heading: half the heading and half the row below its middle.
    EXPECT_NEAR(drawnY("4 - 4"), drawnY(headingOf(kMatches)) + 55, 1);
    EXPECT_FALSE(built(kFirstScore));
    ASSERT_TRUE(scrollBackTo(headingOf(1)));
    EXPECT_TRUE(harness_->showsText("3 - 2"));
    EXPECT_FALSE(harness_->showsText(kFirstScore));
}

TEST_F(TeamDetailLongList, ClosingAfterScrollingReturnsOnceAndLeavesNoRows) {
    ASSERT_TRUE(scrollBackTo(headingOf(1)));
    tapBack();
    harness_->advance(700);
    EXPECT_EQ(returns_, 1);
    EXPECT_FALSE(harness_->showsText(headingOf(1)));
    // A later opening starts over from its own matches.
    harness_->velmora().abrirDetalleEquipo("liverpool", {}, countReturns());
    harness_->advance(700);
    EXPECT_FALSE(harness_->showsText("EVERTON"));
    EXPECT_EQ(harness_->velmora().teamDetail().scrollView()->content().size(), 0u);
}

} // namespace
} // namespace velmora::matches
