// SPDX-License-Identifier: MIT
#include "platform/accessibility/accessible_tree.h"
#include "screens/standings/standings_fixture.h"

#include <QImage>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace velmora::standings {
namespace {

using testing::StandingsApp;

// TEST_F builds the fixture without arguments, so these tests run in English; the Spanish one
// further down makes its own StandingsApp.
class CupTable : public ::testing::Test {
protected:
    explicit CupTable(std::string lang = "en") : app(std::move(lang)) {}

    void open(std::pmr::vector<feed::GroupTable> groups) {
        app.feed().retornarPosicionesChampions() = std::move(groups);
        app.feed().retornarGoleadoresChampions() = testing::scorers(3);
        app.showPicker();
        app.tapAndSettle("Champions League");
    }

    // Every text of the group tables, drawn or scrolled out of view, with its centre in the
    // list's content.
    std::map<std::string, std::vector<double>> contentTexts() {
        std::map<std::string, std::vector<double>> seen;
        platform::Group* screen = app.screen("TablaChampions");
        if (!screen) {
            // ASSERT cannot be used in a function that returns a value, so the failure is recorded
            // and an empty map goes back.
            ADD_FAILURE() << "the cup screen is not open";
            return seen;
        }
        // A std::function, since the lambda has to call itself by name. It goes down through
        // groups, records texts and passes over other kinds of node. Each y is taken as the node
        // holds it, with no parent's offset added, so the numbers serve for distances within the
        // list and not as screen positions.
        std::function<void(const platform::Node&)> walk = [&](const platform::Node& node) {
            if (node.kind() == platform::NodeKind::Text) {
                seen[static_cast<const platform::TextNode&>(node).text()].push_back(node.y());
            } else if (node.kind() == platform::NodeKind::Group) {
                for (const auto& child : static_cast<const platform::Group&>(node).children()) {
                    walk(*child);
                }
            }
        };
        // The screen's other tabs are left out, so that their texts do not add to the counts.
        for (const auto& child : screen->children()) {
            if (child->name() == "TablaChampions tab 1") {
                walk(*child);
            }
        }
        return seen;
    }

    StandingsApp app;
};

TEST_F(CupTable, EightGroupsAreLetteredAToHInFeedOrderEachWithItsOwnHeader) {
    auto groups = testing::eightGroups();
    // Level on everything: the screen keeps the order it was given.
    groups[1][0] = testing::entry("tottenham hotspur", 8, 4, 10);
    // Index 1 is group B. An alphabetical tie-break would put Barcelona first, so Tottenham
    // staying ahead shows that the given order is kept.
    groups[1][1] = testing::entry("fc barcelona", 8, 4, 10);
    open(groups);

    const std::string letters = "ABCDEFGH";
    std::vector<double> titles;
    for (char letter : letters) {
        const auto title = app.text(std::string("Group ") + letter);
        if (title) {
            titles.push_back(title->bounds.center().y());
        }
    }
    // Only the first groups fit on screen; those that do come in feed order.
    ASSERT_GE(titles.size(), 2u);
    EXPECT_TRUE(std::is_sorted(titles.begin(), titles.end()));

    const auto seen = contentTexts();
    for (char letter : letters) {
        // A map's count is 0 or 1, so this shows that the title exists; the sizes below tell how
        // often a text occurs.
        EXPECT_EQ(seen.count(std::string("Group ") + letter), 1u) << letter;
    }
    EXPECT_EQ(seen.count("Group I"), 0u);
    EXPECT_EQ(seen.at("#    TEAM").size(), 8u);
    EXPECT_EQ(seen.at("PTS").size(), 8u);
    // The rank restarts in every group.
    EXPECT_EQ(seen.at("1. ").size(), 8u);
    EXPECT_EQ(seen.at("4. ").size(), 8u);
    EXPECT_EQ(seen.count("5. "), 0u);

    // The team nearer to its group's title stands first, whichever way y runs.
    const double spurs = seen.at("TOTTENHAM HOTSPUR").front();
    const double barca = seen.at("FC BARCELONA").front();
    EXPECT_LT(std::abs(seen.at("Group B").front() - spurs),
              std::abs(seen.at("Group B").front() - barca));
}

TEST_F(CupTable, BlocksOfDifferentSizesStackWithoutGapOrOverlapAndLettersGoOnPastH) {
    std::pmr::vector<feed::GroupTable> groups;
    // Nine groups take the letters on to I, and the sizes run from one row to five, so a fixed
    // block height would not pass.
    const std::size_t sizes[] = {3, 5, 2, 4, 4, 4, 4, 4, 1};
    for (std::size_t g = 0; g < std::size(sizes); ++g) {
        feed::GroupTable group;
        for (std::size_t i = 0; i < sizes[g]; ++i) {
            group.push_back(testing::entry(std::string("club ") + char('a' + g) + char('0' + i), 5,
                                           3, 10 - int(i)));
        }
        groups.push_back(group);
    }
    open(groups);
    const auto seen = contentTexts();
    // A block is two header bars (50 each) and its rows (70 each).
    const std::string letters = "ABCDEFGHI";
    for (std::size_t g = 1; g < letters.size(); ++g) {
        const auto prev = seen.find(std::string("Group ") + letters[g - 1]);
        const auto here = seen.find(std::string("Group ") + letters[g]);
        ASSERT_NE(prev, seen.end()) << letters[g - 1];
        ASSERT_NE(here, seen.end()) << letters[g];
        // The distance between two titles is the height of the block above, hence the size at g -
        // 1: after A with 3 rows it is 100 + 210 = 310, after B with 5 it is 100 + 350 = 450.
        EXPECT_NEAR(here->second.front() - prev->second.front(), 100 + 70.0 * sizes[g - 1], 1)
            << letters[g];
    }
}

TEST_F(CupTable, RowsOneAndTwoAreGreenThreeAmberAndTheLegendHasTwoLines) {
    open({testing::eightGroups().front()});
    // The coloured band is 7 wide and starts at the canvas's left edge, so its centre lies 3.5 in.
    const double bandX = app.harness().platform().display().canvas().topLeft().x() + 3.5;
    const style::Colour* expected[] = {&style::kZoneGreen, &style::kZoneGreen, &style::kZoneAmber,
                                       nullptr};
    for (int rank = 1; rank <= 4; ++rank) {
        const auto t = app.text(std::to_string(rank) + ". ");
        ASSERT_TRUE(t) << rank;
        std::optional<platform::Color> band;
        for (const auto& r : app.rects()) {
            // Picks the band out of the drawn rectangles by its width, its centre across and a
            // height within 3 units of the rank's text. `band` stays empty if no rectangle fits,
            // which is what the fourth row expects.
            if (r.bounds.width() == 7 && std::abs(r.bounds.center().x() - bandX) < 0.5 &&
                std::abs(r.bounds.center().y() - t->bounds.center().y()) < 3) {
                band = r.fill;
            }
        }
        if (expected[rank - 1]) {
            ASSERT_TRUE(band) << rank;
            EXPECT_NEAR(band->g, expected[rank - 1]->g, 1e-3) << rank;
            EXPECT_NEAR(band->r, expected[rank - 1]->r, 1e-3) << rank;
        } else {
            EXPECT_FALSE(band) << rank;
        }
    }
    // The loop has already asserted that "4. " is drawn. Measuring the legend from that row keeps
    // the distances independent of where the table starts.
    const auto last = app.text("4. ");
    const auto first = app.text("Qualified for the next round");
    const auto second = app.text("Qualified for Europa League");
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(first->bounds.center().y() - last->bounds.center().y(), 107, 0.5);
    EXPECT_NEAR(second->bounds.center().y() - first->bounds.center().y(), 55, 0.5);
    EXPECT_FALSE(app.harness().showsText("Relegation"));
    EXPECT_FALSE(app.harness().showsText("Qualified for Champions League"));
}

TEST(CupGroups, GroupTitlesFollowTheLanguageButTheLetterStays) {
    StandingsApp app("es");
    app.feed().retornarPosicionesChampions() = testing::eightGroups();
    app.showPicker();
    app.tapAndSettle("Champions League");
    EXPECT_TRUE(app.harness().showsText("Grupo A"));
    EXPECT_TRUE(app.harness().showsText("#    EQUIPO"));
    EXPECT_FALSE(app.harness().showsText("Group A"));
}

TEST(CupGroups, AnEmptyDrawShowsTheDrawNotice) {
    // Two ways to be empty: no groups at all, and one group without rows. Each gets an app of its
    // own.
    for (const auto& groupsOf :
         {std::pmr::vector<feed::GroupTable>{}, std::pmr::vector<feed::GroupTable>{{}}}) {
        StandingsApp app;
        app.feed().retornarPosicionesChampions() = groupsOf;
        app.showPicker();
        app.tapAndSettle("Champions League");
        EXPECT_TRUE(app.harness().showsText("The draw wil be held on August 25."));
        EXPECT_FALSE(app.harness().showsText("Group A"));
        EXPECT_FALSE(app.harness().showsText("Qualified for the next round"));
    }
}

class CupBracket : public ::testing::Test {
protected:
    void open() {
        app.feed().retornarPosicionesChampions() = testing::eightGroups();
        app.feed().retornarGoleadoresChampions() = testing::scorers(3);
        app.showPicker();
        app.tapAndSettle("Champions League");
        app.tapAndSettle("Playoffs");
    }

    // Empty while the picture is not drawn in the visible area. The bounds are those of the whole
    // picture, not cut to the screen; the scroll test checks its full height.
    std::optional<QRectF> bracket() {
        std::optional<QRectF> found;
        const auto& display = app.harness().platform().display();
        platform::forEachDrawn(display.root(), display.canvas().visibleArea(),
                               [&](const platform::DrawnNode& drawn) {
                                   if (drawn.node.kind() == platform::NodeKind::Image &&
                                       static_cast<const platform::ImageNode&>(drawn.node).file() ==
                                           "img_ulvenor.png") {
                                       found = drawn.bounds;
                                   }
                               });
        return found;
    }

    // Where the screen looks for the downloaded picture; the tests put the file there in place of
    // a download.
    std::filesystem::path file() { return app.harness().documents() / "img_ulvenor.png"; }

    // Whether a screen reader, and so the keyboard, finds the picture as a button to press.
    bool pictureIsAButton() {
        const platform::AccessibleTree tree =
            platform::readAccessibleTree(app.harness().platform().display());
        return std::ranges::any_of(tree.items, [](const platform::AccessibleItem& item) {
            return item.tappable && item.info.role == platform::AccessibleRole::Button &&
                   item.info.name == "Bracket: double tap to zoom in or out";
        });
    }

    StandingsApp app;
};

TEST_F(CupBracket, ShowsTheDownloadedPictureFittedToTheWidthFromItsTopAndScrollsIt) {
    QImage picture(600, 1600, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(QString::fromStdString(file().string())));
    open();
    EXPECT_FALSE(bracket()) << "the bracket drawn from the fixtures comes first";
    app.tapAndSettle("Show picture");
    const auto shown = bracket();
    ASSERT_TRUE(shown);
    const double barBottom = app.harness().platform().display().canvas().topLeft().y() + 125;
    // Under the tab strip and the band that holds the switch back to the drawn bracket; wider
    // than the visible 576 units, it is shown whole across them.
    EXPECT_NEAR(shown->top(), barBottom + 90 + 64 + 1, 0.5);
    EXPECT_TRUE(app.text("Show bracket"));
    EXPECT_NEAR(shown->center().x(), 384, 0.5);
    EXPECT_NEAR(shown->width(), 576, 0.01);
    EXPECT_NEAR(shown->height(), 1600 * 576.0 / 600, 0.01);
    EXPECT_TRUE(pictureIsAButton());

    app.scrollBy({384, 800}, 300);
    const auto scrolled = bracket();
    ASSERT_TRUE(scrolled);
    EXPECT_NEAR(scrolled->top(), shown->top() - 300, 2);
}

TEST_F(CupBracket, APictureThatCannotBeLoadedLeavesTheTabEmptyAndTheRestWorks) {
    for (const bool garbage : {false, true}) {
        if (garbage) {
            std::filesystem::create_directories(file().parent_path());
            std::ofstream(file()) << "<html>not a picture</html>";
        }
        open();
        app.tapAndSettle("Show picture");
        EXPECT_FALSE(bracket()) << garbage;
        EXPECT_FALSE(pictureIsAButton()) << "an empty tab offers nothing to press";
        EXPECT_TRUE(app.harness().showsText("CHAMPIONS LEAGUE")) << garbage;
        app.tapAndSettle("Top Scorers");
        EXPECT_TRUE(app.harness().showsText("1. Aubameyang")) << garbage;
        app.back();
    }
}

// A finished cup match. `stage` goes after the bar and names both the round and the leg; `kickoff`
// puts the legs in order of time.
feed::Partido leg(const std::string& home, const std::string& away, const std::string& stage,
                  int homeGoals, int awayGoals, std::int64_t kickoff) {
    feed::Partido p;
    p.write({.eq_local = home, .eq_visitante = away, .fase = "Champions League | " + stage});
    p.estado = "FINISHED";
    p.resul_local = homeGoals;
    p.resul_visit = awayGoals;
    p.kickoffUtc = kickoff;
    return p;
}

TEST(CupKnockouts, DrawnFromTheFixturesInTheInterfaceLanguageAndATieOpensItsSecondLeg) {
    // Outlives the two apps built in the loop and keeps the matches opened in both, so the check
    // reads the last entry.
    velmora::testing::RecordingOpeners openers;
    for (const char* lang : {"en", "es"}) {
        StandingsApp app(lang, {}, testing::Shell::Own, &openers);
        app.feed().retornarPosicionesChampions() = testing::eightGroups();
        auto& matches = app.feed().retornarPartidos().partido;
        // Home and away swap between the legs, so goals have to be added by team: Ajax 1 + 4 = 5,
        // Real Madrid 2 + 1 = 3. The stage names are Spanish in both passes, and the English one
        // must show them translated.
        matches = {leg("AFC AJAX", "REAL MADRID", "Octavos de Final - Ida", 1, 2, 100),
                   leg("REAL MADRID", "AFC AJAX", "Octavos de Final - Vuelta", 1, 4, 200)};
        app.showPicker();
        app.tapAndSettle("Champions League");
        app.tapAndSettle("Playoffs");
        const bool english = std::string(lang) == "en";
        EXPECT_TRUE(app.text(english ? "Round of 16" : "Octavos de Final")) << lang;
        EXPECT_TRUE(app.text(english ? "Agg." : "Global")) << lang;
        // Just one tie is in the feed, so other places in the bracket have no teams to show yet.
        EXPECT_TRUE(app.text(english ? "To be defined" : "Por definir")) << lang;
        EXPECT_TRUE(app.text("5")) << "Ajax's aggregate";
        EXPECT_TRUE(app.text("3")) << "Real Madrid's aggregate";
        app.tapAndSettle("AFC AJAX");
        ASSERT_FALSE(openers.matches.empty()) << lang;
        EXPECT_EQ(openers.matches.back(), "2") << "the second leg, 1-based in the match list";
        ASSERT_TRUE(openers.closeMatch) << "the detail comes back to the bracket";
        // The test stands in for the match detail and calls what the app handed over for its
        // closing; the bracket must then be on screen again.
        openers.closeMatch();
        app.settle();
        EXPECT_TRUE(app.text(english ? "Round of 16" : "Octavos de Final")) << lang;
    }
}

} // namespace
} // namespace velmora::standings
