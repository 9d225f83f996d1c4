// SPDX-License-Identifier: MIT
// The bracket image replaces the last one only when it is a whole PNG from a 2xx reply, of no
// more than 4096 pixels a side; a transfer cut or damaged anywhere in the file is refused.

#include "app/bracket_image.h"
#include "support/temp_dir.h"
#include "tools/feed/feed_process.h"
#include "tools/feed/generated_feed.h"

#include <QBuffer>
#include <QImage>
#include <fstream>
#include <gtest/gtest.h>

namespace velmora::feedtest {
namespace {

void write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// A plain picture of `size` as PNG bytes: small on the wire whatever its size in pixels.
std::string pngOf(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// `png` with the byte at `at` changed.
std::string flipped(std::string png, std::size_t at) {
    png.at(at) = static_cast<char>(png.at(at) ^ 0x20);
    return png;
}

TEST(BracketImage, OnlyAWholePngFromA2xxReplyReplacesTheLastOne) {
    const std::string png = readFile(generatedFeed().root / "Apps/Ulvenor/img_ulvenor.png");
    ASSERT_GT(png.size(), 1000u);
    const std::size_t data = png.find("IDAT");
    ASSERT_NE(data, std::string::npos);
    constexpr std::size_t kSignatureAndHeader = 8 + 25;
    constexpr std::size_t kEndChunk = 12;
    const std::string noPixels =
        png.substr(0, kSignatureAndHeader) + png.substr(png.size() - kEndChunk);
    struct Case {
        const char* name;
        std::string bytes;
        int status;
        bool replaces;
    };
    const std::vector<Case> cases{
        {"good", png, 200, true},
        {"good, other 2xx", png, 203, true},
        {"png on an error status", png, 500, false},
        {"html page", "<html>500</html>", 200, false},
        {"empty", "", 200, false},
        {"truncated png", png.substr(0, png.size() / 2), 200, false},
        {"png cut before its end chunk", png.substr(0, png.size() - kEndChunk), 200, false},
        {"png with a byte of its pixel data changed", flipped(png, data + 100), 200, false},
        {"png with a byte of its header changed", flipped(png, 8 + 4 + 4 + 9), 200, false},
        {"png with a byte of its end chunk changed", flipped(png, png.size() - 2), 200, false},
        {"png with no pixel data", noPixels, 200, false},
        {"widest png allowed", pngOf(QSize(4096, 1)), 200, true},
        {"png wider than allowed", pngOf(QSize(4097, 1)), 200, false},
        {"png taller than allowed", pngOf(QSize(1, 5700)), 200, false},
    };
    for (const Case& c : cases) {
        testing::TempDir dir;
        const auto target = dir.path() / "img_ulvenor.png";
        const auto part = dir.path() / "img_ulvenor.png.part";
        write(target, "last good");
        write(part, c.bytes);
        const auto why = app::keepBracketImage(part, c.status, target);
        EXPECT_EQ(!why, c.replaces) << c.name << ": " << why.value_or("");
        // Compared as a flag: a failure would otherwise print the whole picture twice.
        EXPECT_TRUE(readFile(target) == (c.replaces ? c.bytes : "last good")) << c.name;
    }
}

} // namespace
} // namespace velmora::feedtest
