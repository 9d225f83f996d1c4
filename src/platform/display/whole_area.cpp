// SPDX-License-Identifier: MIT
#include "platform/display/whole_area.h"

namespace velmora::platform {

void coverWholeArea(Node& layer, const Canvas& canvas) {
    const QRectF whole = canvas.wholeArea();
    const double zoom = whole.height() / Canvas::kHeight;
    layer.setPosition(whole.center().x(), whole.center().y());
    layer.setScale(zoom, zoom);
}

} // namespace velmora::platform
