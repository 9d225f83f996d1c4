// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/display.h"
#include "platform/display/drawn.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

namespace velmora::platform {

// Paints the stage (the app's tree, then the overlay) onto a device-sized surface.
void paintStage(QPainter& painter, const Display& display);
// Paints only `area` (device pixels), each pixel as painting the whole stage would.
void paintStage(QPainter& painter, const Display& display, const QRegion& area);
// The same from `frame`, what the stage draws now as the damage tracker just saw it.
void paintStage(QPainter& painter, const Display& display, const DrawnFrame& frame,
                const QRegion& area);

// Paints only `area` of a surface that shows the stage through `toSurface` (canvas units to the
// surface's pixels), each pixel as painting the whole stage there would, from `frame` as seen
// through the same transform. `cache` holds the pictures and texts at that surface's scale.
// Whatever the stage does not cover (the bars around a screen shown in a wider window) is black.
void paintSurface(QPainter& painter, const DrawnFrame& frame, const QTransform& toSurface,
                  PaintCache& cache, const QRegion& area);

// The device screen as it looks now.
QImage renderScreen(const Display& display);

// Paints one group and everything in it, whatever is on or off the screen, onto a transparent
// image, `scale` pixels per canvas unit; used to capture a group to a file.
QImage renderGroup(const Group& group, double scale);

} // namespace velmora::platform
