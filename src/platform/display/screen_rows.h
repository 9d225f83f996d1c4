// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>
#include <cstddef>

namespace velmora::platform {

// A screen-sized picture whose rows take memory only from when they are painted until they are
// let go. Painting it band by band, each band written out and let go before the next, gives
// every pixel exactly as painting the whole screen would, at the same device coordinates, while
// only about one band is ever resident.
class ScreenRows {
public:
    explicit ScreenRows(QSize screen);
    ScreenRows(const ScreenRows&) = delete;
    ScreenRows& operator=(const ScreenRows&) = delete;

    // Null when the memory could not be reserved.
    QImage& image() { return image_; }

    // Gives the memory of every row above `end` back to the system: those rows read as
    // transparent black afterwards.
    void releaseAbove(int end);

private:
    QImage image_;
    std::size_t released_ = 0;
};

} // namespace velmora::platform
