// SPDX-License-Identifier: MIT
#include "platform/host/large_blocks.h"

#include <malloc.h>

namespace velmora::platform {

void returnLargeBlocksWhenFreed() {
    // glibc's own starting threshold; setting it keeps it from moving.
    constexpr int kMappedFromBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMappedFromBytes);
}

} // namespace velmora::platform
