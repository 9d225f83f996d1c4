// SPDX-License-Identifier: MIT
#include "shell/idioma.h"
#include "shell/shell_fixture.h"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

constexpr QPointF kBack{96 + 45, 75};
// Both switches lie at x 618.6, in rows 100 units apart.
constexpr QPointF kSpanishRadio{672 - 30 - 18 * 1.3, 170};
constexpr QPointF kEnglishRadio{672 - 30 - 18 * 1.3, 270};

class IdiomaTest : public ShellTest {
protected:
    // TEST_F builds its fixture without arguments, so starting in another language takes a
    // subclass that passes it here.
    explicit IdiomaTest(const char* lang = "en") : ShellTest(inLanguage(lang)) {}
    shell::Idioma& languageScreen() { return harness.velmora().languageScreen(); }
    // Read from the store and not from the screen, so it proves that a choice was saved.
    std::string stored() { return harness.app().store().consultarTablaIdioma(); }

    // With `grown` false the screen is left at the start of its growth, for tests that look at
    // that moment. A failed ASSERT in here leaves only this helper, not the calling test.
    void openLanguageScreen(bool grown = true) {
        openMenu();
        // The menu entry is a picture with its text in the current language, so the file to tap
        // depends on what is stored.
        tapImage(stored() == "en" ? "images/menu_btn_idioma_en.png" : "images/menu_btn_idioma.png");
        ASSERT_TRUE(languageScreen().showing());
        if (grown) {
            harness.advance(shell::Idioma::kGrowMs + 50);
        }
    }
    void tap(QPointF at) { harness.tap(at.x(), at.y()); }
    // Back, and the download that follows it finishes.
    void backAndDownload() {
        tap(kBack);
        ASSERT_FALSE(languageScreen().showing());
        finishDownload();
    }
};

TEST_F(IdiomaTest, OpensInPlaceOfTheMenuWithEverythingUnderItStillOff) {
    startToMatchList();
    openLanguageScreen(false);
    // The menu goes as soon as the screen opens, before any growth.
    EXPECT_EQ(navbar().menu(), nullptr);
    EXPECT_TRUE(drawn("file", "images/fondo_menu.png").isEmpty());
    harness.advance(shell::Idioma::kGrowMs + 50);
    EXPECT_TRUE(drawn("file", "images/fondo_alpha.png").isEmpty());
    // Closing the menu would normally turn these back on; they must stay off while the language
    // screen covers them.
    EXPECT_FALSE(sceneListening("Partidos"));
    EXPECT_FALSE(navbar().menuListening());
    EXPECT_FALSE(navbar().refreshListening());
    EXPECT_FALSE(tabs().listening(2));
    const QJsonObject english = drawn("text", "English");
    EXPECT_EQ(english["font"].toString(), "RobotoCondensed-Regular");
    EXPECT_EQ(english["size"].toDouble(), 26);
    EXPECT_DOUBLE_EQ(english["bounds"].toArray()[0].toDouble(), 96 + 25);
}

TEST_F(IdiomaTest, GrowsFromTheCanvasCentreToFullSize) {
    startToMatchList();
    openLanguageScreen(false);
    const auto small = drawn("file", "images/background.jpg")["bounds"].toArray();
    // The topmost background is the screen's own, at 5 % around the centre.
    EXPECT_NEAR(small[2].toDouble(), 768 * 0.05, 0.5);
    // Bounds read left, top, width, height, so left plus half the width is the centre. 384 and 512
    // are the middle of a 768 by 1024 canvas.
    EXPECT_NEAR(small[0].toDouble() + small[2].toDouble() / 2, 384, 0.5);
    EXPECT_NEAR(small[1].toDouble() + small[3].toDouble() / 2, 512, 0.5);
    harness.advance(shell::Idioma::kGrowMs + 50);
    const auto full = drawn("file", "images/background.jpg")["bounds"].toArray();
    EXPECT_DOUBLE_EQ(full[2].toDouble(), 768);
    EXPECT_DOUBLE_EQ(full[1].toDouble(), 0);
}

TEST_F(IdiomaTest, EachPressIsStoredAtOnceAndTheLastOneWins) {
    startToMatchList();
    openLanguageScreen();
    // The first tap must be a real change, so the test stops if Spanish is already selected.
    ASSERT_EQ(languageScreen().selected(), "en");
    tap(kSpanishRadio);
    EXPECT_EQ(stored(), "es");
    tap(kEnglishRadio);
    EXPECT_EQ(stored(), "en");
    tap(kSpanishRadio);
    EXPECT_EQ(stored(), "es");
    // Nothing else follows the choice until the screen closes.
    EXPECT_TRUE(harness.showsText("Language"));
    // The bar still shows its English text although Spanish is stored.
    EXPECT_TRUE(harness.showsText("MATCHES"));
    backAndDownload();
    EXPECT_EQ(stored(), "es");
    EXPECT_TRUE(harness.showsText("PARTIDOS"));
}

TEST_F(IdiomaTest, ATapAnywhereOnARowChoosesItAsItsSwitchDoes) {
    startToMatchList();
    openLanguageScreen();
    // On the name, in the empty middle of the row, and at its left end.
    for (const QPointF at : {QPointF{150, 170}, QPointF{400, 270}, QPointF{100, 170}}) {
        // 220 lies halfway between the rows at 170 and 270. The points alternate between the rows,
        // so each tap has to change the stored value and a missed one is noticed.
        const std::string wanted = at.y() < 220 ? "es" : "en";
        tap(at);
        EXPECT_EQ(stored(), wanted) << at.x() << "," << at.y();
        EXPECT_EQ(languageScreen().selected(), wanted);
    }
    // A drag that starts on a row and leaves it chooses nothing.
    harness.driver().drag({400, 170}, {400, 600}, 300);
    EXPECT_EQ(stored(), "es");
    EXPECT_TRUE(harness.showsText("Language"));
}

TEST_F(IdiomaTest, BackRebuildsTheBarsAndScenesAndDownloadsAgainEvenWithoutAChoice) {
    startToMatchList();
    ASSERT_TRUE(harness.tapText("STANDINGS"));
    const int before = scene("Tabla")->serial;
    openLanguageScreen();
    tap(kBack);
    EXPECT_FALSE(languageScreen().showing());
    EXPECT_FALSE(harness.platform().scenes().exists("Tabla"));
    EXPECT_EQ(current(), "Partidos");
    EXPECT_EQ(harness.app().store().consultarTablaParametros(1), 0);
    EXPECT_EQ(recorded.resets, 1);
    EXPECT_EQ(recorded.downloads, 2);
    EXPECT_FALSE(navbar().menuListening());
    EXPECT_FALSE(tabs().listening(2));
    // One bar of each, not a second one over the old.
    EXPECT_EQ(allDrawn("file", "images/btn_menu.png").size(), 1u);
    EXPECT_EQ(allDrawn("text", "MATCHES").size(), 1u);

    finishDownload();
    EXPECT_TRUE(navbar().menuListening());
    EXPECT_TRUE(tabs().listening(2));
    ASSERT_TRUE(harness.tapText("STANDINGS"));
    ASSERT_NE(scene("Tabla"), nullptr);
    EXPECT_NE(scene("Tabla")->serial, before);
}

// `from` is the language at the start and `radio` the switch to tap; the texts are those expected
// in the language switched to.
struct LanguageChange {
    const char* from;
    QPointF radio;
    const char* title;
    const char* matches;
    const char* standings;
    const char* error;
};

// GoogleTest finds this overload by the type's namespace and prints the start language instead of
// the raw bytes of the struct.
void PrintTo(const LanguageChange& c, std::ostream* os) {
    *os << "from " << c.from;
}

class LanguageChangeTest : public IdiomaTest, public ::testing::WithParamInterface<LanguageChange> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so GetParam() can already supply
    // the start language here.
    LanguageChangeTest() : IdiomaTest(GetParam().from) {}
};

TEST_P(LanguageChangeTest, TheWholeInterfaceFollowsTheNewLanguage) {
    const LanguageChange& c = GetParam();
    startToMatchList();
    openLanguageScreen();
    tap(c.radio);
    backAndDownload();
    EXPECT_TRUE(harness.showsText(c.matches));
    EXPECT_TRUE(harness.showsText(c.standings));

    // Opened a second time because the title must be read from a screen built after the change;
    // its selection has to agree with the store.
    openLanguageScreen();
    EXPECT_TRUE(harness.showsText(c.title));
    EXPECT_EQ(languageScreen().selected(), stored());
    backAndDownload();

    // The error text appears only when a download fails, so a refresh is started and made to fail.
    tapImage("images/btn_actualizar.png");
    failWithOk();
    EXPECT_TRUE(harness.showsText(c.error));
}

// The last argument names the cases from_es and from_en; GoogleTest accepts only letters, digits
// and underscores there.
INSTANTIATE_TEST_SUITE_P(
    BothWays, LanguageChangeTest,
    ::testing::Values(
        LanguageChange{"es", kEnglishRadio, "Language", "MATCHES", "STANDINGS",
                       "Sorry! We couldn't download the data. Tap on the update button to reload "
                       "the app."},
        LanguageChange{"en", kSpanishRadio, "Idioma", "PARTIDOS", "POSICIONES",
                       "Lo sentimos la información no pudo ser cargada. Oprime el botón "
                       "actualizar para recargar la aplicación."}),
    [](const auto& info) { return std::string("from_") + info.param.from; });

class ExitAlertAfterLanguageTest : public IdiomaTest {
protected:
    ExitAlertAfterLanguageTest() : IdiomaTest("es") {}
};

TEST_F(ExitAlertAfterLanguageTest, KeepsTheLaunchLanguage) {
    startToMatchList();
    openLanguageScreen();
    tap(kEnglishRadio);
    backAndDownload();
    // Confirms that the interface did switch to English; otherwise a Spanish alert would prove
    // nothing.
    ASSERT_TRUE(harness.showsText("MATCHES"));
    harness.backKey();
    const platform::AlertInfo* alert = harness.platform().alerts().current();
    ASSERT_NE(alert, nullptr);
    // Started in Spanish and switched to English, the app still asks in Spanish, and its buttons
    // do the same.
    EXPECT_EQ(alert->message, "¿Estás seguro que deseas salir de la aplicación?");
    EXPECT_EQ(alert->buttons, (std::vector<std::string>{"Si", "No"}));
}

} // namespace
} // namespace velmora::testing
