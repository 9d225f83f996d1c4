// SPDX-License-Identifier: MIT
#include "screens/matches/list/match_list_support.h"

#include <gtest/gtest.h>

namespace velmora::matchtest {
namespace {

// Reads the row from the node tree, so a row scrolled out of view still counts as listed.
bool listed(MatchListHarness& app, int index) {
    return !app.rowTexts(index).empty();
}

// One match per day offset, each a distinct row in date order.
std::vector<ListMatch> daysAt(std::initializer_list<int> offsets) {
    std::vector<ListMatch> rows;
    for (int offset : offsets) {
        rows.push_back({.fecha = relativeDay(offset)});
    }
    return rows;
}

TEST(MatchListWindow, NearWindowRunsFromThirteenDaysBackToThirtyThreeAhead) {
    MatchListHarness app;
    app.showList(daysAt({-14, -13, 33, 34}));
    EXPECT_FALSE(listed(app, 1));
    // Index 2 although it is the first row shown, because the hidden match 14 days back keeps
    // index 1. The limits fall on 2018-11-28 and 2019-01-13.
    EXPECT_TRUE(listed(app, 2));
    EXPECT_TRUE(listed(app, 3));
    EXPECT_FALSE(listed(app, 4));
    // A day outside the window is skipped with its headers.
    EXPECT_TRUE(app.texts(relativeDay(-14)).empty());
}

TEST(MatchListWindow, WideWindowRunsOneHundredEightyOneDaysEachWayWithoutTheButton) {
    MatchListHarness app;
    // Has to be set before the list is shown, since the window is applied while the rows are
    // built. Offsets -14 and 34, just outside the near window, are then listed.
    app.estado().carga_partidos = 1;
    app.showList(daysAt({-182, -181, -14, 34, 181, 182}));
    const bool expected[] = {false, true, true, true, true, false};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(listed(app, i + 1), expected[i]) << i + 1;
    }
    EXPECT_FALSE(app.showsImage("images/btn_cargar_mas_en.png"));
    EXPECT_EQ(app.object("btn_cargar_mas"), std::nullopt);
}

TEST(MatchListHeaders, TodayAndTomorrowAreWordsInTheListsLanguageOtherDaysTheirDateInCapitals) {
    const std::tuple<const char*, const char*, const char*> cases[] = {{"es", "HOY", "MAÑANA"},
                                                                       {"en", "TODAY", "TOMORROW"}};
    for (const auto& [lang, today, tomorrow] : cases) {
        MatchListHarness app(lang);
        app.showList(daysAt({-1, 0, 1, 2}));
        // The list opens at today, which can leave yesterday's header above the visible area,
        // where texts() would not find it.
        app.list()->scrollView()->scrollTo(0, 0);
        EXPECT_EQ(app.texts(today).size(), 1u) << lang;
        EXPECT_EQ(app.texts(tomorrow).size(), 1u) << lang;
        // The date comes from the feed's day list, so it stays English in the Spanish list too.
        // Only today and tomorrow are translated.
        EXPECT_EQ(app.texts("MONDAY 10, DECEMBER 2018").size(), 1u) << lang;
        EXPECT_EQ(app.texts("THURSDAY 13, DECEMBER 2018").size(), 1u) << lang;
        EXPECT_TRUE(app.texts("Tuesday 11, December 2018").empty()) << lang;
    }
}

TEST(MatchListHeaders, StagesOfADayComeInTheirListOrderUnderTheirLogo) {
    const std::string cup = "UEFA Champions League | Fase de Grupos";
    const std::string league = "English Premier League | Jornada 17";
    MatchListHarness app("es");
    app.showList({{.fecha = relativeDay(0), .hora = "21:00:00", .fase = cup},
                  {.fecha = relativeDay(0), .hora = "18:00:00", .fase = league}});
    const auto& traductor = app.harness().app().traductor();
    // The expected header goes through the app's own translator, so the test depends on the order
    // and not on a wording.
    const auto cupHeader = app.texts(traductor.traducir("es", cup));
    const auto leagueHeader = app.texts(traductor.traducir("es", league));
    ASSERT_EQ(cupHeader.size(), 1u);
    ASSERT_EQ(leagueHeader.size(), 1u);
    // The day's stage list puts the cup first, though its match is later in the day.
    EXPECT_LT(cupHeader[0].top(), leagueHeader[0].top());
    // Sorting by hour makes the league match at 18:00 number 1 and the cup match at 21:00 number
    // 2, so row 2 stands above row 1.
    EXPECT_LT(cupHeader[0].top(), app.entry(2)->y());
    EXPECT_LT(app.entry(2)->y(), leagueHeader[0].top());
    EXPECT_GT(app.entry(1)->y(), leagueHeader[0].top());
    EXPECT_TRUE(app.showsImage("images/leagues/europa.png"));
    EXPECT_TRUE(app.showsImage("images/leagues/inglaterra.png"));
}

TEST(MatchListLayout, StackStartsWithTheButtonUnderTheBarsAndRowsAreAHundredHigh) {
    MatchListHarness app;
    app.showList(daysAt({-3, -3, -2}));
    auto* scroll = app.list()->scrollView();
    EXPECT_EQ(scroll->scrollPosition(), 0) << "nothing today or later: the list opens at its top";
    const QRectF frame = *app.object("scrollView_main");
    EXPECT_NEAR(frame.top(), 200, 0.01);
    EXPECT_NEAR(frame.height(), 1024 - 200, 0.01);
    const QRectF button = *app.object("btn_cargar_mas");
    EXPECT_NEAR(button.top(), 200, 0.01);
    EXPECT_NEAR(button.height(), 80, 0.01);
    // Button, day header (40), stage header (40), then the rows.
    EXPECT_NEAR(app.entry(1)->y(), 200 + 80 + 40 + 40 + 50, 0.01);
    EXPECT_NEAR(app.entry(2)->y() - app.entry(1)->y(), 100, 0.01);
    // The third match starts a new day, so a day header and a stage header come between the rows:
    // 180 and not 100.
    EXPECT_NEAR(app.entry(3)->y() - app.entry(2)->y(), 100 + 40 + 40, 0.01);
}

TEST(MatchListOpening, PutsTheFirstMatchOfTodayOrLaterOneHundredEightyTwoBelowTheListTop) {
    const std::vector<std::pair<std::vector<int>, int>> cases = {
        {{-5, -4, -3, -2, -1, 0, 0, 1, 2, 3, 4, 5, 6}, 6},
        {{-9, -8, -7, -6, -5, -4, -3, 20, 21, 22, 23, 24, 25}, 8}, // weeks ahead
    };
    for (const auto& [offsets, first] : cases) {
        MatchListHarness app;
        std::vector<ListMatch> rows;
        for (int offset : offsets) {
            rows.push_back({.fecha = relativeDay(offset)});
        }
        app.showList(rows);
        app.harness().advance(50);
        ASSERT_TRUE(app.entry(first)) << first;
        // The fixed point is 35 below the row's centre and 182 below the list's top edge at 200.
        // That puts the centre at y 347.
        EXPECT_NEAR(app.entry(first)->y() + 35, 200 + 182, 0.01) << first;
    }
}

TEST(MatchListEmpty, WithoutDaysOnlyTheButtonOrNothingIsShownAtTheTop) {
    MatchListHarness near;
    near.showList({});
    EXPECT_TRUE(near.showsImage("images/btn_cargar_mas_en.png"));
    EXPECT_EQ(near.list()->scrollView()->scrollPosition(), 0);

    MatchListHarness wide;
    wide.estado().carga_partidos = 1;
    wide.showList(daysAt({-300, 300}));
    EXPECT_FALSE(wide.showsImage("images/btn_cargar_mas_en.png"));
    // Both days lie outside even the wide window and there is no button, so the scroll view exists
    // but holds nothing.
    EXPECT_EQ(wide.list()->scrollView()->content().size(), 0u);
}

} // namespace
} // namespace velmora::matchtest
