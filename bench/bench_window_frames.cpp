// SPDX-License-Identifier: MIT
// The real window's frames at its default size, 518 x 922 (the 1080 x 1920 phone as the window
// opens on a 1280 x 1024 desktop), offscreen, on the match list of the sample feed as the app
// decoded it. A finger drags the list in whole window pixels and the window's painter brings
// its backing store up to date, against the window's old paint in the same run: the stage
// repainted at the device's size where it changed, then smoothly scaled into a window-sized
// picture. The time is the whole process's processor time, the scaling's pooled threads
// included. And a fling on the virtual clock, with events coming in faster than the display
// refreshes: how many frames a second of it the window paints.

#include "app_run.h"
#include "live_app.h"
#include "platform/display/damage_tracker.h"
#include "platform/display/renderer.h"
#include "platform/host/frame_pacer.h"
#include "platform/host/window_painter.h"
#include "screens/matches/list/partidos.h"

#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <cmath>
#include <ctime>
#include <functional>
#include <optional>

namespace {

namespace vp = velmora::platform;

constexpr QSize kWindowSize(518, 922);
// How far the finger moves between two frames, in window pixels.
constexpr int kFingerStep = 7;

// An offscreen window of the default size with its own backing store.
struct OffscreenWindow {
    QWindow window;
    QBackingStore store{&window};

    OffscreenWindow() {
        window.setSurfaceType(QSurface::RasterSurface);
        window.resize(kWindowSize);
        window.create();
        store.resize(kWindowSize);
    }
};

// The window's paint before it painted at its own scale, kept here as the baseline.
class OldWindowPaint {
public:
    explicit OldWindowPaint(const vp::Display& display)
        : display_(display), window_(kWindowSize, QImage::Format_ARGB32_Premultiplied) {}

    void frame() {
        const QRegion changed = damage_.changedPixels(display_);
        if (changed.isEmpty()) {
            return;
        }
        const QSize device = display_.canvas().screen();
        if (stage_.size() != device) {
            stage_ = vp::renderScreen(display_);
        } else {
            QPainter stage(&stage_);
            vp::paintStage(stage, display_, damage_.lastLook(), changed);
        }
        const QTransform toWindow = vp::WindowPainter::deviceToWindow(device, kWindowSize);
        QPainter painter(&window_);
        for (const QRect& rect : scaledDamage(changed, toWindow)) {
            painter.setClipRect(rect);
            painter.fillRect(rect, Qt::black);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(toWindow.mapRect(QRectF(QRect(QPoint(0, 0), device))), stage_);
        }
        benchmark::DoNotOptimize(window_.constBits());
    }

private:
    // Each window pixel blends the device pixels around where it falls.
    static QRegion scaledDamage(const QRegion& changed, const QTransform& toWindow) {
        QRegion window;
        for (const QRect& rect : changed) {
            window += toWindow.mapRect(QRectF(rect).adjusted(-1, -1, 1, 1)).toAlignedRect();
        }
        return window;
    }

    const vp::Display& display_;
    vp::DamageTracker damage_;
    QImage stage_;
    QImage window_;
};

class ListWindow {
public:
    explicit ListWindow(const std::string& feedUrl) : live_(feedUrl, false) {}

    vp::Platform& platform() { return live_.platform(); }
    vp::ScrollView& list() {
        auto& scene = dynamic_cast<velmora::matches::Partidos&>(
            *platform().scenes().scene(velmora::app::sceneName(velmora::app::SceneId::Matches)));
        return *scene.scrollView();
    }
    // Canvas units a window pixel spans.
    double unitsPerPixel() {
        const QSize device = platform().display().canvas().screen();
        return 1 / (vp::WindowPainter::deviceToWindow(device, kWindowSize).m11() *
                    platform().display().canvas().scale());
    }

private:
    velmora::bench::LiveApp live_;
};

// A finger moves up the list a few window pixels a frame; near the top of the window it lifts,
// with the clock stopped, and starts again lower down, and near the list's end the list goes
// back to its top.
void dragFrames(benchmark::State& state, ListWindow& app, const std::function<void()>& paint) {
    vp::Input& input = app.platform().input();
    vp::ScrollView& list = app.list();
    const double step = kFingerStep * app.unitsPerPixel();
    const QPointF start(384, 900);
    QPointF finger = start;
    list.scrollTo(0, 0);
    input.touch(vp::TouchPhase::Began, finger);
    paint();
    for (auto _ : state) {
        finger.ry() -= step;
        if (finger.y() < 260) {
            state.PauseTiming();
            input.touch(vp::TouchPhase::Ended, finger);
            app.platform().runtime().step(vp::Runtime::kFrameMs);
            const double at = list.scrollPosition();
            list.scrollTo(at + 700 >= list.maxScrollPosition() ? 0 : at, 0);
            finger = start;
            input.touch(vp::TouchPhase::Began, finger);
            paint();
            state.ResumeTiming();
        }
        input.touch(vp::TouchPhase::Moved, finger);
        app.platform().runtime().step(vp::Runtime::kFrameMs);
        paint();
    }
    input.touch(vp::TouchPhase::Ended, finger);
}

// Runs `body` on the match list of a served feed, or skips when the feed does not start.
void onList(benchmark::State& state, const std::function<void(ListWindow&)>& body) {
    const velmora::bench::ServedFeed feed(1);
    if (!feed.problem().empty()) {
        state.SkipWithError(feed.problem().c_str());
        return;
    }
    ListWindow app(feed.url());
    body(app);
}

void BM_WindowFrame_DragOldPath(benchmark::State& state) {
    onList(state, [&state](ListWindow& app) {
        OldWindowPaint window(app.platform().display());
        dragFrames(state, app, [&window] { window.frame(); });
    });
}

void dragThroughWindow(benchmark::State& state, ListWindow& app) {
    OffscreenWindow window;
    vp::WindowPainter painter(app.platform().display());
    std::size_t shownPixels = 0;
    std::size_t frames = 0;
    dragFrames(state, app, [&] {
        for (const QRect& r : painter.paintChanges(window.store)) {
            shownPixels +=
                static_cast<std::size_t>(r.width()) * static_cast<std::size_t>(r.height());
        }
        ++frames;
    });
    state.counters["flushed_px_per_frame"] =
        static_cast<double>(shownPixels) / static_cast<double>(std::max<std::size_t>(frames, 1));
}

// A fling on the virtual clock as the window runs it: events come in every 4 ms (the pointer's
// motion while the finger is down, the system's own afterwards), touches wait for the next
// frame, and frames come when the pacer says. The finger flicks up the list and lets go; the
// figure is the frames painted per second of the fling's coasting.
void flingThroughWindow(benchmark::State& state, ListWindow& app) {
    OffscreenWindow window;
    vp::WindowPainter painter(app.platform().display());
    vp::Runtime& runtime = app.platform().runtime();
    vp::Input& input = app.platform().input();
    constexpr double kEventEveryMs = 4;
    constexpr int kFlickEvents = 12;
    double framesPerSecond = 0;
    double cpuMsPerFrame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        app.list().scrollTo(0, 0);
        painter.paintChanges(window.store);
        state.ResumeTiming();
        vp::FramePacer pacer(60);
        double now = 0;
        double stepped = 0;
        std::optional<std::pair<vp::TouchPhase, QPointF>> queued;
        int event = 0;
        int frames = 0;
        int coastFrames = 0;
        double released = -1;
        double nextEvent = 0;
        const std::clock_t start = std::clock();
        while (released < 0 || runtime.tweensRunning() || input.touchActive()) {
            const bool busy = runtime.tweensRunning() || input.touchActive() || queued;
            const double nextFrame = now + pacer.untilNextFrame(now, busy, INFINITY);
            if (nextEvent < nextFrame) {
                now = nextEvent;
                nextEvent += kEventEveryMs;
                if (event <= kFlickEvents) {
                    const QPointF at(384, 900 - 40.0 * event);
                    queued.emplace(event == 0              ? vp::TouchPhase::Began
                                   : event == kFlickEvents ? vp::TouchPhase::Ended
                                                           : vp::TouchPhase::Moved,
                                   at);
                }
                ++event;
                continue;
            }
            now = nextFrame;
            ++frames;
            pacer.frameStarted(now);
            runtime.step(now - stepped);
            stepped = now;
            if (queued) {
                input.touch(queued->first, queued->second);
                if (queued->first == vp::TouchPhase::Ended) {
                    released = now;
                }
                queued.reset();
            } else if (released >= 0) {
                ++coastFrames;
            }
            painter.paintChanges(window.store);
        }
        // The process's processor time, every thread's.
        const double cpuMs = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        framesPerSecond = coastFrames * 1000.0 / std::max(now - released, 1.0);
        cpuMsPerFrame = cpuMs / std::max(frames, 1);
    }
    state.counters["frames_per_s"] = framesPerSecond;
    state.counters["cpu_ms_per_frame"] = cpuMsPerFrame;
}

void BM_WindowFrame_Drag(benchmark::State& state) {
    onList(state, [&state](ListWindow& app) { dragThroughWindow(state, app); });
}

void BM_WindowFrame_Fling(benchmark::State& state) {
    onList(state, [&state](ListWindow& app) { flingThroughWindow(state, app); });
}

} // namespace

BENCHMARK(BM_WindowFrame_DragOldPath)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_WindowFrame_Drag)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_WindowFrame_Fling)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
