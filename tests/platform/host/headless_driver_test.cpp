// SPDX-License-Identifier: MIT
#include "platform/host/driver.h"
#include "platform/host/headless_app.h"
#include "platform/host/script.h"
#include "support/temp_dir.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <gtest/gtest.h>
#include <string>

namespace velmora::platform {
namespace {

using HeadlessDriverTest = HeadlessAppTest;

TEST_F(HeadlessDriverTest, SplashThenBackgroundOnTheVirtualClock) {
    const Outcome result = run("wait 1000\ndump " + path("a.json") + "\nwait 4000\ndump " +
                                   path("b.json") + "\nshot " + path("b.png") + "\n",
                               {"--screen", "1080x1920", "--now", "2018-12-11T20:31:00Z"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const QJsonObject first = readDump("a.json");
    EXPECT_EQ(first["time_ms"].toInt(), 1000);
    // The clock starts at the --now value and moves with the script, so `wait 1000` turns 20:31:00
    // into 20:31:01 however long the run really takes.
    EXPECT_EQ(first["now"].toString(), "2018-12-11T20:31:01Z");
    EXPECT_TRUE(first["scene"].isNull());
    EXPECT_TRUE(first["alert"].isNull());
    // The area spans x from 96 to 96 + 576 = 672, so its middle lies at 384.
    EXPECT_EQ(first["visible_area"].toObject()["x"].toDouble(), 96);
    EXPECT_EQ(first["visible_area"].toObject()["width"].toDouble(), 576);
    EXPECT_TRUE(hasImage(first, "images/splash_logo.png"));
    EXPECT_FALSE(hasImage(first, "images/background.jpg"));
    // Waits add up: this dump is taken at 1000 + 4000 = 5000 ms, when the background must have
    // replaced the splash logo.
    const QJsonObject second = readDump("b.json");
    EXPECT_TRUE(hasImage(second, "images/background.jpg"));
    EXPECT_FALSE(hasImage(second, "images/splash_logo.png"));
    EXPECT_EQ(second["device"].toObject()["badge"].toInt(), 0);
    const QImage shot(QString::fromStdString(path("b.png")));
    EXPECT_EQ(shot.size(), QSize(1080, 1920));
    EXPECT_NE(result.output.find("Estado: 0"), std::string::npos);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path("documents/db.sqlite"))));
}

TEST_F(HeadlessDriverTest, ExitAlertThroughTheBackKeyAndTapText) {
    // expect-text proves the button is drawn before the tap, and expect-no-text proves the tap
    // closed the alert. Either one failing would show as a non-zero exit code.
    const Outcome result = run("wait 4500\nkey back\ndump " + path("alert.json") +
                                   "\nexpect-text No\ntap-text No\nexpect-no-text No\n",
                               {"--lang", "es"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const QJsonObject alert = readDump("alert.json")["alert"].toObject();
    EXPECT_EQ(alert["title"].toString(), "Velmora");
    EXPECT_EQ(alert["buttons"].toArray(), (QJsonArray{"Si", "No"}));
}

TEST_F(HeadlessDriverTest, TheKeyboardAloneAnswersTheExitAlertAndTheDumpSaysWhatAReaderHears) {
    const Outcome result =
        run("wait 4500\nkey back\nkey tab\ndump " + path("alert.json") +
                "\nkey tab\nkey enter\nwait 500\nexpect-no-text No\nexpect-no-text Si\n",
            {"--lang", "es"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const QJsonArray objects = readDump("alert.json")["objects"].toArray();
    std::vector<QString> spoken;
    for (const auto& value : objects) {
        const QJsonObject o = value.toObject();
        if (o["kind"] == "group") {
            spoken.push_back(o["role"].toString() + " " + o["name"].toString());
        }
    }
    // The exit alert lies above the one that says the feed could not be reached.
    ASSERT_GE(spoken.size(), 3u);
    EXPECT_EQ(std::vector<QString>(spoken.end() - 3, spoken.end()),
              (std::vector<QString>{"dialog Velmora", "button Si", "button No"}));
    // The ring drawn around the first button lies above everything else.
    const QJsonObject ring = objects.last().toObject();
    EXPECT_EQ(ring["kind"], "rect");
    EXPECT_EQ(ring["fill"].toArray().last().toDouble(), 0);
}

TEST_F(HeadlessDriverTest, SiEndsTheRunCleanly) {
    // The last expectation could not be met, so exit code 0 shows that the tap on Si ended the run
    // before the script got there.
    const Outcome result =
        run("key back\ntap-text Si\nexpect-text never reached\n", {"--lang", "es"});
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

TEST_F(HeadlessDriverTest, FailedExpectationExitsOneAndSaysWhatWasExpected) {
    const Outcome result = run("wait 100\nexpect-text Partidos de hoy\n");
    EXPECT_EQ(result.exitCode, 1);
    // runHeadless leaves the channels merged, so the message is found in `output` whichever stream
    // it was printed on.
    EXPECT_NE(result.output.find("expected drawn text \"Partidos de hoy\""), std::string::npos)
        << result.output;
}

TEST_F(HeadlessDriverTest, UnusableScriptOrOptionExitsTwo) {
    // The first two scripts hold a wait that is no number and an unknown command. The other three
    // scripts are fine and fail on an option value: a size without numbers, a time without the T
    // and Z, and an unknown platform.
    EXPECT_EQ(run("wait soon\n").exitCode, 2);
    EXPECT_EQ(run("fly 3 4\n").exitCode, 2);
    EXPECT_EQ(run("wait 10\n", {"--screen", "big"}).exitCode, 2);
    EXPECT_EQ(run("wait 10\n", {"--now", "2018-12-11 20:31"}).exitCode, 2);
    EXPECT_EQ(run("wait 10\n", {"--platform", "windows"}).exitCode, 2);
}

TEST_F(HeadlessDriverTest, ScreenLargerThan8192PixelsASideIsRefusedByName) {
    // The first two sizes are one pixel too large on a single side, so width and height are each
    // checked. The 300x8192 run below shows that the limit itself is still allowed.
    for (const char* screen : {"8193x1920", "1080x8193", "10x99999"}) {
        const Outcome result = run("wait 10\n", {"--screen", screen});
        EXPECT_EQ(result.exitCode, 2) << screen;
        EXPECT_NE(result.output.find(std::string("bad value for --screen: ") + screen +
                                     " (at most 8192 pixels a side)"),
                  std::string::npos)
            << result.output;
    }
    const Outcome largest =
        run("wait 10\nshot " + path("tall.png") + "\n", {"--screen", "300x8192"});
    ASSERT_EQ(largest.exitCode, 0) << largest.output;
    EXPECT_EQ(QImage(QString::fromStdString(path("tall.png"))).size(), QSize(300, 8192));
}

// With nothing moving, a wait of almost a month crosses the frames between due timers at once
// instead of stepping some 130 million of them; every timer still fires, in order, on its frame.
TEST(DriverWait, LongQuietWaitFiresEveryDueTimerOnTime) {
    testing::TempDir documents;
    PlatformConfig config;
    config.resources = VELMORA_RESOURCES_DIR;
    config.device.documents = documents.path();
    config.ads = AdProvider::Off;
    Platform platform(config);
    Driver driver(platform, [] { QCoreApplication::processEvents(); });
    std::vector<double> fired;
    // The callback notes the virtual time of each firing. With 0 as the last argument the timer
    // goes on repeating, as the count below requires.
    platform.runtime().addTimer(
        3'600'000, [&] { fired.push_back(platform.runtime().timeMs()); }, 0);
    // This is 2 to the power of 31, one more than a signed 32-bit integer can hold. Divided by
    // 3,600,000 ms it gives about 596.5, hence 596 firings.
    driver.advance(2147483648.0);
    ASSERT_EQ(fired.size(), 596u);
    for (std::size_t hour = 0; hour < fired.size(); ++hour) {
        // On the first frame at or past the hour, as stepping frame by frame puts it.
        EXPECT_GE(fired[hour], 3'600'000.0 * static_cast<double>(hour + 1) - 1e-6) << hour;
        // The first firing, for example, must fall between 3,600,000 ms and less than one frame
        // later. A timer that drifted by a frame per round would soon leave this window.
        EXPECT_LT(fired[hour], 3'600'000.0 * static_cast<double>(hour + 1) + Runtime::kFrameMs)
            << hour;
    }
    // Frame steps add up with rounding errors of a few milliseconds over so many frames.
    EXPECT_NEAR(platform.runtime().timeMs(), 2147483648.0, 100);
}

// The back key asks to leave on Android only, so the alert shows which profile the app runs.
TEST_F(HeadlessDriverTest, EachDeviceProfileRunsItsScript) {
    const struct {
        const char* platform;
        bool exitAlert;
    } cases[] = {{"android", true}, {"ios", false}};
    for (const auto& c : cases) {
        const std::string dump = std::string(c.platform) + ".json";
        // No feed answers, so the download's own alert lies beneath the exit alert.
        const Outcome result =
            run("wait 4500\nkey back\ndump " + path(dump) + "\n",
                {"--platform", c.platform, "--lang", "es", "--feed", "http://127.0.0.1:9/"});
        ASSERT_EQ(result.exitCode, 0) << c.platform << "\n" << result.output;
        const QJsonObject state = readDump(dump);
        EXPECT_TRUE(hasImage(state, "images/background.jpg")) << c.platform;
        // No feed is served here, so the download's own alert may stand below the exit alert:
        // the exit alert is told apart by its buttons.
        const QJsonArray buttons = state["alert"].toObject()["buttons"].toArray();
        // Without any alert the array is empty and differs from Si and No, so the iOS case passes
        // both with no alert and with the download's own.
        EXPECT_EQ(buttons == QJsonArray({"Si", "No"}), c.exitAlert) << c.platform;
    }
}

TEST_F(HeadlessDriverTest, PushCommandReachesTheAppsHandler) {
    const Outcome result = run("push {\"discount\": 5}\npush -\n");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Notificacion 1"), std::string::npos);
    EXPECT_NE(result.output.find("Notificacion recibida"), std::string::npos);
}

TEST_F(HeadlessDriverTest, TappingANotificationNeverShownExitsTwoSayingHowManyWere) {
    const Outcome result = run("wait 100\ntap-notification 3\nexpect-text never reached\n");
    EXPECT_EQ(result.exitCode, 2) << result.output;
    EXPECT_NE(result.output.find("line 2: no notification 3 to tap: 0 shown so far"),
              std::string::npos)
        << result.output;
}

TEST(DriverScript, ParsesCommandsCommentsAndRestOfLineArguments) {
    std::string error;
    const auto script = parseScript("# tour\nwait 100\n\ntap-text \"Fase de Grupos\"\n"
                                    "drag 1 2 3 4\nsettle\npush {\"a\": 1}\nexit\n",
                                    error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->size(), 6u);
    EXPECT_EQ((*script)[1].args, (std::vector<std::string>{"Fase de Grupos"}));
    EXPECT_EQ((*script)[2].numbers, (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ((*script)[4].args, (std::vector<std::string>{"{\"a\": 1}"}));
}

TEST(DriverScript, TakesEachKeyOfTheKeyboard) {
    for (const char* key : {"back", "tab", "shift-tab", "enter", "space", "up", "down", "page-up",
                            "page-down", "home", "end"}) {
        std::string error;
        const auto script = parseScript(std::string("key ") + key + "\n", error);
        ASSERT_TRUE(script) << error;
        EXPECT_EQ((*script)[0].args, (std::vector<std::string>{key}));
    }
}

TEST(DriverScript, RejectsWhatItCannotCarryOutNamingTheLine) {
    const char* bad[] = {"tap 10\n",
                         "wait\n",
                         "key escape\n",
                         "key tab tab\n",
                         "drag 1 2 3\n",
                         "shot\n",
                         "zoom 2\n",
                         "tap-notification\n",
                         "tap-notification 0\n",
                         "tap-notification 1.5\n",
                         "tap-notification first\n"};
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(parseScript(std::string("wait 1\n") + text, error)) << text;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

} // namespace
} // namespace velmora::platform
