// SPDX-License-Identifier: MIT
#include "screens/matches/list/match_list_support.h"

#include <gtest/gtest.h>

// Every build of the list reads the lists as they are then: after a quiet refresh moved a match,
// after a new download, after load more.
namespace velmora::matchtest {
namespace {

void buildAgain(MatchListHarness& app) {
    app.scenes().removeScene(app::sceneName(app::SceneId::Matches));
    app.scenes().gotoScene(app::sceneName(app::SceneId::Matches));
    app.harness().advance(20);
}

// The top of the one header that reads `caption`.
double headerTop(MatchListHarness& app, const std::string& caption) {
    const auto found = app.texts(caption);
    EXPECT_EQ(found.size(), 1u) << caption;
    return found.empty() ? -1 : found[0].top();
}

TEST(MatchListRebuild, AMatchAQuietRefreshMovedShowsUnderItsNewDay) {
    MatchListHarness app;
    app.showList({{.fecha = relativeDay(0), .local = "ARSENAL"},
                  {.fecha = relativeDay(1), .local = "EVERTON"},
                  {.fecha = relativeDay(2), .hora = "22:00:00", .local = "FULHAM"}});
    // Arsenal's match moves two days on; the list keeps its order, so it now stands first in the
    // list but last by date.
    auto& listed = app.feed().retornarPartidos().partido;
    const feed::Partido moved =
        matchtest::partido({.fecha = relativeDay(2), .hora = "18:00:00", .local = "ARSENAL"});
    // What a quiet refresh writes into a moved match, in place.
    listed[0].kickoffUtc = moved.kickoffUtc;
    listed[0].write({.fecha = moved.fecha, .hora = moved.hora});
    buildAgain(app);

    const double thursday = headerTop(app, "THURSDAY 13, DECEMBER 2018");
    ASSERT_TRUE(app.entry(1));
    EXPECT_GT(app.entry(1)->y(), thursday);
    EXPECT_LT(app.entry(1)->y(), app.entry(3)->y()) << "list order within the day";
    EXPECT_GT(app.entry(1)->y(), app.entry(2)->y());
    // Today keeps its headers, with no match under them.
    EXPECT_LT(headerTop(app, "TODAY"), headerTop(app, "TOMORROW"));
    EXPECT_NEAR(headerTop(app, "TOMORROW") - headerTop(app, "TODAY"), 2 * 40, 0.01);
}

TEST(MatchListRebuild, LoadMoreAfterARefreshShowsTheRefreshedDays) {
    MatchListHarness app;
    app.showList({{.fecha = relativeDay(0)}, {.fecha = relativeDay(1)}});
    // A refresh brings as many days and matches, on other dates, one beyond the near window.
    const std::vector<ListMatch> refreshed = {{.fecha = relativeDay(3)},
                                              {.fecha = relativeDay(40)}};
    const auto download = [&] {
        app.feed().resetArrays();
        fillList(app.feed(), refreshed);
        app.harness().app().store().updateTablaParametros(1, 1);
        buildAgain(app);
    };
    download();
    EXPECT_TRUE(app.texts("TODAY").empty());
    EXPECT_EQ(app.texts("FRIDAY 14, DECEMBER 2018").size(), 1u);
    EXPECT_FALSE(app.rowTexts(1).empty());
    EXPECT_TRUE(app.rowTexts(2).empty());

    app.list()->scrollView()->scrollTo(0, 0);
    app.harness().tap(384, 240);
    ASSERT_EQ(app.estado().carga_partidos, 1);
    download();
    EXPECT_FALSE(app.rowTexts(1).empty());
    EXPECT_FALSE(app.rowTexts(2).empty());
    EXPECT_EQ(app.texts("SUNDAY 20, JANUARY 2019").size(), 1u);
}

} // namespace
} // namespace velmora::matchtest
