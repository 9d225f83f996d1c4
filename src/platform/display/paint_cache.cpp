#include "platform/display/paint_cache.h"

#include <algorithm>

namespace velmora::platform {
namespace {

std::string sizeKey(QSize size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

std::string scaledKey(std::uint64_t sourceKey, QSize size) {
    return "image " + std::to_string(sourceKey) + " " + sizeKey(size);
}

bool isOpaque(const QImage& premultiplied) {
    for (int y = 0; y < premultiplied.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        for (int x = 0; x < premultiplied.width(); ++x) {
            if (qAlpha(line[x]) != 255) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

std::size_t PaintCache::budgetFor(QSize screen) {
    const auto pixels = static_cast<std::size_t>(std::max(screen.width(), 0)) *
                        static_cast<std::size_t>(std::max(screen.height(), 0));
    return kScreensKept * pixels * sizeof(QRgb);
}

const QImage* PaintCache::find(const std::string& key) {
    ++clock_;
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        return nullptr;
    }
    it->second.lastUse = clock_;
    return &it->second.image;
}

void PaintCache::makeRoom(std::size_t cost) {
    while (!entries_.empty() && bytes_ + cost > budgetBytes_) {
        auto oldest =
            std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
                return a.second.lastUse < b.second.lastUse;
            });
        bytes_ -= static_cast<std::size_t>(oldest->second.image.sizeInBytes());
        entries_.erase(oldest);
    }
}

const QImage& PaintCache::keep(const std::string& key, QImage image) {
    const auto cost = static_cast<std::size_t>(image.sizeInBytes());
    makeRoom(cost);
    bytes_ += cost;
    return entries_.insert_or_assign(key, Entry{std::move(image), clock_}).first->second.image;
}

void PaintCache::clear() {
    entries_.clear();
    bytes_ = 0;
}

const QImage* PaintCache::findScaled(std::uint64_t sourceKey, QSize size) {
    return find(scaledKey(sourceKey, size));
}

const QImage& PaintCache::scaled(const QImage& source, QSize size) {
    const auto key = static_cast<std::uint64_t>(source.cacheKey());
    if (const QImage* hit = findScaled(key, size)) {
        return *hit;
    }
    return scaled(key, source, size);
}

const QImage& PaintCache::scaled(const Picture& source, QSize size) {
    if (const QImage* hit = findScaled(source.key(), size)) {
        return *hit;
    }
    const std::shared_ptr<const QImage> pixels = source.pixels();
    return scaled(source.key(), *pixels, size);
}

const QImage& PaintCache::scaled(std::uint64_t sourceKey, const QImage& source, QSize size) {
    // The room is made before scaling, so that the pictures let go and the new one are never
    // all held at once.
    makeRoom(static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height()) *
             sizeof(QRgb));
    QImage image = source.size() == size
                       ? source.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                       : source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A picture without a single see-through pixel (the background, the row bands) is kept
    // opaque, so that painting it is a plain copy instead of a blend.
    if (isOpaque(image)) {
        image = std::move(image).convertToFormat(QImage::Format_RGB32);
    }
    return keep(scaledKey(sourceKey, size), std::move(image));
}

const QImage& PaintCache::drawn(const std::string& key, const std::function<QImage()>& make) {
    if (const QImage* hit = find(key)) {
        return *hit;
    }
    return keep(key, make());
}

} // namespace velmora::platform
