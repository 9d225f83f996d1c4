// SPDX-License-Identifier: MIT
#include "screens/matches/list/match_list_support.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace velmora::matchtest {
namespace {

using platform::TouchPhase;

// Four matches a day for five days from today, at 10:00 to 13:00, already in sorted order, so item
// i has index i + 1. For example i = 6 is tomorrow at 12:00 and becomes match 7. At a hundred
// units a row they are far taller than the screen, which leaves room to scroll.
std::vector<ListMatch> twentyMatches() {
    std::vector<ListMatch> rows;
    for (int i = 0; i < 20; ++i) {
        rows.push_back(
            {.fecha = relativeDay(i / 4), .hora = "1" + std::to_string(i % 4) + ":00:00"});
    }
    return rows;
}

// A finger put down at `from`, moved in frame steps by `dy`, lifted.
void drag(MatchListHarness& app, QPointF from, double dy) {
    auto& input = app.harness().platform().input();
    input.touch(TouchPhase::Began, from);
    const int steps = 6;
    for (int i = 1; i <= steps; ++i) {
        app.harness().advance(16);
        // The sixth step already reaches the full distance, so lifting the finger adds no movement
        // of its own.
        input.touch(TouchPhase::Moved, from + QPointF(0, dy * i / steps));
    }
    input.touch(TouchPhase::Ended, from + QPointF(0, dy));
    app.harness().advance(16);
}

// A call that was not logged gives calls.size(), which is larger than any real position. An
// "earlier than" check therefore fails when the earlier call is missing, but the later call has to
// be proved present separately.
std::size_t position(const std::vector<std::string>& calls, const std::string& call) {
    return static_cast<std::size_t>(std::find(calls.begin(), calls.end(), call) - calls.begin());
}

TEST(MatchListTouch, TapOpensTheDetailWithTheIndexAfterTurningEverythingOff) {
    MatchListHarness app;
    app.showList(twentyMatches());
    const QPointF row = *app.entry(3);
    // Showing the list logs calls too. They are dropped so that the positions below belong to the
    // tap alone.
    app.shell().calls.clear();
    app.harness().tap(row.x(), row.y());
    // An assertion, because the order checks below mean nothing unless the opener was really
    // called.
    ASSERT_EQ(app.openedDetails(), std::vector<std::string>{"3"});
    const auto& calls = app.shell().calls;
    const std::size_t opened = position(calls, "abrirPartido 3");
    EXPECT_LT(position(calls, "tabs.removeListeners"), opened);
    EXPECT_LT(position(calls, "navbar.removeListeners"), opened);
    EXPECT_LT(position(calls, "cancelarAds"), opened);
    // The list itself is deaf and locked while the detail covers it.
    EXPECT_TRUE(app.list()->scrollView()->locked());
    app.harness().tap(row.x(), row.y());
    EXPECT_EQ(app.openedDetails().size(), 1u);
}

TEST(MatchListTouch, ListensAgainWhenTheCoveringScreenGivesTouchesBack) {
    MatchListHarness app;
    app.showList(twentyMatches());
    const QPointF row = *app.entry(2);
    app.harness().tap(row.x(), row.y());
    auto& scenes = app.scenes();
    app::giveTouchesBack(scenes, app.harness().velmora().shell(), "Partidos");
    EXPECT_FALSE(app.list()->scrollView()->locked());
    app.harness().tap(row.x(), row.y());
    EXPECT_EQ(app.openedDetails(), (std::vector<std::string>{"2", "2"}));
}

TEST(MatchListTouch, DragOfTenUnitsStillOpensTheRowMoreScrollsTheList) {
    // dy, opens, how far the list has scrolled at least (it follows the finger from the moment
    // the row hands the touch over).
    const std::tuple<double, bool, double> cases[] = {
        {-10, true, 0}, {10, true, 0}, {-11, false, 0}, {-60, false, 40}, {60, false, -40}};
    for (const auto& [dy, opens, scrolled] : cases) {
        // Each case gets a new app, so neither a scroll position nor an opened match carries over.
        MatchListHarness app;
        app.showList(twentyMatches());
        const QPointF row = *app.entry(4);
        auto* scroll = app.list()->scrollView();
        const double before = scroll->scrollPosition();
        drag(app, row, dy);
        EXPECT_EQ(!app.openedDetails().empty(), opens) << dy;
        const double moved = scroll->scrollPosition() - before;
        // A zero in the table makes no claim about scrolling, so those cases check only whether
        // the row opened.
        if (scrolled > 0) {
            EXPECT_GE(moved, scrolled) << dy;
        } else if (scrolled < 0) {
            EXPECT_LE(moved, scrolled) << dy;
        }
    }
}

TEST(MatchListTouch, WheelScrollsTheList) {
    MatchListHarness app;
    app.showList(twentyMatches());
    auto* scroll = app.list()->scrollView();
    const double before = scroll->scrollPosition();
    EXPECT_TRUE(app.harness().platform().input().wheel(*app.entry(4), -1));
    EXPECT_GT(scroll->scrollPosition(), before);
}

TEST(MatchListScene, CreateDrawsOrStartsTheDownloadByTheLoadState) {
    MatchListHarness app;
    // Set before the list is shown, because the scene reads the load state when it is created.
    // With 0 it asks for data and builds no scroll view, although the feed already holds matches.
    app.harness().app().store().updateTablaParametros(0, 1);
    app.showList(twentyMatches());
    EXPECT_EQ(app.shell().calls,
              (std::vector<std::string>{"tabs.removeListeners", "obtenerDatos", "crearBanner"}));
    EXPECT_EQ(app.list()->scrollView(), nullptr);

    MatchListHarness loaded;
    loaded.showList(twentyMatches());
    // The whole log is compared, so an extra call or a changed order fails as well.
    EXPECT_EQ(loaded.shell().calls, (std::vector<std::string>{"navbar.addListeners", "crearBanner",
                                                              "tabs.removerListenerTab Partidos"}));
}

TEST(MatchListScene, HidingRemovesItAndDestroyingSilencesTheTabs) {
    MatchListHarness app;
    struct OtherScene : platform::Scene {
        void create(platform::Group&) override {}
    };
    // The scene to go to is empty, so what appears in the log comes from the list being left.
    app.scenes().registerScene("Tabla", [] { return std::make_unique<OtherScene>(); });
    app.showList(twentyMatches());
    app.shell().calls.clear();
    app.scenes().gotoScene("Tabla");
    EXPECT_FALSE(app.scenes().exists("Partidos"));
    EXPECT_EQ(app.shell().calls, std::vector<std::string>{"tabs.removeListeners"});
    app.scenes().gotoScene("Partidos");
    // The row may be scrolled out of view after the list is rebuilt, so being held by the list is
    // enough.
    EXPECT_TRUE(app.entry(1).has_value() || !app.rowTexts(1).empty());
}

TEST(MatchListClocks, ARebuildLeavesExactlyOneTimerPerInPlayRow) {
    MatchListHarness app;
    auto& runtime = app.harness().platform().runtime();
    // Taken before the list exists, so the timers the app runs anyway don't affect the counts
    // below.
    const std::size_t baseline = runtime.pendingTimers();
    const std::string today = relativeDay(0);
    app.showList(
        {{.fecha = today, .hora = "19:00:00", .estado = "LIVE", .homeGoals = 0, .awayGoals = 0},
         {.fecha = today,
          .hora = "19:10:00",
          .estado = "EXTRATIME",
          .homeGoals = 0,
          .awayGoals = 0},
         {.fecha = today,
          .hora = "19:20:00",
          .estado = "PENALTIES",
          .homeGoals = 0,
          .awayGoals = 0},
         {.fecha = today,
          .hora = "19:30:00",
          .estado = "PENALTIES",
          .homeGoals = 0,
          .awayGoals = 0,
          .mensaje = "Global 1-1"},
         {.fecha = today, .hora = "22:00:00"}});
    // Three clocks, and the quiet refresh's one timer while a list with matches in play shows.
    EXPECT_EQ(runtime.pendingTimers(), baseline + 3 + 1);
    // A timer that outlived its scene would raise the count with each round. The 1500 ms let the
    // clocks tick at least once, so a timer that is set again after firing is counted too.
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        app.scenes().removeScene("Partidos");
        app.scenes().gotoScene("Partidos");
        app.harness().advance(1500);
        EXPECT_EQ(runtime.pendingTimers(), baseline + 3 + 1);
    }
    app.scenes().removeScene("Partidos");
    EXPECT_EQ(runtime.pendingTimers(), baseline);
    // Runs on without the scene: a callback still tied to the removed rows would act here, after
    // the count has been checked.
    app.harness().advance(2000);
}

TEST(MatchListClocks, LabelReadsDashesForTheFirstSecondThenTicks) {
    MatchListHarness app;
    // Kick-off 20:00 local; the list is drawn at 20:31:00.
    app.showList({{.fecha = relativeDay(0), .estado = "LIVE", .homeGoals = 1, .awayGoals = 0}});
    EXPECT_EQ(app.textOf("clock:1"), "--");
    // Showing the list already took 20 ms, so this stops at 980 ms, just short of the first tick.
    // The next 40 ms reach 1020 ms and pass it.
    app.harness().advance(960);
    EXPECT_EQ(app.textOf("clock:1"), "--");
    app.harness().advance(40);
    EXPECT_EQ(app.textOf("clock:1"), "31:02");
    app.harness().advance(1000);
    EXPECT_EQ(app.textOf("clock:1"), "31:03");
}

TEST(MatchListLoadMore, WidensTheWindowForTheRestOfTheRunAndDownloadsAgain) {
    MatchListHarness app;
    const std::vector<ListMatch> season = {
        {.fecha = relativeDay(-100)}, {.fecha = relativeDay(0)}, {.fecha = relativeDay(100)}};
    app.showList(season);
    // A match a hundred days back lies outside the near window, so it is in the feed but has no
    // row.
    EXPECT_TRUE(app.rowTexts(1).empty());
    app.shell().calls.clear();
    // At the top of the list the button covers y 200 to 280, so the tap at 384, 240 hits its
    // centre.
    app.list()->scrollView()->scrollTo(0, 0);
    app.harness().tap(384, 240);
    EXPECT_EQ(app.estado().carga_partidos, 1);
    EXPECT_EQ(app.harness().app().store().consultarTablaParametros(1), 0);
    const auto& calls = app.shell().calls;
    EXPECT_LT(position(calls, "navbar.removeListeners"), position(calls, "chain.resetArrays"));
    EXPECT_LT(position(calls, "chain.resetArrays"), position(calls, "obtenerDatos"));
    // Proves that the download was logged. With the two comparisons above, that proves the other
    // two calls as well.
    EXPECT_LT(position(calls, "obtenerDatos"), calls.size());

    // The download ends: lists refilled, load state 1, the scene built again.
    const auto finishDownload = [&] {
        // Needed before the refill, which only appends and would otherwise list each match twice.
        app.feed().resetArrays();
        fillList(app.feed(), season);
        app.harness().app().store().updateTablaParametros(1, 1);
        // Removing the scene first makes the next visit create it again, and creation is when the
        // load state and the window are read.
        app.scenes().removeScene("Partidos");
        app.scenes().gotoScene("Partidos");
        app.harness().advance(20);
    };
    finishDownload();
    EXPECT_FALSE(app.rowTexts(1).empty());
    EXPECT_FALSE(app.rowTexts(3).empty());
    EXPECT_EQ(app.object("btn_cargar_mas"), std::nullopt);

    // A refresh from the top bar later keeps the wide window.
    app.harness().app().store().updateTablaParametros(0, 1);
    // With load state 0 the scene comes up waiting for data, as it does during a refresh. The
    // window setting isn't touched, so it has to survive both rebuilds.
    app.scenes().removeScene("Partidos");
    app.scenes().gotoScene("Partidos");
    finishDownload();
    EXPECT_FALSE(app.rowTexts(1).empty());
    EXPECT_EQ(app.object("btn_cargar_mas"), std::nullopt);
}

TEST(MatchListLoadMore, ButtonPicturesFollowTheLanguage) {
    for (const char* lang : {"es", "en"}) {
        MatchListHarness app(lang);
        app.showList({{.fecha = relativeDay(-20)}});
        EXPECT_TRUE(app.showsImage(std::string("images/btn_cargar_mas_") + lang + ".png"));
        auto& input = app.harness().platform().input();
        input.touch(TouchPhase::Began, {384, 240});
        EXPECT_TRUE(app.showsImage(std::string("images/btn_cargar_mas_over_") + lang + ".png"));
        // Cancelled and not ended, so the press is released without counting as a tap.
        input.touch(TouchPhase::Cancelled, {384, 240});
    }
}

} // namespace
} // namespace velmora::matchtest
