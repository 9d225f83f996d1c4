// SPDX-License-Identifier: MIT
// What one quiet refresh costs when the feed says both documents are unchanged: the whole app
// in-process on the sample feed served on loopback, at a moment with matches in play, one
// refresh period at a time. The download hands its validators to the refresh, so every round,
// the first included, is two conditional requests answered 304 and nothing is decoded: the
// cost must not grow with the season (scale 10 against scale 1). The same periods without the
// refresh (second argument 0) are its floor: what the app costs a period anyway. The app's own
// processor time is reported beside the wall time, which also holds the sample server's work on
// each request (in a process of its own).

#include "app_run.h"
#include "live_app.h"
#include "platform/log/console_log.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <vector>

namespace {

namespace vp = velmora::platform;

constexpr int kRounds = 15;

double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

void BM_RefreshAnswered304(benchmark::State& state) {
    const velmora::bench::ServedFeed feed(static_cast<int>(state.range(0)));
    if (!feed.problem().empty()) {
        state.SkipWithError(feed.problem().c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        velmora::bench::LiveApp live(feed.url(), state.range(1) != 0);
        vp::Driver& driver = live.driver();
        constexpr double periodMs = 30'000;
        std::vector<double> roundsMs;
        std::vector<double> cpuMs;
        std::size_t unchanged = 0;
        for (int round = 0; round < kRounds; ++round) {
            const vp::LogCapture log;
            const double cpuStart = processCpuMs();
            const auto start = std::chrono::steady_clock::now();
            driver.advance(periodMs);
            const auto end = std::chrono::steady_clock::now();
            cpuMs.push_back(processCpuMs() - cpuStart);
            roundsMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            unchanged += velmora::bench::unchangedReplies(log);
        }
        state.counters["median_ms_per_period"] = median(roundsMs);
        state.counters["median_app_cpu_ms_per_period"] = median(cpuMs);
        state.counters["unchanged_replies_per_period"] = static_cast<double>(unchanged) / kRounds;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RefreshAnswered304)
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({10, 0})
    ->Args({10, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
