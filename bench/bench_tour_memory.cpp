// SPDX-License-Identifier: MIT
// The peak memory of the headless tour of the README: the real executable against the real feed
// server at scale 1, the Spanish walk through every screen with its shots, measured by the
// kernel. Beside it the same walk without its shots, so that what painting them costs shows.
// And the peak of a walk down the match list that opens twenty match details, each read from
// the download as it opens, against the same walk that opens none.

#include "app_run.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

using namespace velmora::bench;

// scripts/tour.script as the README's run fills it in for Spanish, its shots written to `out`,
// or left out.
std::string spanishTour(const std::string& out, bool shots) {
    std::string script = readText(VELMORA_TOUR_SCRIPT);
    script = std::regex_replace(script, std::regex("@OUT@"), out);
    script = std::regex_replace(script, std::regex("@LANG@"), "es");
    script = std::regex_replace(script, std::regex("@SUFFIX@"), "");
    script = std::regex_replace(script, std::regex("@PICTURE@"), "Ver imagen");
    if (!shots) {
        script = std::regex_replace(script, std::regex("(^|\n)shot [^\n]*"), "$1");
    }
    return script;
}

// The app's settings with all five tabs, as the README's run writes them.
std::string everyTab() {
    std::istringstream in(readText(VELMORA_RESOURCES_DIR "/velmora.conf"));
    std::string conf;
    for (std::string line; std::getline(in, line);) {
        conf += (std::regex_match(line, std::regex("count *=.*")) ? "count = 5" : line) + "\n";
    }
    return conf;
}

std::size_t shotsIn(const std::string& script) {
    std::size_t count = 0;
    for (std::size_t at = script.find("\nshot "); at != std::string::npos;
         at = script.find("\nshot ", at + 1)) {
        ++count;
    }
    return count;
}

// The tour with every tab shown, as the README runs it; nothing when it failed.
std::optional<ProcessRun> runTour(const ServedFeed& feed, const std::string& name, bool shots,
                                  std::string& problem) {
    const std::string dir = feed.path(name.c_str());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir + "/shots");
    std::ofstream(dir + "/tour.conf") << everyTab();
    const std::string script = spanishTour(dir + "/shots", shots);
    std::ofstream(dir + "/tour.script") << script;
    auto run = runProcess({VELMORA_APP_BIN, "--feed", feed.url(), "--headless", "--config",
                           dir + "/tour.conf", "--now", kNow, "--lang", "es", "--documents",
                           dir + "/documents", "--log", dir + "/run.log", "--script",
                           dir + "/tour.script"});
    if (!run) {
        problem = "the tour failed: see " + dir + "/run.log";
        return std::nullopt;
    }
    const auto written =
        static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir + "/shots"),
                                               std::filesystem::directory_iterator()));
    if (written != shotsIn(script)) {
        problem = "the tour wrote " + std::to_string(written) + " of its " +
                  std::to_string(shotsIn(script)) + " shots";
        return std::nullopt;
    }
    return run;
}

void BM_HeadlessTourPeakRss(benchmark::State& state) {
    // The tour walks the real season's evening, as scripts/run shows it.
    const ServedFeed feed(1, "2018-19");
    if (!feed.problem().empty()) {
        state.SkipWithError(feed.problem().c_str());
        return;
    }
    std::optional<ProcessRun> withShots;
    std::optional<ProcessRun> withoutShots;
    std::string problem;
    for (auto _ : state) {
        withShots = runTour(feed, "tour", true, problem);
        state.PauseTiming();
        withoutShots = runTour(feed, "tour-without-shots", false, problem);
        state.ResumeTiming();
    }
    if (!withShots || !withoutShots) {
        state.SkipWithError(problem.c_str());
        return;
    }
    state.counters["peak_rss_mib"] = static_cast<double>(withShots->peakRssKib) / 1024.0;
    state.counters["without_shots_mib"] = static_cast<double>(withoutShots->peakRssKib) / 1024.0;
}
BENCHMARK(BM_HeadlessTourPeakRss)->Iterations(1)->Unit(benchmark::kMillisecond);

// Down the synthetic season's list from today, opening the rows at these heights of each view
// in turn, each detail closed by its back button before the list moves on: twenty different
// matches. Without the details, each opening's time passes in a wait instead, so that both walks
// run as long and the list is built alike. A row that opened no detail leaves no back button,
// and the run fails.
std::string downTheList(bool openDetails) {
    const std::vector<std::vector<int>> views{{340, 440, 540, 640, 740},
                                              {340, 440, 540, 640, 740},
                                              {340, 440, 540, 640, 740},
                                              {340, 440},
                                              {340, 440, 540}};
    std::string script = "wait 4500\nsettle\n";
    for (const auto& rows : views) {
        for (const int y : rows) {
            script += openDetails ? "tap 384 " + std::to_string(y) +
                                        "\nwait 1200\ntap-image images/btn_volver_white.png\n"
                                        "wait 800\n"
                                  : std::string("wait 2000\n");
        }
        script += "drag 384 900 384 400 1500\nwait 1500\n";
    }
    return script;
}

std::optional<ProcessRun> walkDownTheList(const ServedFeed& feed, const std::string& name,
                                          bool openDetails) {
    const std::string dir = feed.path(name.c_str());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/walk.script") << downTheList(openDetails);
    // No advertising, whose interstitial an opening may bring up over the list.
    return runProcess({VELMORA_APP_BIN, "--feed", feed.url(), "--headless", "--ads", "off", "--now",
                       kNow, "--documents", dir + "/documents", "--log", dir + "/run.log",
                       "--script", dir + "/walk.script"});
}

// The target: the walk that opens twenty details peaks within 2 MiB of the one that opens none.
void BM_TwentyDetailsPeakRss(benchmark::State& state) {
    const ServedFeed feed(1);
    if (!feed.problem().empty()) {
        state.SkipWithError(feed.problem().c_str());
        return;
    }
    std::optional<ProcessRun> withDetails;
    std::optional<ProcessRun> withoutDetails;
    for (auto _ : state) {
        withDetails = walkDownTheList(feed, "details", true);
        state.PauseTiming();
        withoutDetails = walkDownTheList(feed, "no-details", false);
        state.ResumeTiming();
    }
    if (!withDetails || !withoutDetails) {
        state.SkipWithError("a walk down the list failed: see its run.log");
        return;
    }
    const auto mib = [](const ProcessRun& run) {
        return static_cast<double>(run.peakRssKib) / 1024.0;
    };
    state.counters["peak_rss_mib"] = mib(*withDetails);
    state.counters["without_details_mib"] = mib(*withoutDetails);
    state.counters["difference_mib"] = mib(*withDetails) - mib(*withoutDetails);
}
BENCHMARK(BM_TwentyDetailsPeakRss)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
