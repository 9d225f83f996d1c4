// SPDX-License-Identifier: MIT
// The quick reader of the app's own RGBA pictures: it must give exactly what Qt's reader gives,
// and leave every other PNG, and every file it cannot read, to Qt's reader.

#include "platform/display/rgba_png.h"
#include "support/temp_dir.h"

#include <QImageReader>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace velmora::platform {
namespace {

namespace fs = std::filesystem;

QImage qtRead(const fs::path& file) {
    QImageReader reader(QString::fromStdString(file.string()));
    return reader.read();
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// A picture with every alpha from clear to opaque over changing colours, so that a swapped
// channel or a premultiplied value shows.
QImage gradient(QImage::Format format) {
    QImage image(64, 32, format);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixelColor(x, y,
                                QColor(x * 4, 255 - y * 8, (x * y) % 256, (x + y * 64) % 256));
        }
    }
    return image;
}

TEST(RgbaPng, EveryPictureOfTheAppReadsAsQtReadsIt) {
    int read = 0;
    for (const auto& entry : fs::recursive_directory_iterator(VELMORA_RESOURCES_DIR "/images")) {
        if (entry.path().extension() != ".png") {
            continue;
        }
        const std::optional<QImage> quick = readRgbaPng(entry.path());
        ASSERT_TRUE(quick) << entry.path();
        const QImage qt = qtRead(entry.path());
        EXPECT_TRUE(quick->convertToFormat(qt.format()) == qt) << entry.path();
        EXPECT_TRUE(quick->convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                    qt.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << entry.path();
        ++read;
    }
    EXPECT_GT(read, 0) << "no pictures found under " VELMORA_RESOURCES_DIR;
}

TEST(RgbaPng, ATranslucentGradientReadsAsQtReadsIt) {
    testing::TempDir dir;
    const fs::path file = dir.path() / "gradient.png";
    ASSERT_TRUE(gradient(QImage::Format_ARGB32).save(QString::fromStdString(file.string())));
    const std::optional<QImage> quick = readRgbaPng(file);
    ASSERT_TRUE(quick);
    const QImage qt = qtRead(file);
    EXPECT_TRUE(quick->convertToFormat(qt.format()) == qt);
    EXPECT_TRUE(quick->convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                qt.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

// Opaque, grey, indexed and 16-bit pictures, and files that are no PNG or stop short, are Qt's.
TEST(RgbaPng, OtherKindsAndBrokenFilesAreLeftToQt) {
    testing::TempDir dir;
    const struct {
        const char* name;
        QImage image;
    } others[] = {
        {"opaque.png", gradient(QImage::Format_RGB32)},
        {"grey.png", gradient(QImage::Format_RGB32).convertToFormat(QImage::Format_Grayscale8)},
        {"indexed.png", gradient(QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8)},
        {"deep.png", gradient(QImage::Format_RGBA64)},
    };
    for (const auto& other : others) {
        const fs::path file = dir.path() / other.name;
        ASSERT_TRUE(other.image.save(QString::fromStdString(file.string())));
        EXPECT_FALSE(readRgbaPng(file)) << other.name;
    }

    const fs::path whole = dir.path() / "whole.png";
    ASSERT_TRUE(gradient(QImage::Format_ARGB32).save(QString::fromStdString(whole.string())));
    const std::string bytes = bytesOf(whole);
    const struct {
        const char* name;
        std::string bytes;
    } broken[] = {
        {"empty.png", ""},
        {"text.png", "not a picture at all"},
        {"cut.png", bytes.substr(0, bytes.size() / 2)},
        {"header-only.png", bytes.substr(0, 33)},
    };
    for (const auto& b : broken) {
        const fs::path file = dir.path() / b.name;
        writeBytes(file, b.bytes);
        EXPECT_FALSE(readRgbaPng(file)) << b.name;
    }
    EXPECT_FALSE(readRgbaPng(dir.path() / "missing.png"));
}

// The chunks' CRCs are still checked: a byte changed inside the pixel data is refused.
TEST(RgbaPng, ADamagedChunkIsRefused) {
    testing::TempDir dir;
    const fs::path file = dir.path() / "damaged.png";
    ASSERT_TRUE(gradient(QImage::Format_ARGB32).save(QString::fromStdString(file.string())));
    std::string bytes = bytesOf(file);
    const std::size_t idat = bytes.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    bytes[idat + 20] = static_cast<char>(bytes[idat + 20] ^ 0x5a);
    writeBytes(file, bytes);
    EXPECT_FALSE(readRgbaPng(file));
}

} // namespace
} // namespace velmora::platform
