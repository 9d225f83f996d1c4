// SPDX-License-Identifier: MIT
// The bracket picture's check on arbitrary bytes, as a download the server answered with 200:
// a picture it accepts must have taken the target's place whole and be a PNG of at most the
// largest side the app shows; one it refuses must leave the target alone and the download
// where it was.

#include "app/bracket_image.h"
#include "app/png_chunk_check.h"
#include "fuzz_folder.h"
#include "platform/display/image_size_check.h"

#include <QFile>
#include <QImageReader>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

QByteArray contentsOf(const std::filesystem::path& file) {
    QFile in(QString::fromStdString(file.string()));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path downloaded = velmora::fuzz::FuzzFolder::path() / "download.part";
    const std::filesystem::path target = velmora::fuzz::FuzzFolder::path() / "img_ulvenor.png";
    std::error_code ignored;
    std::filesystem::remove(target, ignored);
    {
        std::ofstream out(downloaded, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const auto refused = velmora::app::keepBracketImage(downloaded, 200, target);
    if (refused) {
        if (refused->empty() || std::filesystem::exists(target) ||
            !std::filesystem::exists(downloaded)) {
            std::abort();
        }
        return 0;
    }
    const QByteArray kept = contentsOf(target);
    if (std::filesystem::exists(downloaded) ||
        kept != QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)) ||
        velmora::app::refuseBrokenPng({kept.constData(), static_cast<std::size_t>(kept.size())})) {
        std::abort();
    }
    QImageReader reader(QString::fromStdString(target.string()));
    const QSize side = reader.size();
    if (side.width() > velmora::platform::kMaxImageSide ||
        side.height() > velmora::platform::kMaxImageSide) {
        std::abort();
    }
    return 0;
}
