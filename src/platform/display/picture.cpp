// SPDX-License-Identifier: MIT
#include "platform/display/picture.h"

#include "platform/display/image_size_check.h"
#include "platform/display/rgba_png.h"
#include "platform/log/console_log.h"

#include <QImageReader>

namespace velmora::platform {
namespace {

std::shared_ptr<const QImage> decodeFile(const std::filesystem::path& path,
                                         const std::string& name) {
    QImageReader reader(QString::fromStdString(path.string()));
    if (const auto refused = refuseOversizedImage(reader)) {
        logLine("Cannot show image " + name + ": " + *refused);
        return nullptr;
    }
    std::optional<QImage> quick = reader.format() == "png" ? readRgbaPng(path) : std::nullopt;
    QImage image = quick ? std::move(*quick) : reader.read();
    if (image.isNull()) {
        logLine("Cannot decode image " + name + ": " + reader.errorString().toStdString());
        return nullptr;
    }
    // Converted where it was decoded: a photo is not held twice while it changes format.
    return std::make_shared<const QImage>(
        std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace

std::shared_ptr<Picture> Picture::decode(const std::filesystem::path& path, const std::string& name,
                                         bool held) {
    auto pixels = decodeFile(path, name);
    if (!pixels) {
        return nullptr;
    }
    return std::make_shared<Picture>(path, name, std::move(pixels), held);
}

// The key is stored because each decode makes an image with a cache key of its own. Unless held,
// the pixels are only watched, so those from decode() are freed as construction ends and the first
// pixels() reads the file again.
Picture::Picture(std::filesystem::path path, std::string name, std::shared_ptr<const QImage> pixels,
                 bool held)
    : path_(std::move(path)), name_(std::move(name)), size_(pixels->size()),
      key_(static_cast<std::uint64_t>(pixels->cacheKey())), holds_(held),
      held_(held ? pixels : nullptr), current_(pixels) {}

std::shared_ptr<const QImage> Picture::pixels() const {
    if (auto current = current_.lock()) {
        return current;
    }
    auto pixels = decodeFile(path_, name_);
    if (!pixels) {
        // The file went or broke since it was shown: the node keeps its place, empty.
        QImage empty(size_, QImage::Format_ARGB32_Premultiplied);
        empty.fill(Qt::transparent);
        pixels = std::make_shared<const QImage>(std::move(empty));
    }
    // The empty picture is remembered too, so a held picture does not try a broken file again
    // until it is let go.
    current_ = pixels;
    if (holds_) {
        held_ = pixels;
    }
    return pixels;
}

void Picture::hold(bool held) {
    holds_ = held;
    if (!held) {
        held_.reset();
    }
}

} // namespace velmora::platform
