// SPDX-License-Identifier: MIT
#include "platform/host/window_painter.h"

#include "platform/display/renderer.h"

#include <QPainter>
#include <algorithm>

namespace velmora::platform {

WindowPainter::WindowPainter(const Display& display) : display_(display), cache_(0) {}

QTransform WindowPainter::deviceToWindow(QSize device, QSize window) {
    const QSizeF from = device.toSizeF();
    const double scale = std::min(window.width() / from.width(), window.height() / from.height());
    QTransform transform;
    transform.translate((window.width() - from.width() * scale) / 2,
                        (window.height() - from.height() * scale) / 2);
    transform.scale(scale, scale);
    return transform;
}

QRegion WindowPainter::paintChanges(QBackingStore& store) {
    const QSize window = store.size();
    if (window.isEmpty()) {
        return {};
    }
    // The pictures scaled for another window size would only take up the budget.
    if (window != cachedFor_) {
        cache_ = PaintCache(PaintCache::budgetFor(window));
        cachedFor_ = window;
    }
    const Canvas& canvas = display_.canvas();
    const QTransform toWindow = canvas.toScreen() * deviceToWindow(canvas.screen(), window);
    DamageTracker::Damage damage = damage_.look(display_, toWindow, window, cache_);
    QRegion flushed = damage.repaint;
    if (damage.shift) {
        const DamageTracker::Shift& shift = *damage.shift;
        const QRegion from(shift.area.translated(-shift.by));
        if (!store.scroll(from, shift.by.x(), shift.by.y())) {
            damage.repaint += shift.area;
        }
        flushed += shift.area;
    }
    if (!damage.repaint.isEmpty()) {
        store.beginPaint(damage.repaint);
        QPainter painter(store.paintDevice());
        paintSurface(painter, damage_.lastLook(), toWindow, cache_, damage.repaint);
        painter.end();
        store.endPaint();
    }
    if (!flushed.isEmpty()) {
        store.flush(flushed);
    }
    return flushed;
}

} // namespace velmora::platform
