// SPDX-License-Identifier: MIT
#include "i18n/frases.h"
#include "i18n/traductor.h"
#include "store/file_sqlite.h"
#include "store/store_test_support.h"
#include "text/text_case.h"

#include <gtest/gtest.h>
#include <string>

namespace velmora::i18n {
namespace {

using Phrase = velmora::testing::TextCase;

// The translator on a real store, as in the app, launched in Spanish.
class TraductorTest : public ::testing::Test {
protected:
    TraductorTest() { store::testing::launch(store_, dir_.path(), "es"); }

    std::string translateIn(const char* language, std::string_view text) {
        return traductor_.traducir(language, text);
    }

    store::testing::TempDir dir_;
    store::FileSqlite store_;
    Traductor traductor_{store_};
};

class English : public TraductorTest, public ::testing::WithParamInterface<Phrase> {};

TEST_P(English, TranslatesSpanishAndKeepsEnglish) {
    EXPECT_EQ(translateIn("en", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Phrases, English,
    ::testing::Values(Phrase{"Jornada 12", "Matchday 12"},
                      // Stage names combine the stage rule with the leg rule.
                      Phrase{"Octavos de Final - Ida", "Round of 16 - 1st Leg"},
                      Phrase{"Octavos de Final - Vuelta", "Round of 16 - 2nd Leg"},
                      Phrase{"Cuartos de Final - Ida", "Quarterfinals - 1st Leg"},
                      Phrase{"Fase 1 - Ida", "Fase 1 - 1st Leg"},
                      // "Ida" is replaced inside a longer word too.
                      Phrase{"Idaho", "1st Legho"}, Phrase{"ESPAÑA", "SPAIN"},
                      Phrase{"RUSIA", "RUSSIA"},
                      // Whole-text rows see the text after the substring rules.
                      Phrase{"ESTADOS UNIDOS", "USA"}, Phrase{"ESPAÑA - RUSIA", "SPAIN - RUSSIA"},
                      Phrase{"Clasificado para la Champions League",
                             "Qualified for Champions League"},
                      Phrase{"Última convocatoria: ", "Last update: "},
                      Phrase{"Última convocatoria: 2018-11-02", "Last update: 2018-11-02"},
                      // "." in a search text stands for any one byte.
                      Phrase{"Prom. Goles", "Goals avg."}, Phrase{"Prom: Goles", "Goals avg."},
                      Phrase{"PromX Goles", "Goals avg."},
                      // ... one byte, not one character: a two-byte letter there does not match.
                      Phrase{"Promé Goles", "Promé Goles"}, Phrase{"Prom Goles", "Prom Goles"},
                      Phrase{"GF : GC", "GF : GA"}, Phrase{"Puntos", "Points"}, Phrase{"Si", "Yes"},
                      Phrase{"No", "No"}, Phrase{"Goles", "Goals"}, Phrase{"C", "Q"},
                      Phrase{"#    EQUIPO", "#    TEAM"}, Phrase{"Grupo ", "Group "},
                      Phrase{"live.png", "live_en.png"}, Phrase{"ended.png", "ended_en.png"},
                      Phrase{"menu_btn_idioma_over", "menu_btn_idioma_over_en"},
                      Phrase{"C: Cociente", "Q: Quotient"}, Phrase{"MAÑANA", "TOMORROW"},
                      // Whole-text rows need the exact text.
                      Phrase{"Grupo", "Grupo"}, Phrase{"si", "si"}, Phrase{"HOY ", "HOY "},
                      Phrase{"#   EQUIPO", "#   EQUIPO"},
                      // English base texts and texts without a row come back as they are.
                      Phrase{"MATCHES", "MATCHES"}, Phrase{"Goals scored", "Goals scored"},
                      Phrase{"Postponed", "Postponed"}, Phrase{"Canal de TV", "Canal de TV"},
                      Phrase{" - Grupo ", " - Grupo "}, Phrase{"Penalties", "Penalties"},
                      Phrase{"El partido está en juego.", "El partido está en juego."},
                      Phrase{"VELMORA", "VELMORA"}, Phrase{"", ""}));

class Spanish : public TraductorTest, public ::testing::WithParamInterface<Phrase> {};

TEST_P(Spanish, TranslatesEnglishAndKeepsSpanish) {
    EXPECT_EQ(translateIn("es", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Phrases, Spanish,
    ::testing::Values(
        // The hyphenated text is a pattern that never matches itself; its row translates it.
        Phrase{"half-time", "ET'"}, Phrase{"halftime", "mediotiempo"},
        // "f-" takes any number of f, none included.
        Phrase{"haltime", "ET'"}, Phrase{"halfffftime", "ET'"}, Phrase{"45' haltime", "45' ET'"},
        Phrase{"half time", "half time"}, Phrase{"HT'", "ET'"}, Phrase{"Wednesday", "MiÉrcoles"},
        Phrase{"Saturday", "SÁbado"},
        Phrase{"English Premier League", "Liga Premier de Inglaterra"},
        Phrase{"English Premier League - Matchday 5", "Liga Premier de Inglaterra - Matchday 5"},
        Phrase{"Match events", "Eventos del juego"}, Phrase{"Matchday", "Fecha"},
        Phrase{"MEXICO", "MÉXICO"}, Phrase{"Horario a definir", "Horario a definir"},
        Phrase{"Jornada 3", "Jornada 3"}, Phrase{"Penalties", "Penalties"},
        Phrase{"wednesday", "wednesday"}, Phrase{"", ""}));

TEST_F(TraductorTest, OtherLanguagesLeaveTheTextAlone) {
    for (const char* language : {"fr", "", "EN", "en ", "es-MX"}) {
        EXPECT_EQ(traductor_.traducir(language, "Jornada 1 - Ida"), "Jornada 1 - Ida") << language;
        EXPECT_EQ(traductor_.traducir(language, "Wednesday"), "Wednesday") << language;
    }
}

TEST_F(TraductorTest, ReadsTheStoredLanguageOnceAndKeepsIt) {
    EXPECT_EQ(traductor_.consultarIdioma(), "es");
    EXPECT_EQ(traductor_.traducir("Si"), "Si");

    // A write to the file behind its back is not the app's language until the next launch.
    store::FileSqlite other;
    other.crearBD(dir_.path());
    other.updateTablaIdioma("en", 1);
    EXPECT_EQ(traductor_.consultarIdioma(), "es");
    EXPECT_EQ(traductor_.traducir("Si"), "Si");
    EXPECT_EQ(Traductor(other).consultarIdioma(), "en");
}

TEST_F(TraductorTest, AChangeIsStoredAndTellsEachListenerOnceWithTheNewLanguageInPlace) {
    std::vector<std::string> seen;
    traductor_.addChangeListener([&] { seen.push_back("first " + traductor_.traducir("Si")); });
    traductor_.addChangeListener([&] { seen.push_back("second " + traductor_.consultarIdioma()); });

    traductor_.cambiarIdioma("en");
    EXPECT_EQ(seen, (std::vector<std::string>{"first Yes", "second en"}));
    EXPECT_EQ(store_.consultarTablaIdioma(), "en");
    EXPECT_EQ(traductor_.traducir("Si"), "Yes");

    // Choosing the language already current is a change all the same: the interface is rebuilt.
    seen.clear();
    traductor_.cambiarIdioma("en");
    EXPECT_EQ(seen, (std::vector<std::string>{"first Yes", "second en"}));
}

TEST_F(TraductorTest, PhrasesKeepTheLanguageTheyWereMadeInThroughAChange) {
    const Frases before(traductor_, traductor_.consultarIdioma());
    traductor_.cambiarIdioma("en");
    EXPECT_EQ(before("Si"), "Si");
    EXPECT_EQ(before.language(), "es");
    EXPECT_EQ(Frases(traductor_, traductor_.consultarIdioma())("Si"), "Yes");
}

TEST_F(TraductorTest, LeagueLabelComesFromTheSettingAndMatchesLiterally) {
    const Traductor custom(store_, "Prem. League 2018-19");
    EXPECT_EQ(custom.traducir("es", "Prem. League 2018-19"), "Liga Premier de Inglaterra");
    EXPECT_EQ(custom.traducir("es", "PremX League 2018-19"), "PremX League 2018-19");
    EXPECT_EQ(custom.traducir("es", "English Premier League"), "English Premier League");
}

} // namespace
} // namespace velmora::i18n
