// SPDX-License-Identifier: MIT
#include "squads_feed.h"
#include "support/scene_fixture.h"
#include "support/stage_search.h"

// A club with a season of sixty league matches, all played on the day: its squad detail opens on
// the last one, at the foot of a page far longer than the screen.
namespace velmora::testing {
namespace {

constexpr int kMatches = 60;
// The first match's score, which no other match has.
constexpr const char* kFirstScore = "9 - 9";

std::string bandOf(int matchday) {
    return " 11 December 2018 | Matchday " + std::to_string(matchday);
}

class SquadLongPageTest : public SceneTest {
protected:
    SquadLongPageTest() : SceneTest(inLanguage("en")) {
        feed::FeedLists& lists = harness.velmora().feed();
        lists.retornarEquipos() = {{"LIVERPOOL", "", "", "", "", ""}};
        auto& matches = lists.retornarPartidos().partido;
        for (int i = 1; i <= kMatches; ++i) {
            const int goals = i == 1 ? 9 : 1;
            matches.push_back(partido("LIVERPOOL", "EVERTON",
                                      "English Premier League | Jornada " + std::to_string(i),
                                      "FINISHED", goals, i == 1 ? 9 : 0));
        }
    }

    void openClub() {
        openScene("Equipos");
        tapOn("LIVERPOOL");
        harness.advance(700);
    }

    platform::ScrollView& page(int tab = 1) { return *harness.velmora().squadDetail().page(tab); }

    // Built anywhere on the page, drawn or not.
    bool built(const std::string& text, int tab = 1) {
        return findTextNode(page(tab).content(), text);
    }

    // Drags the page down a screen at a time until `text` shows, at most a dozen times.
    bool scrollBackTo(const std::string& text) {
        for (int i = 0; i < 12 && !harness.showsText(text); ++i) {
            harness.drag(384, 300, 384, 1000);
            harness.advance(1500);
        }
        return harness.showsText(text);
    }

    // The page holds about three screens of rows at most, whatever the season's length.
    void expectFewRowsBuilt() { EXPECT_LT(page().content().size(), std::size_t{kMatches / 2}); }
};

TEST_F(SquadLongPageTest, OpensOnTheLastMatchWithOnlyTheRowsNearItBuilt) {
    openClub();
    EXPECT_TRUE(harness.showsText(bandOf(kMatches)));
    EXPECT_FALSE(built(bandOf(1)));
    EXPECT_FALSE(built(kFirstScore));
    expectFewRowsBuilt();
}

TEST_F(SquadLongPageTest, TheFirstRowIsBuiltOnceScrolledToAndTappingItOpensItsMatch) {
    openClub();
    ASSERT_TRUE(scrollBackTo(bandOf(1)));
    EXPECT_TRUE(harness.showsText(kFirstScore));
    // What the page scrolled away from has gone.
    EXPECT_FALSE(built(bandOf(kMatches)));
    expectFewRowsBuilt();

    ASSERT_TRUE(harness.tapText(kFirstScore));
    harness.advance(100);
    EXPECT_EQ(openers.matches, std::vector<std::string>{"1"});
}

TEST_F(SquadLongPageTest, APageBehindAnotherTabBuildsNothingUntilItsTabShows) {
    // A friendly's competition sorts first, so the league's long page is the second tab.
    harness.velmora().feed().retornarPartidos().partido.push_back(
        partido("LIVERPOOL", "NAPOLI", "Amistoso | Partido", "FINISHED", 1, 0));
    openClub();
    EXPECT_EQ(page(2).content().size(), 0u);
    EXPECT_TRUE(built("1 - 0", 1));

    tapOn("English Premier League");
    EXPECT_TRUE(harness.showsText(bandOf(kMatches)));
    EXPECT_FALSE(built(bandOf(1), 2));
    EXPECT_LT(page(2).content().size(), std::size_t{kMatches / 2});
}

TEST_F(SquadLongPageTest, ARefreshRewritesABuiltRowInPlaceAndARowBuiltLaterShowsTheNewScore) {
    openClub();
    auto& matches = harness.velmora().feed().retornarPartidos().partido;
    app::FixtureChanges changes;
    changes.changed.push_back({0, matches[0]});
    changes.changed.push_back({kMatches - 1, matches[kMatches - 1]});
    matches[0].resul_local = 3;
    matches[0].resul_visit = 2;
    matches[kMatches - 1].resul_local = 4;
    matches[kMatches - 1].resul_visit = 4;
    harness.velmora().squadDetail().fixturesChanged(changes);

    // In the last row, under its band: half the band and half the row below the band's middle.
    EXPECT_NEAR(boundsOf("4 - 4").center().y(), boundsOf(bandOf(kMatches)).center().y() + 55, 1);
    EXPECT_FALSE(built(kFirstScore));
    ASSERT_TRUE(scrollBackTo(bandOf(1)));
    EXPECT_TRUE(harness.showsText("3 - 2"));
    EXPECT_FALSE(harness.showsText(kFirstScore));
}

} // namespace
} // namespace velmora::testing
