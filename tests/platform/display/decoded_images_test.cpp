#include "platform/display/decoded_images.h"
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
    EXPECT_EQ(first->format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(first->pixelColor(10, 10), QColor(Qt::red));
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
    std::weak_ptr<const QImage> firstAskedFor;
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
    EXPECT_EQ(after->pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(before->pixelColor(5, 5), QColor(Qt::red)) << "a node showing the old one keeps it";
}

TEST(DecodedImages, MissingOrBrokenFileGivesNothing) {
    testing::TempDir dir;
    std::ofstream(dir.path() / "broken.png") << "not a picture";
    DecodedImages images;
    for (const char* name : {"missing.png", "broken.png"}) {
        EXPECT_EQ(images.load(dir.path() / name, name), nullptr) << name;
    }
}

} // namespace
} // namespace velmora::platform
