// SPDX-License-Identifier: MIT
#include "platform/display/capture.h"
#include "platform/display/display.h"
#include "support/temp_dir.h"

#include <QImage>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

TEST(GroupCapture, IncludesWhatLiesOffScreenAndLeavesHiddenPartsOut) {
    testing::TempDir temp;
    Display display("", temp.path(), QSize(1080, 1920));
    auto group = display.newGroup(&display.root());
    // Spans x 0..768 although the screen shows only 96..672.
    auto left = display.newRect(group.get(), 48, 50, 96, 100);
    left->setFill({1, 0, 0, 1});
    auto right = display.newRect(group.get(), 720, 50, 96, 100);
    right->setFill({0, 0, 1, 1});
    auto hiddenTeam = display.newGroup(group.get());
    // Zero alpha on the parent has to hide the child, whose own fill is opaque green. It lies at x
    // 336 to 432, between the other two, so it does not affect the size of the picture.
    hiddenTeam->setAlpha(0);
    auto hidden = display.newRect(hiddenTeam.get(), 384, 50, 96, 100);
    hidden->setFill({0, 1, 0, 1});

    const auto file = temp.path() / "TarvikFormacion.jpg";
    ASSERT_TRUE(captureGroupToJpeg(*group, file, 1.0));
    const QImage image(QString::fromStdString(file.string()));
    // The bounds come from the group and not from the screen: the rectangles reach from 48 - 48 =
    // 0 to 720 + 48 = 768, and from y 0 to 100.
    ASSERT_EQ(image.size(), QSize(768, 100));
    // Both x 20 and x 750 lie outside the visible 96 to 672. The colours are compared with limits
    // because JPEG does not keep them exactly.
    const QColor red = image.pixelColor(20, 50);
    const QColor blue = image.pixelColor(750, 50);
    const QColor middle = image.pixelColor(384, 50);
    EXPECT_GT(red.red(), 200);
    EXPECT_LT(red.blue(), 60);
    EXPECT_GT(blue.blue(), 200);
    EXPECT_LT(middle.green(), 40) << "the hidden team's group must not show";

    // A second capture replaces the first.
    right->setFill({1, 1, 0, 1});
    ASSERT_TRUE(captureGroupToJpeg(*group, file, 1.0));
    // Blue has next to no green and yellow has it in full, so a high green value here can only
    // come from the second capture.
    EXPECT_GT(QImage(QString::fromStdString(file.string())).pixelColor(750, 50).green(), 200);
}

TEST(GroupCapture, EmptyGroupWritesNothing) {
    testing::TempDir temp;
    Display display("", temp.path(), QSize(1080, 1920));
    auto group = display.newGroup(&display.root());
    EXPECT_FALSE(captureGroupToJpeg(*group, temp.path() / "x.jpg", 1.0));
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "x.jpg"));
}

TEST(ImageLoading, MissingOrBrokenFileYieldsNoNode) {
    testing::TempDir temp;
    { std::ofstream(temp.path() / "broken.png") << "not a picture"; }
    QImage(4, 4, QImage::Format_ARGB32)
        .save(QString::fromStdString((temp.path() / "ok.png").string()));
    Display display(temp.path(), temp.path(), QSize(768, 1024));
    EXPECT_EQ(display.newImage(&display.root(), "missing.png"), nullptr);
    EXPECT_EQ(display.newImage(&display.root(), "broken.png"), nullptr);
    // The Documents base looks in the second directory given to Display, the default in the first.
    // Both are the same here.
    EXPECT_NE(display.newImage(&display.root(), "ok.png", ImageBase::Documents), nullptr);
    // Only the good picture was added, so a failed load leaves the parent untouched.
    EXPECT_EQ(display.root().size(), 1u);
}

TEST(ImageLoading, DocumentsPictureIsDecodedAgainWhenTheFileChanges) {
    testing::TempDir temp;
    const QString file = QString::fromStdString((temp.path() / "img_ulvenor.png").string());
    QImage(10, 10, QImage::Format_ARGB32).save(file);
    Display display(temp.path(), temp.path(), QSize(768, 1024));
    ASSERT_EQ(display.newImage(nullptr, "img_ulvenor.png", ImageBase::Documents)->width(), 10);
    QImage(20, 10, QImage::Format_ARGB32).save(file);
    // Both saves may fall within one tick of the file system's clock. Moving the time two seconds
    // ahead gives the new file a different time stamp for certain.
    std::filesystem::last_write_time(file.toStdString(),
                                     std::filesystem::file_time_type::clock::now() +
                                         std::chrono::seconds(2));
    EXPECT_EQ(display.newImage(nullptr, "img_ulvenor.png", ImageBase::Documents)->width(), 20);
}

} // namespace
} // namespace velmora::platform
