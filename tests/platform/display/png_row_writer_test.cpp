// SPDX-License-Identifier: MIT
#include "platform/display/png_row_writer.h"
#include "support/temp_dir.h"

#include <QImage>
#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

QImage rows(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

TEST(PngRowWriter, RowsWrittenInPartsReadBackAsOnePicture) {
    testing::TempDir temp;
    const auto file = temp.path() / "rows.png";
    PngRowWriter png;
    ASSERT_TRUE(png.open(file, QSize(6, 5), 3780));
    ASSERT_TRUE(png.write(rows(6, 3, QColor(255, 0, 0))));
    // Half see-through: the file holds it unpremultiplied, as PNG wants.
    ASSERT_TRUE(png.write(rows(6, 2, QColor(0, 0, 255, 128))));
    ASSERT_TRUE(png.finish());
    const QImage read(QString::fromStdString(file.string()));
    ASSERT_EQ(read.size(), QSize(6, 5));
    // Rows 0 to 2 come from the first write and rows 3 and 4 from the second, so (5, 2) is the
    // last red pixel and (0, 3) the first blue one.
    EXPECT_EQ(read.pixelColor(5, 2), QColor(255, 0, 0));
    EXPECT_EQ(read.pixelColor(0, 3).alpha(), 128);
    EXPECT_EQ(read.pixelColor(0, 4).blue(), 255);
    EXPECT_EQ(read.dotsPerMeterX(), 3780);
}

TEST(PngRowWriter, AnUnfinishedPictureLeavesNoFile) {
    const struct {
        const char* what;
        int width;
        int height;
    } cases[] = {{"rows of another width", 7, 2},
                 {"more rows than the picture has", 6, 6},
                 {"too few rows", 6, 4}};
    for (const auto& c : cases) {
        testing::TempDir temp;
        const auto file = temp.path() / "rows.png";
        {
            PngRowWriter png;
            ASSERT_TRUE(png.open(file, QSize(6, 5), 3780));
            const bool written = png.write(rows(c.width, c.height, Qt::green));
            EXPECT_FALSE(written && png.finish()) << c.what;
        }
        // The inner block has ended the writer's life by now, so its destructor has run before the
        // look at the disk.
        EXPECT_FALSE(std::filesystem::exists(file)) << c.what;
    }
}

} // namespace
} // namespace velmora::platform
