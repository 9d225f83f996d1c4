// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/damage_tracker.h"
#include "platform/display/display.h"
#include "platform/display/paint_cache.h"

#include <QBackingStore>
#include <QRegion>
#include <QSize>
#include <QTransform>

namespace velmora::platform {

// The window's pixels: the device's screen scaled evenly to fit the window, centred, with black
// bars beside it, painted straight into the window's backing store at the window's scale and
// only where something changed. A scroll moves the pixels already there and paints the strip
// that comes into view. Pictures and texts are scaled once per window size and kept in a paint
// cache of the window's own, apart from the device-sized one that shots use.
class WindowPainter {
public:
    explicit WindowPainter(const Display& display);

    // Device pixels to window pixels.
    static QTransform deviceToWindow(QSize device, QSize window);

    // Brings `store` up to date with the stage and flushes what changed to the screen; returns
    // the window pixels flushed, none when nothing changed. The first paint and the first after
    // the store's size changed cover the whole window.
    QRegion paintChanges(QBackingStore& store);

private:
    const Display& display_;
    DamageTracker damage_;
    PaintCache cache_;
    QSize cachedFor_;
};

} // namespace velmora::platform
