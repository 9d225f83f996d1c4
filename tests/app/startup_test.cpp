// SPDX-License-Identifier: MIT
#include "platform/log/console_log.h"
#include "support/app_harness.h"

#include <QJsonArray>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace velmora::app {
namespace {

using testing::AppHarness;
using testing::HarnessOptions;

HarnessOptions withLanguage(const std::string& lang) {
    HarnessOptions options;
    options.lang = lang;
    return options;
}

// Any device language other than Spanish falls back to English, so "pt_BR" stores "en", while a
// region and encoding suffix is ignored, so "es_MX.UTF-8" stores "es". Both the saved row and the
// language held by the main object are compared, because either could go wrong alone.
TEST(StartupLanguage, FirstLaunchTakesSpanishOnlyFromASpanishDevice) {
    const std::pair<const char*, const char*> cases[] = {{"es", "es"},    {"es_MX.UTF-8", "es"},
                                                         {"en", "en"},    {"pt", "en"},
                                                         {"pt_BR", "en"}, {"de", "en"}};
    for (const auto& [device, stored] : cases) {
        AppHarness harness(withLanguage(device));
        harness.start();
        EXPECT_EQ(harness.app().store().consultarTablaIdioma(), stored) << device;
        EXPECT_EQ(harness.velmora().main().startupLanguage(), stored) << device;
    }
}

// Writes `sql` into the store file in `documents`, as another launch would have left it.
void writeStore(const std::filesystem::path& documents, const char* sql) {
    // An ASSERT here leaves only this helper, not the calling test, which carries on with its own
    // checks.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((documents / "db.sqlite").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

TEST(StartupStore, SecondLaunchKeepsWhatTheUserChoseAndResetsTheLoadState) {
    // Declared before both harnesses so that the folder outlives them.
    testing::TempDir documents;
    HarnessOptions options = withLanguage("en");
    options.documents = documents.path();
    {
        // The inner scope ends the first app before the file is edited from outside and opened by
        // the second launch.
        AppHarness first(options);
        first.start();
        // 4200 ms is just past the splash, which is over by 4150 ms, so the interface step has run
        // and the load state can be read.
        first.advance(4200);
        EXPECT_EQ(first.app().store().consultarTablaParametros(1), 0);
        first.app().store().updateTablaIdioma("es", 1);
        first.app().store().updateTablaNotificaciones(0, 1);
        // Leaves the load state at 1, so the 0 expected after the second launch can only come from
        // a reset, not from a value that never changed.
        first.app().store().updateTablaParametros(1, 1);
    }
    // Plants a match row that the second launch has to clear; without it the count of 0 at the end
    // would prove nothing.
    writeStore(documents.path(), "INSERT INTO PARTIDO (idPARTIDO, LOCAL) VALUES (7, 'LEEDS')");
    AppHarness second(options);
    second.start();
    EXPECT_EQ(second.app().store().consultarTablaIdioma(), "es");
    EXPECT_EQ(second.app().store().consultarTablaNotificaciones(), 0);
    EXPECT_EQ(second.velmora().main().startupLanguage(), "es");
    second.advance(4200);
    EXPECT_EQ(second.app().store().consultarTablaParametros(1), 0);
    // A separate connection sees only what has been committed to the file, not what the running
    // app may hold in memory.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((documents.path() / "db.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* rows = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM PARTIDO", -1, &rows, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(rows), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(rows, 0), 0) << "the last launch's PARTIDO rows stay";
    sqlite3_finalize(rows);
    sqlite3_close(db);
}

TEST(StartupStore, FreshInstallWritesTheFourTablesWithTheirDefaultRows) {
    AppHarness harness(withLanguage("es"));
    harness.start();
    harness.advance(4200);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((harness.documents() / "db.sqlite").c_str(), &db), SQLITE_OK);
    // Returns the first column of the first row as text, or an empty string when the query fails
    // or finds no row. It uses EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    const auto single = [db](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK) << sql;
        std::string value;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            // The text belongs to the statement, so it is copied into the string before the
            // statement is finalized.
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
        return value;
    };
    EXPECT_EQ(single("SELECT ESTADO FROM NOTIFICACIONES WHERE idNOT = 1"), "1");
    EXPECT_EQ(single("SELECT IDIOMA FROM IDIOMA WHERE idIDIOMA = 1"), "es");
    // Joins two columns so one comparison covers both: DESCRIPCION "insertPartidos" and ESTADO 0
    // read as "insertPartidos:0".
    EXPECT_EQ(single("SELECT DESCRIPCION || ':' || ESTADO FROM PARAMETROS WHERE idPARAM = 1"),
              "insertPartidos:0");
    EXPECT_EQ(single("SELECT COUNT(*) FROM PARTIDO"), "0");
    sqlite3_close(db);
}

TEST(StartupStore, UnusableDocumentsDirectoryStillStartsOnDefaults) {
    testing::TempDir temp;
    // A plain file stands where the documents folder should be, so no db.sqlite can be created
    // below it.
    const auto blocker = temp.path() / "not-a-directory";
    { std::ofstream(blocker) << "x"; }
    HarnessOptions options = withLanguage("es");
    options.documents = blocker;
    AppHarness harness(options);
    // Capture begins before start() so that lines logged during the launch are included.
    platform::LogCapture log;
    harness.start();
    harness.advance(4200);
    EXPECT_EQ(harness.velmora().main().startupLanguage(), "es");
    EXPECT_TRUE(harness.showsImage("images/background.jpg"));
    EXPECT_TRUE(log.contains("Estado: 0"));
}

// Checks the splash on both sides of its end: still showing at 1000 + 3000 = 4000 ms, gone at 4150
// ms. The log line, the logo and the background must all change within that gap.
TEST(Splash, LogoFadesInHoldsAndFadesOutBeforeTheInterfaceStep) {
    AppHarness harness;
    platform::LogCapture log;
    harness.start();
    EXPECT_TRUE(harness.velmora().main().splashShowing());
    harness.advance(1000);
    EXPECT_TRUE(harness.showsImage("images/splash_logo.png"));
    EXPECT_FALSE(harness.showsImage("images/background.jpg"));
    harness.advance(3000); // 4.0 s: fading out, the interface step has not begun
    EXPECT_TRUE(harness.velmora().main().splashShowing());
    EXPECT_FALSE(log.contains("Estado: 0"));
    harness.advance(150); // 4.15 s
    EXPECT_FALSE(harness.velmora().main().splashShowing());
    EXPECT_TRUE(log.contains("Estado: 0"));
    EXPECT_FALSE(harness.showsImage("images/splash_logo.png"));
    EXPECT_TRUE(harness.showsImage("images/background.jpg"));
}

TEST(Splash, LogoOpacityFollowsTheExponentialFadeIn) {
    AppHarness harness;
    harness.start();
    harness.advance(450);
    const auto dumped = platform::dumpState(harness.platform());
    // Stays at -1 if the logo is not among the dumped objects, which then fails the lower bound
    // instead of passing as invisible.
    double alpha = -1;
    for (const auto& object : dumped["objects"].toArray()) {
        if (object.toObject()["file"].toString() == "images/splash_logo.png") {
            alpha = object.toObject()["alpha"].toDouble();
        }
    }
    EXPECT_GE(alpha, 0.0);
    // A linear fade would be at 0.5 here, so the bound tells the two curves apart.
    EXPECT_LT(alpha, 0.1); // exponential-in: still nearly invisible at half time
}

TEST(ExitAlert, BackDuringTheSplashAsksAndNoLeavesTheStartUpRunning) {
    AppHarness harness(withLanguage("es"));
    platform::LogCapture log;
    harness.start();
    harness.advance(1500);
    harness.backKey();
    const platform::AlertInfo* alert = harness.platform().alerts().current();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title, "Velmora");
    EXPECT_EQ(alert->message, "¿Estás seguro que deseas salir de la aplicación?");
    EXPECT_EQ(alert->buttons, (std::vector<std::string>{"Si", "No"}));
    EXPECT_TRUE(harness.tapText("No"));
    EXPECT_FALSE(harness.platform().alerts().showing());
    EXPECT_FALSE(harness.platform().device().quitRequested());
    // 1500 + 2700 = 4200 ms in total, the same point at which an uninterrupted launch has finished
    // its splash, so the alert must not have delayed it.
    harness.advance(2700);
    EXPECT_TRUE(log.contains("Estado: 0"));
}

TEST(ExitAlert, SiQuitsAtOnce) {
    AppHarness harness(withLanguage("en"));
    harness.start();
    harness.advance(5000);
    harness.backKey();
    ASSERT_NE(harness.platform().alerts().current(), nullptr);
    EXPECT_EQ(harness.platform().alerts().current()->buttons,
              (std::vector<std::string>{"Yes", "No"}));
    EXPECT_TRUE(harness.tapText("Yes"));
    EXPECT_TRUE(harness.platform().device().quitRequested());
}

TEST(ExitAlert, ASecondBackAnswersNoInsteadOfStackingAnotherQuestion) {
    AppHarness harness(withLanguage("es"));
    harness.start();
    harness.advance(1500);
    harness.backKey();
    ASSERT_TRUE(harness.platform().alerts().showing());
    harness.backKey();
    EXPECT_FALSE(harness.platform().alerts().showing());
    EXPECT_FALSE(harness.platform().device().quitRequested());
    // Closed by the key, the question still comes back on the next press and still quits.
    harness.backKey();
    ASSERT_NE(harness.platform().alerts().current(), nullptr);
    EXPECT_TRUE(harness.tapText("Si"));
    EXPECT_TRUE(harness.platform().device().quitRequested());
}

TEST(ExitAlert, KeepsTheStartUpLanguageAfterTheUserChangesIt) {
    AppHarness harness(withLanguage("en"));
    harness.start();
    // Without a data server each download ends at its failure alert; "OK" leaves the error
    // screen with nothing over it.
    const auto downloadFails = [&harness] {
        harness.settle();
        ASSERT_TRUE(harness.platform().alerts().showing());
        harness.platform().alerts().press(1);
        harness.settle();
    };
    harness.advance(4200);
    downloadFails();
    harness.app().traductor().cambiarIdioma("es");
    downloadFails();
    // The Spanish heading proves the change reached the screen, so the English button checked
    // below really comes from the language at launch.
    ASSERT_TRUE(harness.showsText("PARTIDOS"));
    harness.backKey();
    ASSERT_NE(harness.platform().alerts().current(), nullptr);
    EXPECT_EQ(harness.platform().alerts().current()->buttons[0], "Yes");
}

TEST(ExitAlert, NoneOnIos) {
    HarnessOptions options;
    options.profile = platform::PlatformProfile::Ios;
    AppHarness harness(options);
    harness.start();
    // Still on the splash: past it the download chain may show alerts of its own.
    harness.advance(3000);
    platform::LogCapture log;
    harness.backKey();
    EXPECT_FALSE(harness.platform().alerts().showing());
    EXPECT_FALSE(harness.platform().device().quitRequested());
    EXPECT_TRUE(log.contains("key back: no back key on ios"));
}

TEST(Startup, BadgeLeftByAReminderIsClearedAtLaunch) {
    AppHarness harness;
    // The badge has to be set before start(), since the launch is what clears it.
    harness.platform().device().setBadge(3);
    harness.start();
    EXPECT_EQ(harness.platform().device().badge(), 0);
}

// Only the lengths of the identifiers are compared, plus the empty sender number on iOS. The first
// harness uses the default options for the Android side.
TEST(Startup, PushClientGetsTheSenderNumberOnAndroidOnly) {
    AppHarness android;
    android.start();
    EXPECT_TRUE(android.platform().push().initialised());
    EXPECT_EQ(android.platform().push().appId().size(), 36u);
    EXPECT_EQ(android.platform().push().senderNumber().size(), 12u);

    HarnessOptions options;
    options.profile = platform::PlatformProfile::Ios;
    AppHarness ios(options);
    ios.start();
    EXPECT_EQ(ios.platform().push().senderNumber(), "");
}

TEST(PushNotifications, OnlyLogAccordingToTheirAdditionalData) {
    struct Case {
        std::optional<QJsonObject> data;
        std::vector<std::string> lines;
    };
    // "discount" takes precedence when "actionSelected" is also there, unknown keys log nothing,
    // and a message with no data at all gets a line of its own, unlike one whose data is merely
    // unrecognised.
    const Case cases[] = {
        {QJsonObject{{"discount", 10}}, {"**************", "Notificacion 1"}},
        {QJsonObject{{"discount", 10}, {"actionSelected", "x"}},
         {"**************", "Notificacion 1"}},
        {QJsonObject{{"actionSelected", "open"}}, {"**************", "Notificacion 2"}},
        {QJsonObject{{"other", 1}}, {}},
        {std::nullopt, {"**************", "Notificacion recibida"}},
    };
    AppHarness harness;
    harness.start();
    for (const Case& c : cases) {
        // A new capture for each case keeps lines of earlier messages out of the exact comparison.
        platform::LogCapture log;
        harness.platform().push().deliver({"hello", c.data, true});
        EXPECT_EQ(log.lines(), c.lines);
    }
    EXPECT_FALSE(harness.platform().alerts().showing());
}

} // namespace
} // namespace velmora::app
