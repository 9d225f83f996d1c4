// SPDX-License-Identifier: MIT
#include "screens/standings/standings_fixture.h"

#include <climits>
#include <gtest/gtest.h>
#include <map>

namespace velmora::standings {
namespace {

using testing::DrawnText;
using testing::StandingsApp;

// Compares red, green and blue with a small tolerance for floating point; transparency plays no
// part.
bool sameColour(const platform::Color& a, const style::Colour& b) {
    return std::abs(a.r - b.r) < 1e-3 && std::abs(a.g - b.g) < 1e-3 && std::abs(a.b - b.b) < 1e-3;
}

// Turns a band into a word for readable failures. A band of an unknown colour becomes "other", so
// it cannot be mistaken for a row without one.
std::string zoneName(const std::optional<platform::Color>& c) {
    if (!c) {
        return "none";
    }
    if (sameColour(*c, style::kZoneGreen)) {
        return "green";
    }
    if (sameColour(*c, style::kZoneAmber)) {
        return "amber";
    }
    if (sameColour(*c, style::kZoneRed)) {
        return "red";
    }
    return "other";
}

class LeagueTable : public ::testing::Test {
protected:
    explicit LeagueTable(std::string lang = "en") : app(std::move(lang)) {}

    // The feed has to be complete before the taps, because the screen is built from it. The group
    // becomes the only one in the league's list.
    void open(feed::GroupTable group) {
        app.feed().retornarPosiciones() = {std::move(group)};
        app.feed().retornarGoleadores() = testing::scorers(5);
        app.showPicker();
        app.tapAndSettle("Premier League");
    }

    // The band drawn on each rank's row, for the rows on screen now.
    void collectZones(std::map<int, std::string>& zones) {
        // The band is 7 wide and starts at the canvas's left edge, so its centre lies 3.5 further
        // in.
        const double bandX = app.harness().platform().display().canvas().topLeft().x() + 3.5;
        for (const DrawnText& t : app.texts()) {
            // Rank texts end in a dot and a space, such as "1. ", so they have at least three
            // characters. The length is tested first because size() - 2 would wrap around for
            // shorter texts.
            if (t.text.size() < 3 || t.text.substr(t.text.size() - 2) != ". ") {
                continue;
            }
            std::optional<platform::Color> band;
            for (const auto& r : app.rects()) {
                // A band belongs to the rank when it has the right width, stands at the edge and
                // is centred within 3 units of the rank's height.
                if (std::abs(r.bounds.center().x() - bandX) < 0.5 && r.bounds.width() == 7 &&
                    std::abs(r.bounds.center().y() - t.bounds.center().y()) < 3) {
                    band = r.fill;
                }
            }
            // std::stoi stops at the dot, so "12. " gives 12. A row seen again after a scroll
            // overwrites its own entry and is not counted twice.
            zones[std::stoi(t.text)] = zoneName(band);
        }
    }

    // Only rows on screen can be read, so the visible ones are collected once before and once
    // after each of three scrolls. The list is left scrolled down, where the last row and the
    // legend can be measured.
    std::map<int, std::string> zonesOfAllRows() {
        std::map<int, std::string> zones;
        collectZones(zones);
        for (int i = 0; i < 3; ++i) {
            app.scrollBy({384, 900}, 600);
            collectZones(zones);
        }
        return zones;
    }

    StandingsApp app;
};

TEST_F(LeagueTable, TwentyRowsCarryTheLeaguesZonesAndTheLegendFollowsTheLastRow) {
    open(testing::league(20));
    const auto zones = zonesOfAllRows();
    // Checked before the loop, which would otherwise pass over a missing row without a word.
    ASSERT_EQ(zones.size(), 20u);
    for (const auto& [rank, zone] : zones) {
        // With 20 rows: 1 to 4 green, 5 and 6 amber, 7 to 17 without a band, 18 to 20 red.
        const std::string expected = rank <= 4    ? "green"
                                     : rank <= 6  ? "amber"
                                     : rank >= 18 ? "red"
                                                  : "none";
        EXPECT_EQ(zone, expected) << rank;
    }
    const auto last = app.text("20. ");
    const auto first = app.text("Qualified for Champions League");
    const auto second = app.text("Qualified for Europa League");
    const auto third = app.text("Relegation");
    ASSERT_TRUE(last && first && second && third);
    EXPECT_NEAR(first->bounds.center().y() - last->bounds.center().y(), 107, 0.5);
    EXPECT_NEAR(second->bounds.center().y() - first->bounds.center().y(), 55, 0.5);
    EXPECT_NEAR(third->bounds.center().y() - second->bounds.center().y(), 55, 0.5);
}

TEST_F(LeagueTable, SeventeenRowsHaveNoRelegationBandButTheLegendKeepsItsThirdLine) {
    // Red begins at the fixed rank 18, not at the third row from the end, so 17 rows stay just
    // short of it.
    open(testing::league(17));
    const auto zones = zonesOfAllRows();
    ASSERT_EQ(zones.size(), 17u);
    for (const auto& [rank, zone] : zones) {
        EXPECT_NE(zone, "red") << rank;
    }
    EXPECT_TRUE(app.harness().showsText("Relegation"));
}

TEST_F(LeagueTable, GoalsAndDifferenceShowTheSignOnlyWhenNegative) {
    const struct {
        int scored, conceded;
        const char* goals;
        const char* dg;
    } cases[] = {
        {10, 12, "10:12", "-2"},
        {12, 10, "12:10", "2"},
        {7, 10, "7:10", "-3"},
        {5, 5, "5:5", "0"},
        // The feed's counts are any int: the difference of the extremes needs 33 bits.
        {INT_MAX, INT_MIN, "2147483647:-2147483648", "4294967295"},
        {INT_MIN, INT_MAX, "-2147483648:2147483647", "-4294967295"},
    };
    feed::GroupTable group;
    const char* clubs[] = {"liverpool", "chelsea", "arsenal", "everton", "fulham", "burnley"};
    // Each case takes one club, so there must be at least as many clubs as cases. The points fall
    // from 30 by one per row, in keeping with the order of the cases.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        group.push_back(testing::entry(clubs[i], cases[i].scored, cases[i].conceded, 30 - int(i)));
    }
    open(group);
    const auto gd = app.text("GD");
    const auto goals = app.text("Goals");
    ASSERT_TRUE(gd && goals);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto rank = app.text(std::to_string(i + 1) + ". ");
        ASSERT_TRUE(rank);
        // Cells are picked by the header they stand under. If no text is centred there the string
        // stays empty, and the comparison below fails.
        std::string underGoals, underGd;
        for (const auto& t : app.textsOnLine(rank->bounds.center().y())) {
            if (std::abs(t.bounds.center().x() - goals->bounds.center().x()) < 0.5) {
                underGoals = t.text;
            }
            if (std::abs(t.bounds.center().x() - gd->bounds.center().x()) < 0.5) {
                underGd = t.text;
            }
        }
        EXPECT_EQ(underGoals, cases[i].goals) << i;
        EXPECT_EQ(underGd, cases[i].dg) << i;
    }
}

TEST_F(LeagueTable, AClubNameWithAWordWiderThanItsColumnIsDrawnSmallerInsteadOfCut) {
    open({testing::entry("liverpool", 30, 10, 40), testing::entry("wolverhampton", 20, 20, 30)});
    const auto shrunk = app.text("WOLVERHAMPTON");
    const auto plain = app.text("LIVERPOOL");
    // The drawn size shows the difference: a name whose words fit keeps size 18, the other gets
    // less.
    ASSERT_TRUE(shrunk && plain);
    EXPECT_EQ(plain->style.size, 18);
    EXPECT_LT(shrunk->style.size, 18);
    // Measures the word in the style it was drawn with, but without wrapping, since a wrapped
    // width would not tell whether the single word fits the column's 160 units.
    platform::TextStyle oneLine = shrunk->style;
    oneLine.wrapWidth = 0;
    EXPECT_LE(platform::TextNode("WOLVERHAMPTON", oneLine).width(), 160);
}

TEST_F(LeagueTable, RanksCountRowsInTheGroupsOrderNotTheFeedsPositions) {
    feed::GroupTable group = testing::league(3);
    // The feed's positions 3, 1, 2 contradict the order of the rows. The ranks drawn must still
    // run 1, 2, 3 from the top, so posicion has no say in them.
    group[0].posicion = 3;
    group[1].posicion = 1;
    group[2].posicion = 2;
    open(group);
    const std::pair<const char*, const char*> rows[] = {
        {"1. ", "LIVERPOOL"}, {"2. ", "MANCHESTER CITY"}, {"3. ", "TOTTENHAM HOTSPUR"}};
    for (const auto& [rank, club] : rows) {
        const auto r = app.text(rank);
        const auto c = app.text(club);
        ASSERT_TRUE(r && c) << rank;
        EXPECT_NEAR(r->bounds.center().y(), c->bounds.center().y(), 12) << rank;
    }
}

// Each header is centred a fixed gap right of the one before, and each value column stands
// centred under its header, in whichever language the headers are written.
TEST(LeagueColumns, FollowTheWidthsOfTheHeaderTextsInEachLanguage) {
    const struct {
        const char* lang;
        std::vector<std::string> headers;
    } cases[] = {{"en", {"#    TEAM", "P", "Goals", "GD", "PTS"}},
                 {"es", {"#    EQUIPO", "P", "Goles", "DG", "PTS"}}};
    std::map<std::string, double> pCentre;
    for (const auto& c : cases) {
        StandingsApp app(c.lang);
        app.feed().retornarPosiciones() = {{testing::entry("liverpool", 40, 10, 45)}};
        app.showPicker();
        app.tapAndSettle("Premier League");
        std::vector<DrawnText> h;
        for (const auto& name : c.headers) {
            const auto t = app.text(name);
            ASSERT_TRUE(t) << c.lang << " " << name;
            h.push_back(*t);
        }
        // 384 - 256 + 55 puts the left edge of the first header at 183.
        EXPECT_NEAR(h[0].bounds.left(), 384 - 256 + 55, 0.5) << c.lang;
        // Each gap runs from the right edge of one header to the centre of the next, so a wider
        // header moves all columns after it.
        const double gaps[] = {155, 55, 40, 40};
        for (int i = 1; i < 5; ++i) {
            EXPECT_NEAR(h[i].bounds.center().x(), h[i - 1].bounds.right() + gaps[i - 1], 0.5)
                << c.lang << " " << c.headers[i];
        }
        const auto row = app.textsOnLine(app.text("1. ")->bounds.center().y());
        // The values under the last four headers: 30 is 40 - 10 and 45 is the points given to
        // entry(). The first header covers rank and team, hence h[i + 1] below.
        const std::vector<std::string> cells = {"16", "40:10", "30", "45"};
        for (int i = 0; i < 4; ++i) {
            const auto cell = std::find_if(row.begin(), row.end(),
                                           [&](const DrawnText& t) { return t.text == cells[i]; });
            ASSERT_NE(cell, row.end()) << c.lang << " " << cells[i];
            EXPECT_NEAR(cell->bounds.center().x(), h[i + 1].bounds.center().x(), 0.5)
                << c.lang << " " << cells[i];
        }
        pCentre[c.lang] = h[1].bounds.center().x();
    }
    // "EQUIPO" is wider than "TEAM", so the Spanish columns must start clearly further right.
    EXPECT_GT(pCentre["es"], pCentre["en"] + 10);
}

TEST(LeagueNotices, AnEmptyTableShowsTheDrawNoticeAndNothingElse) {
    // Two ways to be empty: no group at all, and one group without rows. Both must lead to the
    // same notice, in the same words for both languages.
    const std::vector<std::pmr::vector<feed::GroupTable>> empties = {{}, {feed::GroupTable{}}};
    for (const char* lang : {"en", "es"}) {
        for (const auto& groupsOf : empties) {
            StandingsApp app(lang);
            app.feed().retornarPosiciones() = groupsOf;
            app.showPicker();
            app.tapAndSettle("Premier League");
            EXPECT_TRUE(app.harness().showsText("The draw wil be held on August 25.")) << lang;
            EXPECT_FALSE(app.harness().showsText("PTS")) << lang;
            EXPECT_FALSE(app.harness().showsImage("images/fondo_partido_xs.png")) << lang;
            // The legend goes together with the table, so its last line is looked for in both
            // languages.
            EXPECT_FALSE(app.harness().showsText("Relegation")) << lang;
            EXPECT_FALSE(app.harness().showsText("Desciende a segunda división")) << lang;
        }
    }
}

TEST(LeagueNotices, NoScorersShowsItsOwnNoticeInTheScorersTab) {
    const struct {
        const char* lang;
        const char* tab;
        const char* notice;
    } langs[] = {{"en", "Top Scorers", "There is not scorers in the cup."},
                 {"es", "Goleadores", "No hay goleadores en la copa."}};
    std::pmr::vector<feed::Goleador> unnamed = testing::scorers(3);
    // Only the first scorer loses his name, yet the whole list counts as empty: the two named ones
    // after him must not be drawn either.
    unnamed.front().jugador.clear();
    for (const auto& l : langs) {
        for (const auto& list : {std::pmr::vector<feed::Goleador>{}, unnamed}) {
            StandingsApp app(l.lang);
            app.feed().retornarPosiciones() = {testing::league(4)};
            app.feed().retornarGoleadores() = list;
            app.showPicker();
            app.tapAndSettle("Premier League");
            // The notice belongs to the scorers tab and must not show while the table is in front.
            EXPECT_FALSE(app.harness().showsText(l.notice)) << l.lang;
            app.tapAndSettle(l.tab);
            EXPECT_TRUE(app.harness().showsText(l.notice)) << l.lang;
            EXPECT_FALSE(app.harness().showsText("2. Kane")) << l.lang;
        }
    }
}

TEST_F(LeagueTable, TabsShowOneContentAtATimeAndADragAcrossATabDoesNotSwitch) {
    open(testing::league(4));
    const auto isGreen = [&](const char* label) {
        const auto t = app.text(label);
        return t && sameColour(t->color, style::kTabGreen);
    };
    EXPECT_TRUE(isGreen("Standings"));
    EXPECT_FALSE(isGreen("Top Scorers"));
    EXPECT_TRUE(app.harness().showsText("LIVERPOOL"));
    EXPECT_FALSE(app.harness().showsText("1. Aubameyang"));

    const QPointF scorersTab = *platform::findDrawnText(app.harness().platform(), "Top Scorers");
    // Starts on the tab's own label and moves 30 sideways, so it must count as a drag and not as a
    // tap.
    app.drag(scorersTab, scorersTab + QPointF(-30, 0));
    EXPECT_TRUE(isGreen("Standings"));
    EXPECT_FALSE(app.harness().showsText("1. Aubameyang"));

    app.tapAndSettle("Top Scorers");
    EXPECT_TRUE(isGreen("Top Scorers"));
    EXPECT_FALSE(isGreen("Standings"));
    EXPECT_TRUE(app.harness().showsText("1. Aubameyang"));
    // Club names are drawn in capitals in the table but only with a leading capital among the
    // scorers, so the two contents can be told apart by their texts.
    EXPECT_TRUE(app.harness().showsText("Arsenal"));
    EXPECT_FALSE(app.harness().showsText("LIVERPOOL"));
}

} // namespace
} // namespace velmora::standings
