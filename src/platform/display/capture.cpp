// SPDX-License-Identifier: MIT
#include "platform/display/capture.h"

#include "platform/display/drawn.h"
#include "platform/display/png_row_writer.h"
#include "platform/display/renderer.h"
#include "platform/display/screen_rows.h"
#include "platform/log/console_log.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>

namespace velmora::platform {
namespace {

// Each band goes over the stage's layers again, from pictures the paint cache already holds:
// taller bands go over them fewer times, shorter ones hold less.
constexpr int kBandRows = 64;

// Qt may smooth the edge of a turned picture a pixel differently where a band cuts it, so a
// screen showing one (the spinner) is painted in a single band.
bool turnsAnything(const Display& display) {
    bool turned = false;
    const auto check = [&turned](const DrawnNode& drawn) {
        turned = turned || drawn.transform.type() >= QTransform::TxRotate;
    };
    forEachDrawn(display.root(), display.canvas().visibleArea(), check);
    forEachDrawn(display.overlay(), display.canvas().visibleArea(), check);
    return turned;
}

} // namespace

bool captureGroupToJpeg(const Group& group, const std::filesystem::path& file, double scale) {
    const QImage image = renderGroup(group, scale);
    if (image.isNull()) {
        logLine("Nothing to capture for " + file.string());
        return false;
    }
    if (!image.save(QString::fromStdString(file.string()), "JPEG", 100)) {
        logLine("Cannot write capture " + file.string());
        return false;
    }
    return true;
}

bool captureScreenToPng(const Display& display, const std::filesystem::path& file) {
    const QSize screen = display.canvas().screen();
    ScreenRows rows(screen);
    PngRowWriter png;
    if (rows.image().isNull() || !png.open(file, screen, rows.image().dotsPerMeterX())) {
        logLine("Cannot write shot " + file.string());
        return false;
    }
    const int bandRows = turnsAnything(display) ? screen.height() : kBandRows;
    for (int top = 0; top < screen.height(); top += bandRows) {
        const int height = std::min(bandRows, screen.height() - top);
        const QRect band(0, top, screen.width(), height);
        // The band is the engine's own bound, under every clip the stage sets: each node is
        // painted with the very clip and calls of a whole-screen paint, and only lands in the band.
        rows.image().paintEngine()->setSystemClip(band);
        {
            QPainter painter(&rows.image());
            paintStage(painter, display);
        }
        if (!png.write(rows.image().copy(band))) {
            logLine("Cannot write shot " + file.string());
            return false;
        }
        rows.releaseAbove(top + height);
    }
    if (!png.finish()) {
        logLine("Cannot write shot " + file.string());
        return false;
    }
    return true;
}

} // namespace velmora::platform
