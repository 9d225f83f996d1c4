// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/display.h"
#include "platform/display/renderer.h"
#include "platform/platform.h"
#include "platform/widgets/scroll_view.h"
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

// A finger on `scroll` moves up a few units a frame. When it reaches `highestFinger` it lifts,
// with the clock stopped, and starts again lower down; within `endMargin` of the end the list
// first goes back to its top.
inline void dragFrames(benchmark::State& state, platform::Platform& platform,
                       platform::ScrollView& scroll, double highestFinger, double endMargin) {
    platform::Input& input = platform.input();
    const QPointF start(384, 900);
    QPointF finger = start;
    scroll.scrollTo(0, 0);
    input.touch(platform::TouchPhase::Began, finger);
    paintFrames(state, platform.display(), [&] {
        finger.ry() -= 7;
        if (finger.y() < highestFinger) {
            state.PauseTiming();
            input.touch(platform::TouchPhase::Ended, finger);
            platform.runtime().step(platform::Runtime::kFrameMs);
            const double at = scroll.scrollPosition();
            scroll.scrollTo(at + endMargin >= scroll.maxScrollPosition() ? 0 : at, 0);
            finger = start;
            input.touch(platform::TouchPhase::Began, finger);
            state.ResumeTiming();
        }
        input.touch(platform::TouchPhase::Moved, finger);
        platform.runtime().step(platform::Runtime::kFrameMs);
    });
    input.touch(platform::TouchPhase::Ended, finger);
}

} // namespace velmora::bench
