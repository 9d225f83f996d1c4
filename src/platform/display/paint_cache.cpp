// SPDX-License-Identifier: MIT
#include "platform/display/paint_cache.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace velmora::platform {
namespace {

std::string sizeKey(QSize size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

std::string scaledKey(std::uint64_t sourceKey, QSize size) {
    return "image " + std::to_string(sourceKey) + " " + sizeKey(size);
}

void appendPart(std::string& key, const QRect& part) {
    key += " part " + std::to_string(part.x()) + " " + std::to_string(part.y()) + " " +
           sizeKey(part.size());
}

// `part` of a picture of four bytes a pixel, in the picture's own memory: its rows move up to
// the narrower stride and the pages left past them go back to the system. A copy would hold
// the whole picture and the part at once, the very moment the part is to spare.
QImage keepPart(QImage image, const QRect& part) {
    uchar* bits = image.bits();
    const auto from = static_cast<std::size_t>(image.bytesPerLine());
    const auto to = static_cast<std::size_t>(part.width()) * 4;
    for (int row = 0; row < part.height(); ++row) {
        std::memmove(bits + static_cast<std::size_t>(row) * to,
                     bits + static_cast<std::size_t>(part.y() + row) * from +
                         static_cast<std::size_t>(part.x()) * 4,
                     to);
    }
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto used =
        reinterpret_cast<std::uintptr_t>(bits) + to * static_cast<std::size_t>(part.height());
    const std::uintptr_t firstFree = (used + page - 1) / page * page;
    const std::uintptr_t end =
        (reinterpret_cast<std::uintptr_t>(bits) + static_cast<std::size_t>(image.sizeInBytes())) /
        page * page;
    if (end > firstFree) {
        madvise(reinterpret_cast<void*>(firstFree), end - firstFree, MADV_DONTNEED);
    }
    const QImage::Format format = image.format();
    auto* owner = new QImage(std::move(image));
    return QImage(
        bits, part.width(), part.height(), static_cast<qsizetype>(to), format,
        [](void* whole) { delete static_cast<QImage*>(whole); }, owner);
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

const QImage& PaintCache::scaled(const Picture& source, QSize size, QPoint at) {
    const QRect whole(QPoint(0, 0), size);
    QRect part = whole;
    std::string key = scaledKey(source.key(), size);
    if (!shows_.isEmpty() && !shows_.contains(whole.translated(at))) {
        part = (shows_ & whole.translated(at)).translated(-at);
        if (part.isEmpty()) {
            part = whole;
        } else {
            appendPart(key, part);
        }
    }
    if (const QImage* hit = find(key)) {
        return *hit;
    }
    const std::shared_ptr<const QImage> pixels = source.pixels();
    return scaled(key, *pixels, size, part);
}

const QImage& PaintCache::scaled(const std::string& key, const QImage& source, QSize size,
                                 const QRect& part) {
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
    if (part.size() != size) {
        image = keepPart(std::move(image), part);
    }
    image.setOffset(part.topLeft());
    return keep(key, std::move(image));
}

const QImage& PaintCache::drawn(const std::string& key, const std::function<QImage()>& make) {
    if (const QImage* hit = find(key)) {
        return *hit;
    }
    return keep(key, make());
}

} // namespace velmora::platform
