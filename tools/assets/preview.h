// SPDX-License-Identifier: MIT
#pragma once

#include "tools/assets/studio.h"

namespace velmora::assets {

// The match list as the reference phone (1080 × 1920) shows it, laid out from the pictures the
// way the screens place them, to judge the set together rather than one by one.
QImage phonePreview(const Pictures& pictures, const Studio& studio);

} // namespace velmora::assets
