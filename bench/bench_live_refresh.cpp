// SPDX-License-Identifier: MIT
// What one quiet refresh costs when the feed says both documents are unchanged: the whole app
// in-process on the sample feed served on loopback, at a moment with matches in play, one
// refresh period at a time. The download hands its validators to the refresh, so every round,
// the first included, is two conditional requests answered 304 and nothing is decoded: the
// cost must not grow with the season (scale 10 against scale 1). The same periods without the
// refresh (second argument 0) are its floor: what the app costs a period anyway. The app's own
// processor time is reported beside the wall time, which also holds the sample server's work on
// each request (in a process of its own).

#include "app/app_settings.h"
#include "app_run.h"
#include "platform/host/driver.h"
#include "platform/log/console_log.h"
#include "wiring/velmora.h"

#include <QCoreApplication>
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
        QTemporaryDir documents;
        vp::PlatformConfig config;
        config.wallStartMs = 1544560260000; // 2018-12-11T20:31:00Z
        config.resources = VELMORA_RESOURCES_DIR;
        config.device = {vp::PlatformProfile::Android, "Bench", "es",
                         documents.path().toStdString()};
        vp::Platform platform(config);
        velmora::app::AppSettings settings =
            velmora::app::loadSettings(std::string(VELMORA_RESOURCES_DIR) + "/velmora.conf", {});
        settings.feedBaseAddress = feed.url();
        settings.liveRefreshS = state.range(1) != 0 ? settings.liveRefreshS : 0;
        velmora::wiring::Velmora app(platform, settings);
        app.start();
        vp::Driver driver(platform, [] { QCoreApplication::processEvents(); });
        driver.advance(4200);
        driver.settle(10000);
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
            unchanged += static_cast<std::size_t>(
                std::count_if(log.lines().begin(), log.lines().end(), [](const std::string& line) {
                    return line.find("not modified (304)") != std::string::npos;
                }));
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
