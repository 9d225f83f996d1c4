// SPDX-License-Identifier: MIT
#include "platform/display/canvas.h"
#include "platform/host/dump.h"
#include "shell/navbar.h"
#include "shell/shell_fixture.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

// On the default 1080 × 1920 screen the visible area runs from x = 96 to 672.
constexpr double kVisibleLeft = 96;
constexpr QPointF kSuggestionEntry{kVisibleLeft + 240, 173};
constexpr QPointF kLanguageEntry{kVisibleLeft + 240, 461};
// 96 + 480 - 24 - 46 gives x = 506, left of the dimmed area's 630, so the tap lands on the menu.
constexpr QPointF kRemindersSwitch{kVisibleLeft + 480 - 24 - 46, 365};
// Right of the menu, over the dimmed screen.
constexpr QPointF kDimmedArea{630, 700};

class TopBarTest : public ShellTest {};

TEST_F(TopBarTest, ButtonsStayOffThroughTheFirstDownloadAndComeOnWithTheMatchList) {
    harness.start();
    harness.advance(4200);
    EXPECT_FALSE(navbar().menuListening());
    EXPECT_FALSE(navbar().refreshListening());
    EXPECT_EQ(drawn("text", "VELMORA")["font"].toString(), "Helvetica");
    finishDownload();
    EXPECT_TRUE(navbar().menuListening());
    EXPECT_TRUE(navbar().refreshListening());
}

// The rebuilt match list finds load state 0 and asks the chain for the second download; the first
// came from start-up. Nothing finishes the second one here, so both buttons are still off at the
// end.
TEST_F(TopBarTest, RefreshRemovesTheScenesEmptiesTheListsAndDownloadsAgain) {
    startToMatchList();
    ASSERT_TRUE(harness.tapText("STANDINGS"));
    ASSERT_EQ(current(), "Tabla");
    tapImage("images/btn_actualizar.png");

    EXPECT_EQ(harness.app().store().consultarTablaParametros(1), 0);
    EXPECT_EQ(recorded.resets, 1);
    EXPECT_EQ(recorded.downloads, 2);
    EXPECT_EQ(current(), "Partidos");
    EXPECT_FALSE(harness.platform().scenes().exists("Tabla"));
    EXPECT_FALSE(navbar().menuListening());
    EXPECT_FALSE(navbar().refreshListening());
}

TEST_F(TopBarTest, RefreshFromTheErrorSceneDownloadsAgainAndTheMenuWaitsForSuccess) {
    startToMatchList();
    tapImage("images/btn_actualizar.png");
    failWithOk();
    ASSERT_EQ(current(), "Error");
    EXPECT_FALSE(navbar().menuListening());
    EXPECT_TRUE(navbar().refreshListening());

    tapImage("images/btn_actualizar.png");
    // Start-up, the refresh that failed and this one make three.
    EXPECT_EQ(recorded.downloads, 3);
    EXPECT_FALSE(harness.platform().scenes().exists("Error"));
    EXPECT_FALSE(navbar().menuListening());
    // The button is still drawn, so the tap finds it, but with its listener off no menu opens.
    tapImage("images/btn_menu.png");
    EXPECT_EQ(navbar().menu(), nullptr);

    finishDownload();
    EXPECT_TRUE(navbar().menuListening());
}

class SideMenuTest : public ShellTest {};

TEST_F(SideMenuTest, OpeningTurnsEverythingOffAndSlidesInOverADimmedScreen) {
    startToMatchList();
    tapImage("images/btn_menu.png");
    EXPECT_FALSE(sceneListening("Partidos"));
    EXPECT_FALSE(navbar().menuListening());
    EXPECT_FALSE(tabs().listening(2));
    // It starts wholly left of the visible area and fades the dimming in.
    EXPECT_TRUE(drawn("file", "images/fondo_menu.png").isEmpty());
    harness.advance(300);
    const QJsonObject dimming = drawn("file", "images/fondo_alpha.png");
    EXPECT_GT(dimming["alpha"].toDouble(), 0.2);
    EXPECT_LT(dimming["alpha"].toDouble(), 0.9);
    // 300 + 350 makes 650 ms, by which time both the slide and the fade must have ended.
    harness.advance(350);
    const auto bounds = drawn("file", "images/fondo_menu.png")["bounds"].toArray();
    EXPECT_DOUBLE_EQ(bounds[0].toDouble(), kVisibleLeft);
    EXPECT_DOUBLE_EQ(drawn("file", "images/fondo_alpha.png")["alpha"].toDouble(), 1);
    const auto dimmed = drawn("file", "images/fondo_alpha.png")["bounds"].toArray();
    EXPECT_DOUBLE_EQ(dimmed[0].toDouble(), kVisibleLeft);
    // The third bound is the width: 672 - 96 = 576, the whole visible area.
    EXPECT_DOUBLE_EQ(dimmed[2].toDouble(), 576);
}

// A phone taller than 9:16 shows more than the menu picture's 1024 units.
class TallPhoneSideMenuTest : public ShellTest {
public:
    TallPhoneSideMenuTest() : ShellTest(tallPhone()) {}

private:
    static HarnessOptions tallPhone() {
        HarnessOptions options;
        options.screen = {1440, 3200};
        return options;
    }
};

TEST_F(TallPhoneSideMenuTest, ThePanelGoesOnToTheVisibleBottom) {
    startToMatchList();
    tapImage("images/btn_menu.png");
    harness.advance(650);
    const QRectF visible = harness.platform().display().canvas().visibleArea();
    ASSERT_GT(visible.bottom(), platform::Canvas::kHeight);
    const auto picture = drawn("file", "images/fondo_menu.png")["bounds"].toArray();
    ASSERT_EQ(picture.size(), 4);
    bool reachesBottom = false;
    for (const QJsonValue& value : platform::dumpState(harness.platform())["objects"].toArray()) {
        const QJsonObject object = value.toObject();
        const QJsonArray b = object["bounds"].toArray();
        reachesBottom =
            reachesBottom ||
            (object["kind"].toString() == "rect" && b[0].toDouble() == picture[0].toDouble() &&
             b[2].toDouble() == picture[2].toDouble() &&
             b[1].toDouble() == picture[1].toDouble() + picture[3].toDouble() &&
             b[1].toDouble() + b[3].toDouble() == visible.bottom());
    }
    EXPECT_TRUE(reachesBottom) << "nothing of the panel under its picture";
}

TEST_F(SideMenuTest, OnlyALeftSwipeOfMoreThanEightUnitsClosesIt) {
    struct Case {
        const char* what;
        QPointF from, to;
        bool closes;
    };
    // The limit is strict: from 400 to 392 is eight units and leaves the menu open, from 400 to
    // 391 is nine and closes it. The swipe may also start outside the menu, as the last case does.
    const Case cases[] = {
        {"tap on the dimmed area", kDimmedArea, kDimmedArea, false},
        {"eight units left", {400, 700}, {392, 700}, false},
        {"rightward swipe", {300, 700}, {420, 700}, false},
        {"nine units left", {400, 700}, {391, 700}, true},
        {"swipe left over the dimmed area", {640, 700}, {500, 700}, true},
    };
    startToMatchList();
    for (const Case& c : cases) {
        openMenu();
        driver().drag(c.from, c.to, 200);
        harness.advance(shell::SideMenu::kSlideOutMs + 50);
        EXPECT_EQ(navbar().menu() == nullptr, c.closes) << c.what;
        EXPECT_EQ(sceneListening("Partidos"), c.closes) << c.what;
        EXPECT_EQ(navbar().menuListening(), c.closes) << c.what;
        // A case that leaves the menu open is followed by a swipe of 200 units to the left, so
        // that the next case starts from a closed menu.
        if (!c.closes) {
            driver().drag({500, 700}, {300, 700}, 200);
            harness.advance(shell::SideMenu::kSlideOutMs + 50);
        }
        ASSERT_EQ(navbar().menu(), nullptr) << c.what;
    }
    EXPECT_TRUE(harness.platform().device().openedUrls().empty());
}

TEST_F(SideMenuTest, ClosingGivesTheTouchesBackToTheSceneUnderIt) {
    startToMatchList();
    ASSERT_TRUE(harness.tapText("STANDINGS"));
    openMenu();
    driver().drag({500, 700}, {200, 700}, 200);
    // The menu slides out before anything comes back on.
    EXPECT_FALSE(sceneListening("Tabla"));
    harness.advance(shell::SideMenu::kSlideOutMs + 50);
    EXPECT_TRUE(sceneListening("Tabla"));
    EXPECT_TRUE(navbar().menuListening());
    EXPECT_TRUE(navbar().refreshListening());
    EXPECT_TRUE(tabs().listening(1));
    // The tab of the scene already showing stays off after the menu closes; only the other one
    // listens again.
    EXPECT_FALSE(tabs().listening(2));
    EXPECT_TRUE(drawn("file", "images/fondo_alpha.png").isEmpty());
    EXPECT_TRUE(drawn("file", "images/fondo_menu.png").isEmpty());
}

// A drag of 150 units left from x = 336 ends at 186 and closes the menu, while 60 units right
// leaves it open. In neither case may the entry under the finger act, so no address opens and the
// language screen stays hidden.
TEST_F(SideMenuTest, SwipeThatStartsOnAnEntryClosesWithoutOpeningIt) {
    startToMatchList();
    for (const QPointF entry : {kSuggestionEntry, kLanguageEntry}) {
        openMenu();
        driver().drag(entry, entry - QPointF(150, 0), 200);
        harness.advance(shell::SideMenu::kSlideOutMs + 50);
        EXPECT_EQ(navbar().menu(), nullptr);
    }
    openMenu();
    driver().drag(kSuggestionEntry, kSuggestionEntry + QPointF(60, 0), 200);
    harness.advance(shell::SideMenu::kSlideOutMs + 50);
    EXPECT_NE(navbar().menu(), nullptr);
    EXPECT_TRUE(harness.platform().device().openedUrls().empty());
    EXPECT_FALSE(harness.velmora().languageScreen().showing());
}

class MenuLanguageTest : public ShellTest, public ::testing::WithParamInterface<const char*> {
protected:
    MenuLanguageTest() : ShellTest(inLanguage(GetParam())) {}
    // English pictures carry a suffix: menu_btn_idioma becomes images/menu_btn_idioma_en.png for
    // "en" and images/menu_btn_idioma.png for "es".
    std::string image(const std::string& key) {
        return "images/" + key + (std::string(GetParam()) == "en" ? "_en" : "") + ".png";
    }
};

TEST_P(MenuLanguageTest, EntriesShowTheLanguagesPictures) {
    startToMatchList();
    openMenu();
    for (const char* key : {"menu_btn_sugerencias", "menu_btn_twitter", "menu_btn_notificaciones",
                            "menu_btn_idioma"}) {
        EXPECT_FALSE(drawn("file", image(key)).isEmpty()) << image(key);
    }
}

TEST_P(MenuLanguageTest, SuggestionMailCarriesTheEnglishSubjectAndNoBody) {
    startToMatchList();
    openMenu();
    tapImage(image("menu_btn_sugerencias"));
    tapImage(image("menu_btn_twitter"));
    // The addresses are compared in the order of the taps, and the subject is the same whichever
    // language the test runs in.
    const std::vector<std::string> expected{"mailto:" + harness.app().settings().supportEmail +
                                                "?subject=Suggestion%20Velmora",
                                            harness.app().settings().socialPage};
    EXPECT_EQ(harness.platform().device().openedUrls(), expected);
    // Both leave the menu open.
    EXPECT_NE(navbar().menu(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MenuLanguageTest, ::testing::Values("es", "en"));

class RemindersSwitchTest : public ShellTest {
protected:
    // Several reminders, an hour apart, so that switching off has to cancel more than the next
    // one.
    void scheduleReminders() {
        for (int i = 1; i <= 3; ++i) {
            harness.platform().notifications().schedule(1544558340 + i * 3600, "reminder", 1, {});
        }
    }
};

TEST_F(RemindersSwitchTest, OffCancelsEveryReminderAndOnSchedulesNothing) {
    startToMatchList();
    scheduleReminders();
    openMenu();
    ASSERT_TRUE(navbar().menu()->remindersSwitch().isOn());
    harness.tap(kRemindersSwitch.x(), kRemindersSwitch.y());
    EXPECT_FALSE(navbar().menu()->remindersSwitch().isOn());
    EXPECT_EQ(harness.app().store().consultarTablaNotificaciones(), 0);
    EXPECT_TRUE(harness.platform().notifications().scheduled().empty());

    harness.tap(kRemindersSwitch.x(), kRemindersSwitch.y());
    EXPECT_EQ(harness.app().store().consultarTablaNotificaciones(), 1);
    // Switching on stores 1 again but does not bring back the reminders cancelled above.
    EXPECT_TRUE(harness.platform().notifications().scheduled().empty());
}

TEST_F(RemindersSwitchTest, OpensShowingTheStoredState) {
    startToMatchList();
    // Stored before the menu opens, so the switch has to take its position from the store and not
    // start as on.
    harness.app().store().updateTablaNotificaciones(0, 1);
    openMenu();
    EXPECT_FALSE(navbar().menu()->remindersSwitch().isOn());
}

} // namespace
} // namespace velmora::testing
