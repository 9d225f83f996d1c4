// SPDX-License-Identifier: MIT
#include "platform/display/capture.h"
#include "platform/display/display.h"
#include "platform/display/renderer.h"
#include "support/temp_dir.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

QByteArray readBytes(const std::filesystem::path& file) {
    QFile in(QString::fromStdString(file.string()));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// The file Qt writes for the whole rendered screen: what a shot has always been.
QByteArray savedByQt(const Display& display) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    renderScreen(display).save(&buffer, "PNG");
    return bytes;
}

// A screen whose every kind of paint crosses the seams between bands: the cropped background,
// a see-through picture, a turned one (painted without the cache), an antialiased circle and
// stroke, a rounded half-transparent panel, a polyline, a wrapped text, and one taller than the
// screen.
void fillStage(Display& display, double turn = 180) {
    display.newImage(&display.root(), "images/background.jpg")->setPosition(384, 512);
    display.newImage(&display.root(), "images/star.png")->setPosition(200, 37);
    auto turned = display.newImage(&display.root(), "images/star.png");
    turned->setPosition(600, 70);
    turned->setRotation(turn);
    auto circle = display.newCircle(&display.root(), 384, 240, 61.3);
    circle->setFill({0.9f, 0.2f, 0.1f, 0.8f});
    circle->setStroke({1, 1, 1, 1}, 3);
    auto panel = display.newRect(&display.root(), 384, 420, 500, 101);
    panel->setFill({0, 0, 0, 0.4f});
    panel->setCornerRadius(18);
    display.newLine(&display.root(), {{40, 100}, {700, 613}, {100, 900}});
    display.newText(&display.root(), "Sardeno 2 - 1 Ulvenor, segunda parte, minuto 67", 384, 500,
                    {"Helvetica-Bold", 34, 300, TextAlign::Center, {1, 1, 1, 1}});
    std::string tall;
    for (int i = 0; i < 80; ++i) {
        tall += "línea " + std::to_string(i) + "\n";
    }
    display.newText(&display.root(), tall, 60, 10,
                    {"Helvetica", 22, 0, TextAlign::Left, {1, 1, 0.6f, 1}});
}

TEST(ScreenCapture, WritesTheFileQtWritesForTheWholeScreen) {
    // 1000 rows leave a short band at the foot; 1080 x 1920 is the phone the tour shoots.
    for (const QSize screen : {QSize(1080, 1920), QSize(720, 1000), QSize(300, 40)}) {
        testing::TempDir temp;
        Display display(VELMORA_RESOURCES_DIR, temp.path(), screen);
        fillStage(display);
        const QByteArray expected = savedByQt(display);
        const auto file = temp.path() / "shot.png";
        ASSERT_TRUE(captureScreenToPng(display, file)) << screen.width() << "x" << screen.height();
        EXPECT_TRUE(readBytes(file) == expected) << screen.width() << "x" << screen.height();
    }
}

TEST(ScreenCapture, APictureTurnedOffTheRightAnglesIsShotAsOnAWholeScreen) {
    // Its smoothed edge would differ by a pixel where a band cut it.
    testing::TempDir temp;
    Display display(VELMORA_RESOURCES_DIR, temp.path(), QSize(720, 1000));
    fillStage(display, 30);
    const auto file = temp.path() / "shot.png";
    ASSERT_TRUE(captureScreenToPng(display, file));
    EXPECT_TRUE(readBytes(file) == savedByQt(display));
}

// Headless, pictures are decoded only while a shot scales them and kept only where the screen
// shows them: the shot is the same file, on the banded path and on the single band a turned
// picture takes.
TEST(ScreenCapture, HeadlessPicturesShootTheSameFile) {
    for (const double turn : {180.0, 30.0}) {
        testing::TempDir temp;
        Display held(VELMORA_RESOURCES_DIR, temp.path(), QSize(720, 1000));
        Display notHeld(VELMORA_RESOURCES_DIR, temp.path(), QSize(720, 1000));
        notHeld.holdPicturePixels(false);
        notHeld.paintCache().keepOnlyWhatShows(notHeld.canvas().screen());
        fillStage(held, turn);
        fillStage(notHeld, turn);
        ASSERT_TRUE(captureScreenToPng(held, temp.path() / "held.png"));
        ASSERT_TRUE(captureScreenToPng(notHeld, temp.path() / "not-held.png"));
        EXPECT_TRUE(readBytes(temp.path() / "held.png") == readBytes(temp.path() / "not-held.png"))
            << "turned " << turn;
    }
}

TEST(ScreenCapture, ReplacesAnEarlierShot) {
    testing::TempDir temp;
    Display display(VELMORA_RESOURCES_DIR, temp.path(), QSize(360, 640));
    const auto file = temp.path() / "shot.png";
    ASSERT_TRUE(captureScreenToPng(display, file));
    fillStage(display);
    ASSERT_TRUE(captureScreenToPng(display, file));
    EXPECT_TRUE(readBytes(file) == savedByQt(display));
}

TEST(ScreenCapture, UnwritablePlaceFailsAndLeavesNoFile) {
    testing::TempDir temp;
    Display display(VELMORA_RESOURCES_DIR, temp.path(), QSize(360, 640));
    fillStage(display);
    EXPECT_FALSE(captureScreenToPng(display, temp.path() / "missing" / "shot.png"));
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "missing"));
}

} // namespace
} // namespace velmora::platform
