// SPDX-License-Identifier: MIT
#include "app/bracket_image.h"

#include "app/png_chunk_check.h"
#include "platform/display/image_size_check.h"

#include <QFile>
#include <QImageReader>

namespace velmora::app {

std::optional<std::string> keepBracketImage(const std::filesystem::path& downloaded, int status,
                                            const std::filesystem::path& target) {
    if (status < 200 || status > 299) {
        return "the server answered status " + std::to_string(status);
    }
    QFile file(QString::fromStdString(downloaded.string()));
    if (!file.open(QIODevice::ReadOnly)) {
        return "it cannot be read: " + file.errorString().toStdString();
    }
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    if (reader.format() != "png") {
        return std::string("the body is not a PNG image");
    }
    if (const auto refused = platform::refuseOversizedImage(reader)) {
        return *refused;
    }
    // Decoding the whole picture here would cost as much as showing it; the chunks' CRCs tell a
    // cut or damaged transfer apart from a whole file at a fraction of that.
    file.seek(0);
    const QByteArray bytes = file.readAll();
    if (const auto broken = refuseBrokenPng({bytes.constData(), std::size_t(bytes.size())})) {
        return "the PNG image is not whole: " + *broken;
    }
    file.close();
    std::error_code error;
    std::filesystem::rename(downloaded, target, error);
    if (error) {
        return "it cannot replace " + target.string() + ": " + error.message();
    }
    return std::nullopt;
}

} // namespace velmora::app
