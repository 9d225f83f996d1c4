// SPDX-License-Identifier: MIT
#include "platform/display/screen_rows.h"

#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace velmora::platform {
namespace {

void unmap(void* info) {
    const auto* mapping = static_cast<const std::pair<void*, std::size_t>*>(info);
    munmap(mapping->first, mapping->second);
    delete mapping;
}

} // namespace

// A mapping of its own, so that pages not yet painted are not resident and pages let go leave
// at once, whatever the allocator would do with a block of this size.
ScreenRows::ScreenRows(QSize screen) {
    if (screen.isEmpty()) {
        return;
    }
    const auto bytesPerLine = static_cast<std::size_t>(screen.width()) * 4;
    const std::size_t bytes = bytesPerLine * static_cast<std::size_t>(screen.height());
    void* data = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (data == MAP_FAILED) {
        return;
    }
    image_ = QImage(static_cast<uchar*>(data), screen.width(), screen.height(),
                    static_cast<qsizetype>(bytesPerLine), QImage::Format_ARGB32_Premultiplied,
                    unmap, new std::pair<void*, std::size_t>(data, bytes));
}

void ScreenRows::releaseAbove(int end) {
    if (image_.isNull() || end <= 0) {
        return;
    }
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t upTo = static_cast<std::size_t>(image_.bytesPerLine()) *
                             static_cast<std::size_t>(end) / page * page;
    if (upTo > released_) {
        madvise(const_cast<uchar*>(image_.constBits()) + released_, upTo - released_,
                MADV_DONTNEED);
        released_ = upTo;
    }
}

} // namespace velmora::platform
