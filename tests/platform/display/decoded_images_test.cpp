// SPDX-License-Identifier: MIT
#include "platform/display/decoded_images.h"
#include "platform/log/console_log.h"
#include "support/temp_dir.h"

#include <QImage>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

// A square picture of `side` pixels written to `file`, in one colour.
void writePicture(const std::filesystem::path& file, int side, QColor colour) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(file.string())));
}

TEST(DecodedImages, OnePictureIsSharedByEveryoneShowingIt) {
    testing::TempDir dir;
    writePicture(dir.path() / "crest.png", 64, Qt::red);
    DecodedImages images;
    const auto first = images.load(dir.path() / "crest.png", "crest.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(images.load(dir.path() / "crest.png", "crest.png"), first);
    EXPECT_EQ(first->size(), QSize(64, 64));
    EXPECT_EQ(first->pixels()->format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(first->pixels()->pixelColor(10, 10), QColor(Qt::red));
}

// Screens left behind let their pictures go: past the few recently asked for, a picture that
// nothing shows any more is no longer held.
TEST(DecodedImages, PicturesNothingShowsAreLetGoPastTheRecentFew) {
    testing::TempDir dir;
    // 512 x 512 pixels are a megabyte decoded; ten of them are more than the recent few.
    for (int i = 0; i < 10; ++i) {
        writePicture(dir.path() / (std::to_string(i) + ".png"), 512, QColor(i * 20, 0, 0));
    }
    DecodedImages images;
    std::weak_ptr<Picture> firstAskedFor;
    for (int i = 0; i < 10; ++i) {
        const auto image = images.load(dir.path() / (std::to_string(i) + ".png"), "picture");
        ASSERT_NE(image, nullptr);
        if (i == 0) {
            firstAskedFor = image;
        }
        EXPECT_LE(images.recentBytes(), DecodedImages::kRecentBytes);
    }
    EXPECT_TRUE(firstAskedFor.expired());

    // One still shown stays decoded, however many others were asked for since.
    const auto shown = images.load(dir.path() / "0.png", "picture");
    for (int i = 1; i < 10; ++i) {
        images.load(dir.path() / (std::to_string(i) + ".png"), "picture");
    }
    EXPECT_EQ(images.load(dir.path() / "0.png", "picture"), shown);
}

TEST(DecodedImages, FileChangedOnDiskIsDecodedAgain) {
    testing::TempDir dir;
    const auto file = dir.path() / "shared.png";
    writePicture(file, 32, Qt::red);
    DecodedImages images;
    const auto before = images.load(file, "shared.png");
    ASSERT_NE(before, nullptr);
    writePicture(file, 32, Qt::blue);
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) +
                                               std::chrono::seconds(2));
    const auto after = images.load(file, "shared.png");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->pixels()->pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(before->pixels()->pixelColor(5, 5), QColor(Qt::red))
        << "a node showing the old one keeps it";
}

TEST(DecodedImages, MissingOrBrokenFileGivesNothing) {
    testing::TempDir dir;
    std::ofstream(dir.path() / "broken.png") << "not a picture";
    DecodedImages images;
    for (const char* name : {"missing.png", "broken.png"}) {
        EXPECT_EQ(images.load(dir.path() / name, name), nullptr) << name;
    }
}

// Without held pixels a picture is decoded only while someone paints from it, whether it was
// loaded so or let go later, and every decode gives the file's pixels.
TEST(DecodedImages, PixelsNotHeldAreDecodedOnlyWhilePaintedFrom) {
    testing::TempDir dir;
    writePicture(dir.path() / "early.png", 48, Qt::red);
    writePicture(dir.path() / "late.png", 40, Qt::blue);
    DecodedImages images;
    const auto early = images.load(dir.path() / "early.png", "early.png");
    ASSERT_NE(early, nullptr);
    EXPECT_TRUE(early->decoded());
    images.holdPixels(false);
    EXPECT_FALSE(early->decoded()) << "a picture loaded while pixels were held lets them go";
    const auto late = images.load(dir.path() / "late.png", "late.png");
    ASSERT_NE(late, nullptr);
    EXPECT_FALSE(late->decoded());
    EXPECT_EQ(late->size(), QSize(40, 40)) << "the size is known without the pixels";

    for (const auto& [picture, colour] :
         {std::pair{early, QColor(Qt::red)}, std::pair{late, QColor(Qt::blue)}}) {
        const auto pixels = picture->pixels();
        EXPECT_TRUE(picture->decoded());
        EXPECT_EQ(picture->pixels(), pixels) << "one decode while it is painted from";
        EXPECT_EQ(pixels->pixelColor(7, 7), colour);
    }
    EXPECT_FALSE(early->decoded());
    EXPECT_FALSE(late->decoded());

    images.holdPixels(true);
    early->pixels();
    EXPECT_TRUE(early->decoded()) << "held again, the next decode stays";
}

// A file that breaks or goes while a picture of it is shown, its pixels let go, leaves the
// picture's place empty and says so, instead of failing the paint.
TEST(DecodedImages, FileBrokenAfterItWasShownPaintsEmptyAndIsLogged) {
    testing::TempDir dir;
    const auto broken = dir.path() / "broken.png";
    const auto gone = dir.path() / "gone.png";
    writePicture(broken, 24, Qt::green);
    writePicture(gone, 24, Qt::green);
    DecodedImages images;
    images.holdPixels(false);
    const auto first = images.load(broken, "broken.png");
    const auto second = images.load(gone, "gone.png");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    std::ofstream(broken, std::ios::trunc) << "not a picture";
    std::filesystem::remove(gone);
    for (const auto& [picture, name] : {std::pair{first, "broken.png"}, {second, "gone.png"}}) {
        LogCapture log;
        const auto pixels = picture->pixels();
        ASSERT_NE(pixels, nullptr) << name;
        EXPECT_EQ(pixels->size(), QSize(24, 24)) << name;
        EXPECT_EQ(pixels->pixelColor(3, 3).alpha(), 0) << name;
        ASSERT_EQ(log.lines().size(), 1u) << name;
        EXPECT_NE(log.lines()[0].find(std::string("Cannot decode image ") + name),
                  std::string::npos)
            << log.lines()[0];
    }
}

} // namespace
} // namespace velmora::platform
