// SPDX-License-Identifier: MIT
#include "screens/matches/list/match_clock.h"
#include "screens/matches/list/match_list_support.h"

#include <gtest/gtest.h>
#include <set>

// The match list builds only the entries near the view and follows the scroll; a quiet refresh
// redraws the built rows it changed where they stand.
namespace velmora::matchtest {
namespace {

constexpr double kListTop = 200;
constexpr double kHeader = 40;
constexpr double kRow = 100;
constexpr int kPerDay = 3;
// A day's header, its one stage's header and its three rows.
constexpr double kDayLength = 2 * kHeader + kPerDay * kRow;

// `days` days from today on, three matches each, in the wide window (no load-more button on
// top), so that the row of match `index` (from 1) has its top at a known place.
std::vector<ListMatch> season(int days) {
    std::vector<ListMatch> rows;
    for (int d = 0; d < days; ++d) {
        for (int k = 0; k < kPerDay; ++k) {
            rows.push_back({.fecha = relativeDay(d), .hora = std::to_string(21 + k) + ":00:00"});
        }
    }
    return rows;
}

double rowTop(int index) {
    const int day = (index - 1) / kPerDay;
    const int k = (index - 1) % kPerDay;
    return day * kDayLength + 2 * kHeader + k * kRow;
}

void collectRows(const platform::Group& group, std::multiset<int>& found) {
    for (const auto& child : group.children()) {
        if (child->kind() != platform::NodeKind::Group) {
            continue;
        }
        const std::string& name = child->name();
        if (name.rfind("match:", 0) == 0) {
            found.insert(std::stoi(name.substr(6)));
        } else {
            collectRows(static_cast<const platform::Group&>(*child), found);
        }
    }
}

// The match rows that exist as nodes, drawn or not.
std::multiset<int> builtRows(MatchListHarness& app) {
    std::multiset<int> found;
    collectRows(app.list()->scrollView()->content(), found);
    return found;
}

class MatchListScrollBuild : public ::testing::Test {
protected:
    void showSeason(int days) {
        app.estado().carga_partidos = 1;
        app.showList(season(days));
    }
    platform::ScrollView& view() { return *app.list()->scrollView(); }
    double viewLength() {
        return app.harness().platform().display().canvas().visibleArea().height() - kListTop;
    }
    // Every row that reaches into the view is drawn, and at its place in the whole list.
    void expectViewFilled(int rows) {
        const double at = view().scrollPosition();
        int drawn = 0;
        for (int index = 1; index <= rows; ++index) {
            const double top = rowTop(index);
            if (top + kRow <= at || top >= at + viewLength()) {
                continue;
            }
            const auto centre = app.entry(index);
            ASSERT_TRUE(centre) << "row " << index << " at " << at;
            EXPECT_NEAR(centre->y(), kListTop + top - at + kRow / 2, 0.01) << index;
            ++drawn;
        }
        EXPECT_GT(drawn, 0);
    }

    MatchListHarness app;
};

TEST_F(MatchListScrollBuild, BuildsAboutAScreenEitherSideOfTheView) {
    showSeason(60);
    ASSERT_DOUBLE_EQ(view().scrollPosition(), 0);
    expectViewFilled(180);
    const auto built = builtRows(app);
    // Three screens' worth at most, and nothing far below.
    EXPECT_LT(built.size(), static_cast<std::size_t>(3 * viewLength() / kRow) + 6);
    EXPECT_EQ(built.count(1), 1u);
    EXPECT_EQ(built.count(180), 0u);
    // The view scrolls as far as the whole list reaches.
    EXPECT_DOUBLE_EQ(view().maxScrollPosition(), 60 * kDayLength - viewLength());
}

TEST_F(MatchListScrollBuild, RowsComeAndGoAsTheListScrolls) {
    showSeason(60);
    // A jump, several drags down, a fling and the way back: each time the view is filled
    // with the right rows and what lies far away is let go.
    view().scrollTo(20 * kDayLength + 130, 0);
    expectViewFilled(180);
    EXPECT_EQ(builtRows(app).count(1), 0u);

    auto& input = app.harness().platform().input();
    for (int i = 0; i < 4; ++i) {
        app.harness().driver().drag({384, 1200}, {384, 300}, 300);
        app.harness().advance(2000);
        expectViewFilled(180);
    }
    view().scrollTo(view().maxScrollPosition(), 0);
    expectViewFilled(180);
    EXPECT_EQ(builtRows(app).count(180), 1u);

    input.touch(platform::TouchPhase::Began, {384, 300});
    for (int i = 1; i <= 6; ++i) {
        app.harness().advance(16);
        input.touch(platform::TouchPhase::Moved, {384, 300.0 + 150 * i});
        expectViewFilled(180);
    }
    input.touch(platform::TouchPhase::Ended, {384, 1200});
    app.harness().advance(3000);
    expectViewFilled(180);

    view().scrollTo(0, 300);
    app.harness().advance(400);
    expectViewFilled(180);
    // No row is ever built twice.
    const auto built = builtRows(app);
    EXPECT_EQ(std::set<int>(built.begin(), built.end()).size(), built.size());
    EXPECT_EQ(built.count(180), 0u);
}

TEST_F(MatchListScrollBuild, ARowBuiltAfterScrollingOpensItsMatch) {
    showSeason(60);
    view().scrollTo(rowTop(150) - 300, 0);
    const auto centre = app.entry(150);
    ASSERT_TRUE(centre);
    app.harness().tap(centre->x(), centre->y());
    EXPECT_EQ(app.openedDetails(), std::vector<std::string>{"150"});
}

TEST_F(MatchListScrollBuild, ClockOfARowBuiltWhileScrollingShowsTheTimeAtOnce) {
    // Forty matches earlier today lie between the opening position and the one in play.
    std::vector<ListMatch> rows;
    for (int k = 0; k < 40; ++k) {
        rows.push_back({.fecha = relativeDay(0), .hora = "10:" + std::to_string(10 + k) + ":00"});
    }
    rows.push_back({.fecha = relativeDay(0),
                    .hora = "20:21:00",
                    .estado = "LIVE",
                    .homeGoals = 1,
                    .awayGoals = 0});
    app.estado().carga_partidos = 1;
    app.showList(rows);
    EXPECT_EQ(builtRows(app).count(41), 0u);

    view().scrollTo(view().maxScrollPosition(), 0);
    const auto& partido = app.feed().retornarPartidos().partido.back();
    const std::int64_t elapsed =
        app.harness().platform().device().nowSeconds() - *partido.kickoffUtc;
    const std::string expected =
        matches::clockText(elapsed, "LIVE", [](std::string_view t) { return std::string(t); });
    EXPECT_EQ(app.textOf("clock:41"), expected);
    app.harness().advance(1000);
    EXPECT_EQ(
        app.textOf("clock:41"),
        matches::clockText(elapsed + 1, "LIVE", [](std::string_view t) { return std::string(t); }));
}

class MatchListFixturesChanged : public MatchListScrollBuild {
protected:
    // Gives match `index` a score, a message or a state, as a quiet refresh would, and tells
    // the list.
    void change(int index, const std::function<void(feed::Partido&)>& edit) {
        auto& partido = app.feed().retornarPartidos().partido;
        const std::size_t position = static_cast<std::size_t>(index - 1);
        app::FixtureChanges changes;
        changes.changed.push_back({position, partido[position]});
        edit(partido[position]);
        app.list()->fixturesChanged(changes);
    }
    bool rowShows(int index, const std::string& caption) {
        for (const auto& text : app.rowTexts(index)) {
            if (text.caption == caption) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(MatchListFixturesChanged, ABuiltRowIsRedrawnWhereItStands) {
    showSeason(60);
    view().scrollTo(rowTop(40) - 400, 0);
    const double at = view().scrollPosition();
    const QPointF before = *app.entry(40);
    const QPointF below = *app.entry(41);

    change(40, [](feed::Partido& p) {
        p.estado = "FINISHED";
        p.resul_local = 2;
        p.resul_visit = 1;
        p.mensaje = "Suspended by fog";
    });

    EXPECT_TRUE(rowShows(40, "2 - 1"));
    EXPECT_TRUE(rowShows(40, "Suspended by fog"));
    EXPECT_FALSE(rowShows(40, "21:00"));
    EXPECT_EQ(app.texts("Suspended by fog").size(), 1u);
    EXPECT_DOUBLE_EQ(view().scrollPosition(), at);
    EXPECT_EQ(*app.entry(40), before);
    EXPECT_EQ(*app.entry(41), below);
    EXPECT_EQ(builtRows(app).count(40), 1u);
}

TEST_F(MatchListFixturesChanged, AnUnbuiltRowShowsTheNewValuesWhenReached) {
    showSeason(60);
    const auto builtBefore = builtRows(app);
    ASSERT_EQ(builtBefore.count(170), 0u);
    change(170, [](feed::Partido& p) {
        p.estado = "FINISHED";
        p.resul_local = 0;
        p.resul_visit = 3;
    });
    EXPECT_EQ(builtRows(app), builtBefore);
    EXPECT_DOUBLE_EQ(view().scrollPosition(), 0);
    view().scrollTo(rowTop(170) - 300, 0);
    EXPECT_TRUE(rowShows(170, "0 - 3"));
}

TEST_F(MatchListFixturesChanged, AMatchThatGoesLiveGetsItsClockAtOnce) {
    std::vector<ListMatch> rows = season(2);
    rows[0].hora = "20:01:00";
    app.estado().carga_partidos = 1;
    app.showList(rows);
    change(1, [](feed::Partido& p) {
        p.estado = "LIVE";
        p.resul_local = 0;
        p.resul_visit = 0;
    });
    const auto& partido = app.feed().retornarPartidos().partido.front();
    const std::int64_t elapsed =
        app.harness().platform().device().nowSeconds() - *partido.kickoffUtc;
    EXPECT_EQ(app.textOf("clock:1"), matches::clockText(elapsed, "LIVE", [](std::string_view t) {
                  return std::string(t);
              }));
}

TEST_F(MatchListFixturesChanged, ARowRedrawnWhileCoveredStaysDeafUntilTheListListensAgain) {
    showSeason(10);
    app.list()->removeListeners();
    change(2, [](feed::Partido& p) { p.resul_local = 5; });
    const QPointF centre = *app.entry(2);
    app.harness().tap(centre.x(), centre.y());
    EXPECT_TRUE(app.openedDetails().empty());
    app.list()->addListeners();
    app.harness().tap(centre.x(), centre.y());
    EXPECT_EQ(app.openedDetails(), std::vector<std::string>{"2"});
}

TEST_F(MatchListFixturesChanged, PositionsTheListDoesNotShowAreIgnored) {
    // Day 200 lies outside the wide window; the position past the end is not a fixture at all.
    std::vector<ListMatch> rows = season(3);
    rows.push_back({.fecha = relativeDay(200)});
    app.estado().carga_partidos = 1;
    app.showList(rows);
    const auto builtBefore = builtRows(app);
    change(10, [](feed::Partido& p) { p.resul_local = 1; });
    app::FixtureChanges pastTheEnd;
    pastTheEnd.changed.push_back({500, {}});
    app.list()->fixturesChanged(pastTheEnd);
    EXPECT_EQ(builtRows(app), builtBefore);
}

TEST_F(MatchListFixturesChanged, BeforeTheListIsDrawnNothingHappens) {
    app.harness().app().store().updateTablaParametros(0, 1);
    app.showList(season(2));
    ASSERT_NE(app.list(), nullptr);
    ASSERT_EQ(app.list()->scrollView(), nullptr);
    change(1, [](feed::Partido& p) { p.resul_local = 1; });
    EXPECT_EQ(app.list()->scrollView(), nullptr);
}

} // namespace
} // namespace velmora::matchtest
