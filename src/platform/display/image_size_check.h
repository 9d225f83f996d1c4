// SPDX-License-Identifier: MIT
#pragma once

#include <QImageReader>
#include <optional>
#include <string>

namespace velmora::platform {

// No picture the app shows needs more pixels than this on a side; a larger one is refused
// from its header, before decoding, so a small file cannot make the app decode hundreds of
// megabytes.
inline constexpr int kMaxImageSide = 4096;

// Why `reader`'s picture must not be decoded, or nothing when its header allows it. A header
// that gives no size is left for decoding to report.
std::optional<std::string> refuseOversizedImage(QImageReader& reader);

} // namespace velmora::platform
