// SPDX-License-Identifier: MIT
#include "app/scene_id.h"
#include "platform/log/console_log.h"
#include "shell/shell_fixture.h"
#include "shell/tabs.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

// Red, green, blue and alpha as JSON numbers. The arrays are compared exactly, so kGreen and kGrey
// must hold the same decimals the bar uses.
QJsonArray colourOf(const QJsonObject& text) {
    return text["color"].toArray();
}

const QJsonArray kGreen{0.1, 0.79, 0.44, 1};
const QJsonArray kGrey{0.7, 0.73, 0.75, 1};

class TabBarTest : public ShellTest {};

TEST_F(TabBarTest, StartsOffAndTheSceneThatShowsMarksItsTab) {
    harness.start();
    harness.advance(4200);
    // The bar already exists before the download ends, but both tabs are off and their labels
    // white, since no scene has marked its tab yet.
    ASSERT_TRUE(tabs().built());
    EXPECT_FALSE(tabs().listening(1));
    EXPECT_FALSE(tabs().listening(2));
    EXPECT_EQ(colourOf(drawn("text", "MATCHES")), (QJsonArray{1, 1, 1, 1}));

    finishDownload();
    EXPECT_FALSE(tabs().listening(1));
    EXPECT_TRUE(tabs().listening(2));
    EXPECT_EQ(colourOf(drawn("text", "MATCHES")), kGreen);
    EXPECT_EQ(colourOf(drawn("text", "STANDINGS")), kGrey);
    EXPECT_EQ(drawn("text", "MATCHES")["font"].toString(), "Helvetica");
    EXPECT_EQ(drawn("text", "MATCHES")["size"].toDouble(), 19);
    EXPECT_EQ(tabs().getHeight(), 209);
}

// The current tab does not listen, so the tap must not even start a switch. A switch would hide
// the banner first, which is why the banner is checked along with the scene.
TEST_F(TabBarTest, TappingTheCurrentTabDoesNothing) {
    startToMatchList();
    ASSERT_TRUE(harness.tapText("MATCHES"));
    EXPECT_EQ(current(), "Partidos");
    EXPECT_TRUE(harness.platform().ads().bannerVisible);
    EXPECT_TRUE(tabs().listening(2));
}

TEST_F(TabBarTest, SwitchingHidesTheBannerAndTheNextSceneShowsItAndMarksItsTab) {
    startToMatchList();
    ASSERT_TRUE(harness.platform().ads().bannerVisible);
    // What the user sees between the tap and the next scene's show.
    bool bannerDuringSwitch = true;
    bool tabsOnDuringSwitch = true;
    // The factory serves as a probe: it runs after the tap has begun the switch and before the new
    // scene shows. It holds references to the two locals, which is fine because the tap builds the
    // scene while they are in scope.
    harness.platform().scenes().registerScene(
        "Tabla", [this, &bannerDuringSwitch, &tabsOnDuringSwitch] {
            bannerDuringSwitch = harness.platform().ads().bannerVisible;
            tabsOnDuringSwitch = tabs().listening(1) || tabs().listening(2);
            return std::make_unique<StandInScene>(harness, "Tabla");
        });
    ASSERT_TRUE(harness.tapText("STANDINGS"));
    EXPECT_FALSE(bannerDuringSwitch);
    EXPECT_FALSE(tabsOnDuringSwitch);
    EXPECT_EQ(current(), "Tabla");
    EXPECT_TRUE(harness.platform().ads().bannerVisible);
    EXPECT_TRUE(tabs().listening(1));
    EXPECT_FALSE(tabs().listening(2));
    EXPECT_EQ(colourOf(drawn("text", "STANDINGS")), kGreen);
    EXPECT_EQ(colourOf(drawn("text", "MATCHES")), kGrey);
    const auto indicator = drawn("file", "images/tab_barra_over.png")["bounds"].toArray();
    // The visible area starts at 96 and is 576 wide, so two tabs take 288 each and the second one
    // begins at 96 + 288 = 384.
    EXPECT_DOUBLE_EQ(indicator[0].toDouble(), 96 + 288);

    ASSERT_TRUE(harness.tapText("MATCHES"));
    EXPECT_EQ(current(), "Partidos");
    EXPECT_FALSE(tabs().listening(1));
}

TEST_F(TabBarTest, SidewaysDragFromATabSwitchesNothing) {
    startToMatchList();
    // The drag starts on the second tab, which spans 384 to 672, and ends at 380 on the first.
    // Neither the tab pressed nor the one released on may count it as a tap.
    driver().drag({500, 164}, {380, 164}, 200);
    harness.advance(100);
    EXPECT_EQ(current(), "Partidos");
    EXPECT_TRUE(tabs().listening(2));
}

// One screen and tab count with the tab width expected from them. The name in what also becomes
// the test's name.
struct WidthCase {
    const char* what;
    QSize screen;
    int count;
    const char* model;
    double width;
};

// googletest finds this by its name and prints the label in failure messages instead of the raw
// bytes of the struct.
void PrintTo(const WidthCase& c, std::ostream* os) {
    *os << c.what;
}

class TabWidthTest : public ShellTest, public ::testing::WithParamInterface<WidthCase> {
protected:
    TabWidthTest() : ShellTest(options(GetParam())) {}
    // Static because it is called to build the argument for the base constructor, when the fixture
    // itself does not exist yet.
    static HarnessOptions options(const WidthCase& c) {
        HarnessOptions o;
        o.screen = c.screen;
        o.model = c.model;
        // Copied so that the lambda holds its own number and no reference to the test case.
        const int count = c.count;
        o.settings = [count](app::AppSettings& s) { s.tabsCount = count; };
        return o;
    }
};

TEST_P(TabWidthTest, TabsShareTheVisibleWidthUntilFourThenKeepAFixedWidth) {
    const WidthCase& c = GetParam();
    harness.start();
    harness.advance(4200);
    ASSERT_EQ(tabs().count(), c.count);
    EXPECT_DOUBLE_EQ(tabs().tabWidth(), c.width);
    const auto tabImages = allDrawn("file", "images/tab.png");
    ASSERT_FALSE(tabImages.empty());
    // The first tab starts at the visible left edge, not at the canvas edge: 96 on the 1080 x 1920
    // screen and 0 on the 768 x 1024 one.
    const double left = harness.platform().display().canvas().topLeft().x();
    const auto first = tabImages.front()["bounds"].toArray();
    EXPECT_DOUBLE_EQ(first[0].toDouble(), left);
    EXPECT_DOUBLE_EQ(first[1].toDouble(), 119);
    EXPECT_DOUBLE_EQ(first[2].toDouble(), c.width);
}

// Up to three tabs divide the visible width: 576 / 2 = 288, 768 / 2 = 384, 768 / 3 = 256. From
// four on the width is fixed, 160 on the "Test" model and 192 on the iPad, even where an equal
// share would be less: 576 / 4 = 144 and 768 / 5 = 153.6.
INSTANTIATE_TEST_SUITE_P(
    Screens, TabWidthTest,
    ::testing::Values(WidthCase{"narrow phone", {1080, 1920}, 2, "Test", 288},
                      WidthCase{"full width", {768, 1024}, 2, "Test", 384},
                      WidthCase{"three tabs", {768, 1024}, 3, "Test", 256},
                      WidthCase{"four tabs", {1080, 1920}, 4, "Test", 160},
                      WidthCase{"five tabs on an iPad", {1536, 2048}, 5, "iPad", 192}),
    [](const auto& info) {
        // googletest allows only letters, digits and underscores in these names, so the blanks go:
        // "three tabs" becomes "threetabs".
        std::string name = info.param.what;
        std::erase(name, ' ');
        return name;
    });

class WideTabBarTest : public ShellTest {
protected:
    WideTabBarTest() : ShellTest(fiveTabs()) {}
    static HarnessOptions fiveTabs() {
        HarnessOptions o;
        o.settings = [](app::AppSettings& s) { s.tabsCount = 5; };
        return o;
    }
};

TEST_F(WideTabBarTest, BarScrollsSidewaysAndTheTeamsTabOpensItsScene) {
    startToMatchList();
    // Five tabs of 160 do not fit in 576 units: the last one starts off screen.
    EXPECT_TRUE(drawn("text", "TEAMS").isEmpty());
    // The last tab begins at 96 + 4 * 160 = 736, past the visible right edge at 672. The five tabs
    // take 800 units, 224 more than fit, so a drag of 400 is enough to reach the end, and the time
    // step after it lets the bar come to rest.
    driver().drag({600, 164}, {200, 164}, 400);
    harness.advance(1000);
    ASSERT_FALSE(drawn("text", "TEAMS").isEmpty());
    // The drag began on a tab, yet it must scroll the bar without switching scene.
    EXPECT_EQ(current(), "Partidos");

    ASSERT_TRUE(harness.tapText("TEAMS"));
    harness.advance(100);
    EXPECT_EQ(current(), "Equipos");
    EXPECT_FALSE(tabs().listening(5));
    EXPECT_TRUE(tabs().listening(1));
    EXPECT_TRUE(harness.platform().ads().bannerVisible);
}

// The bar slides 224 units at most (five tabs of 160 in 576); the last tab shows once it has slid
// more than 64.
TEST_F(WideTabBarTest, ASlideThatShowsPartOfTheLastTabCarriesOnUntilItsLabelIsWhole) {
    startToMatchList();
    const struct {
        double slide;
        bool lastTabShown;
    } cases[] = {{40, false}, {100, true}, {200, true}, {400, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slide);
        // Back to the bar's start, then a slow slide that does not fling.
        driver().drag({200, 164}, {600, 164}, 400);
        harness.advance(1000);
        driver().drag({620, 164}, {620 - c.slide, 164}, 1500);
        harness.advance(1000);
        const QJsonArray label = drawn("text", "TEAMS")["bounds"].toArray();
        ASSERT_EQ(!label.isEmpty(), c.lastTabShown);
        if (c.lastTabShown) {
            const QRectF visible = harness.platform().display().canvas().visibleArea();
            EXPECT_GE(label[0].toDouble(), visible.left());
            EXPECT_LE(label[0].toDouble() + label[2].toDouble(), visible.right());
        }
    }
}

// Tabs 3 and 4 share a scene and a label: the mark must follow the tab pressed, not the scene.
TEST_F(WideTabBarTest, TheMarkFollowsEachTabPressed) {
    startToMatchList();
    // The labels in tab order, wherever the bar has scrolled to.
    const auto labels = [this] {
        std::vector<QJsonObject> found;
        // "TOP SCORERS" is listed once but drawn by two tabs, and allDrawn returns both. The list
        // is grouped by label, so the sort by left edge below is what restores tab order.
        for (const char* label : {"MATCHES", "STANDINGS", "TOP SCORERS", "TEAMS"}) {
            for (const QJsonObject& text : allDrawn("text", label)) {
                found.push_back(text);
            }
        }
        std::sort(found.begin(), found.end(), [](const QJsonObject& a, const QJsonObject& b) {
            return a["bounds"].toArray()[0].toDouble() < b["bounds"].toArray()[0].toDouble();
        });
        return found;
    };
    const auto centreX = [](const QJsonObject& o) {
        const QJsonArray b = o["bounds"].toArray();
        return b[0].toDouble() + b[2].toDouble() / 2;
    };
    struct Press {
        int tab;
        const char* scene;
    };
    // Right, then back left over the shared pair, so that a mark left behind shows.
    const std::vector<Press> presses{{2, "Tabla"},   {3, "Goleadores"}, {4, "Goleadores"},
                                     {5, "Equipos"}, {4, "Goleadores"}, {3, "Goleadores"},
                                     {1, "Partidos"}};
    for (const Press& press : presses) {
        SCOPED_TRACE("tab " + std::to_string(press.tab));
        // Scrolled fully left or right, every tab but the far one is in reach.
        if (press.tab >= 4) {
            driver().drag({600, 164}, {200, 164}, 400);
        } else {
            driver().drag({200, 164}, {600, 164}, 400);
        }
        harness.advance(1000);
        std::vector<QJsonObject> shown = labels();
        // Drawn labels are the tabs from the first one in view on.
        const int firstShown = press.tab >= 4 ? 6 - static_cast<int>(shown.size()) : 1;
        // at() throws when the label is not in view, which fails the test instead of tapping at a
        // wrong place.
        const QJsonObject& pressed = shown.at(static_cast<std::size_t>(press.tab - firstShown));
        harness.tap(centreX(pressed), 164);
        harness.advance(100);
        ASSERT_EQ(current(), press.scene);

        // Read again because the earlier objects are snapshots from before the tap and still carry
        // the old colours. firstShown is kept, since a press is expected to leave the bar where it
        // was scrolled.
        shown = labels();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const int tab = firstShown + static_cast<int>(i);
            // All labels in view are checked, so a mark left on the previous tab fails as surely
            // as one missing from the new tab. For the pair sharing a scene this is the check that
            // tells them apart.
            EXPECT_EQ(colourOf(shown[i]), tab == press.tab ? kGreen : kGrey) << "label " << tab;
            EXPECT_EQ(tabs().listening(tab), tab != press.tab) << "tab " << tab;
        }
        const QJsonObject indicator = drawn("file", "images/tab_barra_over.png");
        ASSERT_FALSE(indicator.isEmpty());
        EXPECT_NEAR(centreX(indicator),
                    centreX(shown.at(static_cast<std::size_t>(press.tab - firstShown))), 0.5);
    }
}

class ErrorSceneTest : public ShellTest, public ::testing::WithParamInterface<const char*> {
protected:
    ErrorSceneTest() : ShellTest(inLanguage(GetParam())) {}
};

TEST_P(ErrorSceneTest, MessageSitsBelowTheTabBarWithOnlyRefreshOn) {
    const bool english = std::string(GetParam()) == "en";
    const std::string message =
        english ? "Sorry! We couldn't download the data. Tap on the update button to reload the "
                  "app."
                : "Lo sentimos la información no pudo ser cargada. Oprime el botón actualizar "
                  "para recargar la aplicación.";
    harness.start();
    harness.advance(4200);
    failWithOk();
    ASSERT_EQ(current(), app::sceneName(app::SceneId::Error));
    const QJsonObject text = drawn("text", message);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(text["font"].toString(), "RobotoCondensed-Regular");
    EXPECT_EQ(text["size"].toDouble(), 26);
    EXPECT_EQ(colourOf(text), (QJsonArray{1, 1, 1, 1}));
    const auto bounds = text["bounds"].toArray();
    EXPECT_NEAR(bounds[1].toDouble(), 209 + 30, 0.5);
    EXPECT_LE(bounds[2].toDouble(), 500);
    EXPECT_NEAR(bounds[0].toDouble() + bounds[2].toDouble() / 2, 384, 0.5);
    EXPECT_FALSE(tabs().listening(1));
    EXPECT_FALSE(tabs().listening(2));
    EXPECT_FALSE(navbar().menuListening());
    EXPECT_TRUE(navbar().refreshListening());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ErrorSceneTest, ::testing::Values("es", "en"));

} // namespace
} // namespace velmora::testing
