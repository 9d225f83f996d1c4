// SPDX-License-Identifier: MIT
#include "platform/host/scaled_damage.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

QImage scaledIntoWindow(const QImage& device, const QTransform& toWindow, QSize window) {
    QImage out(window, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::black);
    QPainter painter(&out);
    // Smooth scaling blends neighbouring source pixels, so a change can alter window pixels just
    // outside its exactly mapped rectangle.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(toWindow.mapRect(QRectF(device.rect())), device);
    return out;
}

QTransform fit(QSize device, QSize window) {
    // The smaller ratio keeps the whole device visible. For 1536 x 2048 in 1200 x 900 it is 900 /
    // 2048, about 0.439, so the picture is 675 wide with bars of 262.5 on both sides.
    const double scale = std::min(static_cast<double>(window.width()) / device.width(),
                                  static_cast<double>(window.height()) / device.height());
    QTransform t;
    t.translate((window.width() - device.width() * scale) / 2,
                (window.height() - device.height() * scale) / 2);
    // Scaling comes after the translation so that the offset stays in window pixels and is not
    // scaled itself.
    t.scale(scale, scale);
    return t;
}

struct Case {
    const char* name;
    QSize window;
    QRect changed;
};

// A window that shows the device's screen scaled repaints only the mapped damage: every window
// pixel a change alters must lie inside it, or a clock would leave a stale seam behind.
TEST(ScaledDamage, CoversEveryWindowPixelThatAChangeAlters) {
    const QSize device(1536, 2048);
    const Case cases[] = {
        {"shrunk to a desktop's height", QSize(691, 921), QRect(700, 1000, 90, 40)},
        {"letterboxed sideways, at the corner", QSize(1200, 900), QRect(0, 0, 4, 4)},
        {"odd scale and offset", QSize(613, 977), QRect(1533, 2040, 3, 8)},
        {"enlarged", QSize(2000, 2700), QRect(311, 517, 7, 3)},
        {"a few pixels in the middle", QSize(500, 700), QRect(768, 1024, 3, 3)},
    };
    QImage before(device, QImage::Format_ARGB32_Premultiplied);
    before.fill(QColor(20, 40, 60));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage after = before.copy();
        QPainter(&after).fillRect(c.changed, QColor(250, 240, 10));
        const QTransform toWindow = fit(device, c.window);
        const QImage old = scaledIntoWindow(before, toWindow, c.window);
        const QImage now = scaledIntoWindow(after, toWindow, c.window);
        const QRegion area = scaledDamage(QRegion(c.changed), toWindow);
        int altered = 0;
        for (int y = 0; y < c.window.height(); ++y) {
            for (int x = 0; x < c.window.width(); ++x) {
                if (old.pixel(x, y) != now.pixel(x, y)) {
                    ++altered;
                    ASSERT_TRUE(area.contains(QPoint(x, y))) << x << "," << y;
                }
            }
        }
        // Without an altered pixel the loop above would have checked nothing and the case would
        // pass for no reason.
        EXPECT_GT(altered, 0);
        // The damage stays near the change instead of growing to the whole window.
        EXPECT_LT(area.boundingRect().width() * area.boundingRect().height(),
                  c.window.width() * c.window.height() / 4);
    }
}

} // namespace
} // namespace velmora::platform
