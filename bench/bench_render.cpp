// SPDX-License-Identifier: MIT
#include "bench_screen.h"
#include "platform/display/display.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

// Painting one frame of the phone screen at 1080 x 1920. The floor is the background alone;
// the scroll view case holds 2,000 nodes of which half are scrolled out of its frame, and must
// cost little more than the same screen without the hidden half.
namespace {

namespace vp = velmora::platform;
using vp::Group;
using vp::TextAlign;
using vp::TextStyle;

struct Screen {
    vp::Display display{VELMORA_RESOURCES_DIR, "", QSize(1080, 1920)};
    std::shared_ptr<Group> content;

    Screen() {
        velmora::bench::qtApp();
        auto background = display.newImage(&display.root(), "images/background.jpg");
        background->setPosition(384, 512);
    }

    // Rows of 10 nodes, 40 units high, like a dense table; `hiddenRows` of them scrolled above
    // the frame that starts at the tab bar.
    void addScrollView(int visibleRows, int hiddenRows) {
        auto frame = display.newGroup(&display.root());
        frame->setPosition(96, 209);
        frame->setClip(QRectF(0, 0, 576, 815));
        content = display.newGroup(frame.get());
        content->setPosition(0, -40.0 * hiddenRows);
        for (int row = 0; row < visibleRows + hiddenRows; ++row) {
            auto line = display.newGroup(content.get());
            line->setPosition(0, 40.0 * row);
            auto band = display.newRect(line.get(), 288, 20, 576, 38);
            band->setFill({0.15f, 0.2f, 0.25f, 0.9f});
            for (int cell = 0; cell < 5; ++cell) {
                auto dot = display.newCircle(line.get(), 20 + 110.0 * cell, 20, 6);
                dot->setFill({0.1f, 0.79f, 0.44f, 1});
            }
            display.newText(line.get(), std::to_string(row + 1), 40, 20,
                            TextStyle{"Helvetica-Bold", 16, 0, TextAlign::Left, {1, 1, 1, 1}});
            display.newText(line.get(), "Manchester City", 150, 20,
                            TextStyle{"Helvetica", 16, 0, TextAlign::Left, {1, 1, 1, 1}});
            display.newText(
                line.get(), "34", 400, 20,
                TextStyle{"Helvetica", 16, 0, TextAlign::Right, {0.7f, 0.73f, 0.75f, 1}});
            auto edge = display.newLine(line.get(), {QPointF(0, 39), QPointF(576, 39)});
            edge->setColor({0.3f, 0.36f, 0.42f, 1});
        }
    }
};

void paintFrames(benchmark::State& state, Screen& screen) {
    velmora::bench::paintFrames(state, screen.display);
}

void BM_Frame_BackgroundOnly(benchmark::State& state) {
    Screen screen;
    paintFrames(state, screen);
}

// About 20 rows of 10 nodes fill the frame. Both cases draw the same rows; the 2,000-node case
// has 100 more rows scrolled out above the frame, so the two differ only by what is off screen.
void BM_Frame_ScrollView1000(benchmark::State& state) {
    Screen screen;
    screen.addScrollView(100, 0);
    paintFrames(state, screen);
}

void BM_Frame_ScrollView2000HalfScrolledOut(benchmark::State& state) {
    Screen screen;
    screen.addScrollView(100, 100);
    paintFrames(state, screen);
}

} // namespace

BENCHMARK(BM_Frame_BackgroundOnly)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Frame_ScrollView1000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Frame_ScrollView2000HalfScrolledOut)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
