// SPDX-License-Identifier: MIT
// The peak memory of the app running the whole download chain: the real executable against the
// real feed server, measured by the kernel, on seasons of 1, 10 and 100 times the usual size.
// A start at scale 100 should stay within 3 times a start at scale 1.

#include "app_run.h"

#include <benchmark/benchmark.h>

namespace {

using namespace velmora::bench;

void BM_FullChainPeakRss(benchmark::State& state) {
    const ServedFeed feed(static_cast<int>(state.range(0)));
    if (!feed.problem().empty()) {
        state.SkipWithError(feed.problem().c_str());
        return;
    }
    std::optional<ProcessRun> run;
    bool completed = false;
    for (auto _ : state) {
        run = feed.runApp("wait 4500\nsettle\n", completed);
    }
    if (!run || !completed) {
        state.SkipWithError("the chain did not complete");
        return;
    }
    state.counters["peak_rss_mib"] = static_cast<double>(run->peakRssKib) / 1024.0;
}
BENCHMARK(BM_FullChainPeakRss)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
