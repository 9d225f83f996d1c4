// SPDX-License-Identifier: MIT
// A start of the app headless against the local feed server, up to the match list built from
// the whole download chain, against its floor in the same run: a bare Qt program that decodes
// and draws one picture. The target is a ratio of at most 2.5.

#include "app_run.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

using namespace velmora::bench;

constexpr int kRuns = 7;

// The splash's fade-out is still running at 4 s, so `settle` steps on through the interface
// step and the whole download chain and returns once nothing moves and nothing is in flight:
// when the list is built and the spinner gone. A fixed wait past that point would also time
// the timers that fall due after the list shows (the banner's display report, clock ticks).
constexpr const char* kUntilListBuilt = "wait 4000\nsettle\n";

double median(std::vector<double> samples) {
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

void BM_StartToMatchList(benchmark::State& state) {
    const ServedFeed feed(1);
    if (!feed.problem().empty()) {
        state.SkipWithError(feed.problem().c_str());
        return;
    }
    const std::vector<std::string> floor{VELMORA_FLOOR_BIN,
                                         VELMORA_RESOURCES_DIR "/images/background.jpg"};
    std::vector<double> starts;
    std::vector<double> floors;
    for (auto _ : state) {
        // In turns, so that a neighbour's load on the shared machine weighs on both alike.
        for (int i = 0; i < kRuns; ++i) {
            bool completed = false;
            const auto start = feed.runApp(kUntilListBuilt, completed);
            const auto bare = runProcess(floor);
            if (!start || !completed || !bare) {
                state.SkipWithError("a start failed or the chain did not complete");
                return;
            }
            starts.push_back(start->wallMs);
            floors.push_back(bare->wallMs);
        }
    }
    const double start = median(starts);
    const double bare = median(floors);
    state.counters["median_start_ms"] = start;
    state.counters["median_bare_qt_ms"] = bare;
    state.counters["ratio_to_bare_qt"] = start / bare;
}
BENCHMARK(BM_StartToMatchList)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
