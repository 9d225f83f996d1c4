// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/picture.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

namespace velmora::platform {

// Pictures and texts already drawn at the size they take on the device. Scaling a picture
// smoothly or laying a text out costs far more than copying the result, and a scrolling list
// paints the same pictures and texts at the same sizes frame after frame, so each is drawn once
// and then copied. The least recently painted go first when the cache outgrows its budget.
class PaintCache {
public:
    // What one frame paints from the cache: the background, which is cropped and so a little
    // larger than the screen, and the rows over it, each text and picture a cached picture of
    // its own. A table dragged needs about three screens of them; a budget below what one frame
    // paints evicts and redraws every picture every frame (two screens made a table's drag
    // frame fifteen times slower). More only keeps screens left behind.
    static constexpr std::size_t kScreensKept = 4;

    explicit PaintCache(std::size_t budgetBytes) : budgetBytes_(budgetBytes) {}
    // The budget for a screen of `screen` device pixels.
    static std::size_t budgetFor(QSize screen);

    // `source` at exactly `size` device pixels, painted at `at`; its pixels are asked for only
    // when it is not cached yet. Once the cache keeps only what shows, a picture reaching past the
    // screen is kept only where the screen shows it, and its offset says where that part begins.
    const QImage& scaled(const Picture& source, QSize size, QPoint at);

    // Keeps only the part of each picture that a screen of `screen` device pixels shows, where
    // nothing moves between paints: a part that a move would bring in is not there.
    void keepOnlyWhatShows(QSize screen) { shows_ = QRect(QPoint(0, 0), screen); }

    // The picture that `key` names; `make` draws it the first time. The picture's offset says
    // where it sits relative to the point it is painted at.
    const QImage& drawn(const std::string& key, const std::function<QImage()>& make);
    // The picture `key` names when it is cached, else nullptr; and keeping a new one.
    const QImage* find(const std::string& key);
    const QImage& keep(const std::string& key, QImage image);

    // Lets every picture go, as when nothing will be painted for a while.
    void clear();

    std::size_t budget() const { return budgetBytes_; }
    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return entries_.size(); }

private:
    const QImage& scaled(const std::string& key, const QImage& source, QSize size,
                         const QRect& part);
    // Lets the least recently painted go until `cost` more bytes fit the budget.
    void makeRoom(std::size_t cost);

    struct Entry {
        QImage image;
        std::uint64_t lastUse;
    };
    std::size_t budgetBytes_;
    QRect shows_;
    std::unordered_map<std::string, Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t clock_ = 0;
};

} // namespace velmora::platform
