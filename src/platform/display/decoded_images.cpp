#include "platform/display/decoded_images.h"

#include "platform/display/image_size_check.h"
#include "platform/display/rgba_png.h"
#include "platform/log/console_log.h"

#include <QImageReader>
#include <algorithm>
#include <system_error>

namespace velmora::platform {
namespace {

std::size_t bytesOf(const QImage& image) {
    return static_cast<std::size_t>(image.sizeInBytes());
}

} // namespace

std::shared_ptr<const QImage> DecodedImages::load(const std::filesystem::path& path,
                                                  const std::string& name) {
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(path, error);
    if (error) {
        return nullptr;
    }
    auto cached = decoded_.find(path);
    if (cached != decoded_.end() && cached->second.modified == modified) {
        if (auto image = cached->second.image.lock()) {
            keepRecent(image);
            return image;
        }
    }
    QImageReader reader(QString::fromStdString(path.string()));
    if (const auto refused = refuseOversizedImage(reader)) {
        logLine("Cannot show image " + name + ": " + *refused);
        decoded_.erase(path);
        return nullptr;
    }
    std::optional<QImage> quick = reader.format() == "png" ? readRgbaPng(path) : std::nullopt;
    QImage image = quick ? std::move(*quick) : reader.read();
    if (image.isNull()) {
        logLine("Cannot decode image " + name + ": " + reader.errorString().toStdString());
        decoded_.erase(path);
        return nullptr;
    }
    // Converted where it was decoded: a photo is not held twice while it changes format.
    auto decoded = std::make_shared<const QImage>(
        std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    decoded_[path] = {modified, decoded};
    keepRecent(decoded);
    return decoded;
}

void DecodedImages::keepRecent(const std::shared_ptr<const QImage>& image) {
    if (const auto at = std::find(recent_.begin(), recent_.end(), image); at != recent_.end()) {
        recent_.splice(recent_.begin(), recent_, at);
        return;
    }
    const std::size_t cost = bytesOf(*image);
    if (cost > kRecentBytes) {
        return;
    }
    while (recentBytes_ + cost > kRecentBytes) {
        recentBytes_ -= bytesOf(*recent_.back());
        recent_.pop_back();
    }
    recent_.push_front(image);
    recentBytes_ += cost;
}

} // namespace velmora::platform
