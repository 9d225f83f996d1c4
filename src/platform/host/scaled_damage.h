// SPDX-License-Identifier: MIT
#pragma once

#include <QRegion>
#include <QTransform>

namespace velmora::platform {

// The window pixels to paint again when `changed` device pixels changed and the device's screen
// is drawn into the window through `deviceToWindow` with smooth (bilinear) scaling: each window
// pixel blends the device pixels around where it falls, so the area is widened by a device
// pixel on every side before it is mapped, and rounded outwards after.
QRegion scaledDamage(const QRegion& changed, const QTransform& deviceToWindow);

} // namespace velmora::platform
