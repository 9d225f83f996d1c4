// SPDX-License-Identifier: MIT
// What a virtual hour of a live evening costs the headless driver when nothing looks at the
// screen: the whole app in-process on the sample feed served on loopback, at a moment with
// matches in play, their clocks ticking each second, waiting one virtual hour at a time. With
// the quiet refresh on (range 1), each of its requests holds the clock while the reply comes
// over the real network, so that variant also reports how many replies an hour brought (on the
// sample feed every one says the document is unchanged).

#include "app/app_settings.h"
#include "app_run.h"
#include "platform/host/driver.h"
#include "platform/log/console_log.h"
#include "wiring/velmora.h"

#include <QCoreApplication>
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
        settings.liveRefreshS = refresh ? settings.liveRefreshS : 0;
        velmora::wiring::Velmora app(platform, settings);
        app.start();
        vp::Driver driver(platform, [] { QCoreApplication::processEvents(); });
        driver.advance(4200);
        driver.settle(10000);
        driver.advance(2000);
        std::vector<double> hoursMs;
        std::size_t requests = 0;
        for (int hour = 0; hour < kHours; ++hour) {
            const vp::LogCapture log;
            const auto start = std::chrono::steady_clock::now();
            driver.advance(kHourMs);
            const auto end = std::chrono::steady_clock::now();
            hoursMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            requests += static_cast<std::size_t>(
                std::count_if(log.lines().begin(), log.lines().end(), [](const std::string& line) {
                    return line.find("not modified (304)") != std::string::npos;
                }));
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
