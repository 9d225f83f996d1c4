// SPDX-License-Identifier: MIT
#include "platform/display/image_size_check.h"

namespace velmora::platform {

std::optional<std::string> refuseOversizedImage(QImageReader& reader) {
    const QSize size = reader.size();
    // Either side alone can refuse: 4096 passes, 4097 does not. An unknown size is -1 x -1 and
    // passes.
    if (size.width() > kMaxImageSide || size.height() > kMaxImageSide) {
        return "the image is " + std::to_string(size.width()) + " x " +
               std::to_string(size.height()) + " pixels, larger than " +
               std::to_string(kMaxImageSide) + " x " + std::to_string(kMaxImageSide);
    }
    return std::nullopt;
}

} // namespace velmora::platform
