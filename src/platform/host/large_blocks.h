// SPDX-License-Identifier: MIT
#pragma once

namespace velmora::platform {

// Asks the C library to give every large block (a picture, a downloaded body) its own mapping,
// returned to the system when freed. By default glibc raises that threshold each time such a
// block is freed, and the next pictures of a screen's size then come from the heap, where the
// gaps they leave stay resident; a run that opens screen after screen grows by them.
void returnLargeBlocksWhenFreed();

} // namespace velmora::platform
