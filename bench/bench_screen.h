#pragma once

#include "platform/display/display.h"
#include "platform/display/fonts.h"
#include "platform/display/renderer.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <functional>
#include <string>

// What the painting benchmarks share: the offscreen application with the app's fonts, and a
// loop that paints one device frame per iteration.
namespace velmora::bench {

inline QGuiApplication& qtApp() {
    static int argc = 1;
    static char name[] = "velmora_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = [] {
        auto* created = new QGuiApplication(argc, argv);
        std::string error;
        if (!platform::registerAppFonts(error)) {
            qFatal("%s", error.c_str());
        }
        return created;
    }();
    return *app;
}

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
