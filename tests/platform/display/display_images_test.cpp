// SPDX-License-Identifier: MIT
#include "platform/display/display.h"
#include "support/temp_dir.h"

#include <QImage>
#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

// A picture in the documents folder comes from a download; one larger than any screen needs is
// refused from its header, so the screen shows its placeholder instead.
TEST(DisplayImages, DocumentsPictureLargerThan4096PixelsASideIsRefused) {
    testing::TempDir documents;
    Display display(VELMORA_RESOURCES_DIR, documents.path(), QSize(768, 1024));
    const struct {
        const char* file;
        QSize size;
        bool shown;
    } cases[] = {
        {"widest.png", {4096, 2}, true},
        {"too_wide.png", {4097, 2}, false},
        {"too_tall.png", {2, 5700}, false},
    };
    for (const auto& c : cases) {
        QImage image(c.size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(QString::fromStdString((documents.path() / c.file).string())));
        EXPECT_EQ(display.newImage(nullptr, c.file, ImageBase::Documents) != nullptr, c.shown)
            << c.file;
        EXPECT_EQ(display.canLoadImage(c.file, ImageBase::Documents), c.shown) << c.file;
    }
}

} // namespace
} // namespace velmora::platform
