// SPDX-License-Identifier: MIT
// What a virtual hour of a live evening costs the headless driver when nothing looks at the
// screen: the whole app in-process on the sample feed served on loopback, at a moment with
// matches in play, their clocks ticking each second, waiting one virtual hour at a time. With
// the quiet refresh on (range 1), each of its requests holds the clock while the reply comes
// over the real network, so that variant also reports how many replies an hour brought (on the
// sample feed every one says the document is unchanged).

#include "app_run.h"
#include "live_app.h"
#include "platform/log/console_log.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {

namespace vp = velmora::platform;

constexpr double kHourMs = 3'600'000;
constexpr int kHours = 9;

void BM_LiveEveningVirtualHour(benchmark::State& state) {
    const bool refresh = state.range(0) != 0;
    const velmora::bench::ServedFeed feed(1);
    if (!feed.problem().empty()) {
        state.SkipWithError(feed.problem().c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        velmora::bench::LiveApp live(feed.url(), refresh);
        vp::Driver& driver = live.driver();
        driver.advance(2000);
        std::vector<double> hoursMs;
        std::size_t requests = 0;
        for (int hour = 0; hour < kHours; ++hour) {
            const vp::LogCapture log;
            const auto start = std::chrono::steady_clock::now();
            driver.advance(kHourMs);
            const auto end = std::chrono::steady_clock::now();
            hoursMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            requests += velmora::bench::unchangedReplies(log);
        }
        std::sort(hoursMs.begin(), hoursMs.end());
        state.counters["median_ms_per_virtual_hour"] = hoursMs[hoursMs.size() / 2];
        state.counters["slowest_ms_per_virtual_hour"] = hoursMs.back();
        state.counters["unchanged_replies_per_hour"] = static_cast<double>(requests) / kHours;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LiveEveningVirtualHour)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
