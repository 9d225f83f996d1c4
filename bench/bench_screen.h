#pragma once

#include "platform/display/display.h"
#include "platform/display/renderer.h"
#include "qt_app.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <functional>
#include <string>

// What the painting benchmarks share: a loop that paints one device frame per iteration.
namespace velmora::bench {

// `next` runs before each frame, inside the timing (a finger moving, say).
inline void paintFrames(benchmark::State& state, const platform::Display& display,
                        const std::function<void()>& next = {}) {
    QImage target(display.canvas().screen(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        if (next) {
            next();
        }
        QPainter painter(&target);
        platform::paintStage(painter, display);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

} // namespace velmora::bench
