// SPDX-License-Identifier: MIT
#include "support/temp_dir.h"
#include "tools/feed/feed_process.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <fstream>
#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

// The shell as a user drives it through the real app and the sample feed server: the side
// menu, the reminders switch, the language screen and the error scene.
class ShellTourTest : public ::testing::Test {
protected:
    // googletest builds a new fixture for each test, so feed, script, documents and dumps of one
    // test are not seen by another.
    TempDir temp;

    std::string path(const std::string& name) const { return (temp.path() / name).string(); }

    void SetUp() override {
        ASSERT_EQ(feedtest::generateFeed(temp.path() / "feed", {"--season", "synthetic", "--now",
                                                                "2018-12-11T20:31:00Z"}),
                  0);
    }

    // Runs the script with `DIR/` standing for the test's folder.
    int run(int port, std::string script) {
        // The search restarts at the front after a replacement, which relies on the folder's own
        // path not containing "DIR/". path("") ends in a separator, so "DIR/list.json" becomes the
        // folder, a slash and "list.json".
        for (std::size_t at; (at = script.find("DIR/")) != std::string::npos;) {
            script.replace(at, 4, path(""));
        }
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the app starts and reads the script.
        std::ofstream(path("script.txt")) << script;
        QProcess app;
        // Error output is merged into standard output, so the text printed on a failed exit code
        // holds both.
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start(VELMORA_APP_BIN,
                  {"--headless", "--documents", QString::fromStdString(path("documents")),
                   "--resources", VELMORA_RESOURCES_DIR, "--feed",
                   QString("http://127.0.0.1:%1/").arg(port), "--now", "2018-12-11T20:31:00Z",
                   "--lang", "es", "--script", QString::fromStdString(path("script.txt"))});
        // EXPECT is used because ASSERT returns without a value and cannot be used in a function
        // that returns int. The limit is 120000 ms, two minutes for the whole script.
        EXPECT_TRUE(app.waitForFinished(120000));
        output = app.readAll().toStdString();
        return app.exitCode();
    }

    QJsonObject dump(const std::string& name) {
        QFile file(QString::fromStdString(path(name)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        // A missing or unparsable file gives an empty object, whose fields read as empty strings,
        // false and empty arrays. The check on open() above is what reports a missing dump.
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    // True when at least one drawn object holds exactly this value in the field. An object without
    // the field reads as an empty string, so it does not match the non-empty values passed here.
    static bool draws(const QJsonObject& dump, const QString& field, const QString& value) {
        for (const auto& object : dump["objects"].toArray()) {
            if (object.toObject()[field].toString() == value) {
                return true;
            }
        }
        return false;
    }

    std::string output;
};

TEST_F(ShellTourTest, MenuRemindersLanguageAndTabsOnTheBundledFeed) {
    feedtest::ServedFeed feed(temp.path() / "feed", {});
    // One run covers the whole tour, so each dump also carries the effects of earlier steps:
    // reminders switched off before the language screen have to be off still in english.json. The
    // waits after taps let the scene or menu finish moving before the next step.
    const std::string script = "wait 4200\nsettle\nwait 2000\n"
                               "dump DIR/list.json\n"
                               "tap-image images/btn_menu.png\nwait 700\n"
                               "dump DIR/menu.json\n"
                               "tap-image images/menu_btn_sugerencias.png\n"
                               "tap 506 365\nwait 300\n"
                               "dump DIR/reminders.json\n"
                               "tap-image images/menu_btn_idioma.png\nwait 700\n"
                               "tap 619 270\nwait 200\n"
                               "tap-image images/btn_volver_white.png\nsettle\nwait 500\n"
                               "expect-text MATCHES\nexpect-text STANDINGS\n"
                               "dump DIR/english.json\n"
                               "tap-text STANDINGS\nsettle\nwait 500\n"
                               "dump DIR/standings.json\n"
                               "tap-text MATCHES\nsettle\nwait 500\n"
                               "dump DIR/back.json\n";
    ASSERT_EQ(run(feed.port(), script), 0) << output;

    const QJsonObject list = dump("list.json");
    EXPECT_EQ(list["scene"].toString(), "Partidos");
    EXPECT_TRUE(draws(list, "text", "PARTIDOS"));
    // A starting point for the later checks: notifications are scheduled here, so the empty lists
    // further down show that the switch removed them.
    EXPECT_GT(list["device"].toObject()["notifications"].toArray().size(), 0);
    EXPECT_TRUE(list["device"].toObject()["banner_visible"].toBool());

    EXPECT_TRUE(draws(dump("menu.json"), "file", "images/menu_btn_idioma.png"));
    const QJsonObject reminders = dump("reminders.json")["device"].toObject();
    EXPECT_TRUE(reminders["notifications"].toArray().isEmpty());
    // The whole array is compared, so the suggestions button must have opened this one link and
    // nothing else.
    EXPECT_EQ(reminders["opened"].toArray(),
              QJsonArray{"mailto:soporte@velmora.app?subject=Suggestion%20Velmora"});

    const QJsonObject english = dump("english.json");
    EXPECT_EQ(english["scene"].toString(), "Partidos");
    // The app was started with --lang es, so the English label and the missing Spanish title show
    // that the choice made in the menu took effect without a restart.
    EXPECT_TRUE(draws(english, "text", "TODAY"));
    EXPECT_FALSE(draws(english, "text", "PARTIDOS"));
    // Reminders stay off through the new download.
    EXPECT_TRUE(english["device"].toObject()["notifications"].toArray().isEmpty());

    const QJsonObject standings = dump("standings.json");
    EXPECT_EQ(standings["scene"].toString(), "Tabla");
    EXPECT_TRUE(standings["device"].toObject()["banner_visible"].toBool());
    EXPECT_EQ(dump("back.json")["scene"].toString(), "Partidos");
}

TEST_F(ShellTourTest, FailedDownloadAnsweredOkEndsOnTheErrorScene) {
    // The server resets the connection for this one feed file, and the script then answers the
    // resulting message with OK.
    feedtest::ServedFeed feed(temp.path() / "feed",
                              {"--fault", "Apps/Sardeno/fixtures_sardeno.json=reset"});
    const std::string script = "wait 4200\nsettle\n"
                               "tap-text OK\nsettle\nwait 300\n"
                               "dump DIR/error.json\n";
    ASSERT_EQ(run(feed.port(), script), 0) << output;
    const QJsonObject error = dump("error.json");
    EXPECT_EQ(error["scene"].toString(), "Error");
    EXPECT_TRUE(draws(error, "text",
                      "Lo sentimos la información no pudo ser cargada. Oprime el botón "
                      "actualizar para recargar la aplicación."));
    // Each drawn copy of these pictures is checked, so no tab may still listen while the error
    // scene is up. The refresh button has to stay on, as it is the way out of this scene.
    for (const auto& value : error["objects"].toArray()) {
        const QJsonObject object = value.toObject();
        const QString file = object["file"].toString();
        if (file == "images/btn_menu.png" || file == "images/tab.png") {
            EXPECT_FALSE(object["listening"].toBool()) << file.toStdString();
        } else if (file == "images/btn_actualizar.png") {
            EXPECT_TRUE(object["listening"].toBool());
        }
    }
}

TEST_F(ShellTourTest, InterstitialShowsOnLeavingAMatchDetailNeverOnOpeningIt) {
    feedtest::ServedFeed feed(temp.path() / "feed", {});
    const std::string script = "wait 4200\nsettle\nwait 2000\n"
                               "tap-text HOFFENHEIM\nwait 1500\n"
                               "dump DIR/detail.json\n"
                               "tap-image images/btn_volver_white.png\nwait 500\n"
                               "dump DIR/leaving.json\n"
                               "tap 626 46\nwait 500\n"
                               "dump DIR/after.json\n";
    ASSERT_EQ(run(feed.port(), script), 0) << output;
    // The dumps stay unchanged once the app has ended, so reading the same file again for each
    // check gives the same answer.
    const auto ads = [this](const std::string& name) { return dump(name)["device"].toObject(); };
    // Loaded but not visible means the ad was ready and was held back. Without this check, the
    // next line would also pass if no ad had arrived.
    EXPECT_TRUE(ads("detail.json")["interstitial_loaded"].toBool());
    EXPECT_FALSE(ads("detail.json")["interstitial_visible"].toBool());
    EXPECT_TRUE(ads("leaving.json")["interstitial_visible"].toBool());
    EXPECT_FALSE(ads("after.json")["interstitial_visible"].toBool());
    EXPECT_TRUE(ads("after.json")["banner_visible"].toBool());
    EXPECT_EQ(dump("after.json")["scene"].toString(), "Partidos");
    // The detail's back button is gone, so closing the ad ends on the list itself and not on a
    // detail still lying over it.
    EXPECT_FALSE(draws(dump("after.json"), "file", "images/btn_volver_white.png"));
}

} // namespace
} // namespace velmora::testing
