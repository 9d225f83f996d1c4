// SPDX-License-Identifier: MIT
#include "bench_screen.h"
#include "feed/due_reminders.h"
#include "feed/feed_builder.h"
#include "screens/matches/list/partidos.h"
#include "tools/feed/documents.h"
#include "tools/feed/season.h"
#include "wiring/velmora.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
#include <string>

// The match list of the generated season around 2018-12-11 20:31 UTC as the app builds it: the
// scene created through the scene manager in Spanish, with the near window (and its load-more
// button) or the wide window after load more, for the season at scales 1 and 10. And painting a
// list at 1080 x 1920 while a finger drags through it, against a frame with the background alone.
namespace {

namespace vp = velmora::platform;
namespace vf = velmora::feed;

constexpr std::int64_t kNow = 1544560260; // 2018-12-11T20:31:00Z

// The calendar as a download builds it: the season's two fixtures documents decoded into the
// app's lists in the app's language, under the bench's TZ, without scheduling reminders. The
// reason when a document could not be used.
std::optional<std::string> decodeCalendar(velmora::wiring::Velmora& velmora,
                                          const velmora::feedgen::Season& season) {
    vf::DueReminders due;
    vf::FeedBuilder builder(velmora.feed(), velmora.app().traductor(), due);
    if (auto problem = builder.cupFixtures(
            velmora::feedgen::cupFixturesDocument(season).toStdString(), "es", "cup")) {
        return problem;
    }
    return builder.leagueFixtures(velmora::feedgen::leagueFixturesDocument(season).toStdString(),
                                  "es", "league");
}

// The whole app on a 1080 x 1920 screen with the season's calendar decoded, the language set
// and the load state 1.
struct ListApp {
    QTemporaryDir documents;
    std::unique_ptr<vp::Platform> platform;
    std::unique_ptr<velmora::wiring::Velmora> velmora;
    std::optional<std::string> problem;

    ListApp(int scale, bool wide) {
        velmora::bench::qtApp();
        vp::PlatformConfig config;
        config.wallStartMs = kNow * 1000;
        config.resources = VELMORA_RESOURCES_DIR;
        config.device = {vp::PlatformProfile::Android, "Bench", "es",
                         documents.path().toStdString()};
        platform = std::make_unique<vp::Platform>(config);
        velmora =
            std::make_unique<velmora::wiring::Velmora>(*platform, velmora::app::AppSettings{});
        auto& store = velmora->app().store();
        store.crearBD(documents.path().toStdString());
        store.crearTablaParametros();
        store.insertDatosParametros(1, "insertPartidos", 1);
        store.crearTablaIdioma();
        store.insertDatosIdioma(1, "es");
        problem = decodeCalendar(
            *velmora, velmora::feedgen::generateSeason({.now = kNow, .seed = 7, .scale = scale}));
        if (wide) {
            velmora->matchListState().carga_partidos = 1;
        }
        vp::Display& display = platform->display();
        display.newImage(&display.root(), "images/background.jpg")->setPosition(384, 512);
        platform->scenes().attach(display.root());
    }

    velmora::matches::Partidos& list() {
        return dynamic_cast<velmora::matches::Partidos&>(
            *platform->scenes().scene(velmora::app::sceneName(velmora::app::SceneId::Matches)));
    }
};

// Each iteration creates and shows the scene "Partidos"; removing it is not timed.
void buildList(benchmark::State& state, int scale, bool wide) {
    ListApp app(scale, wide);
    if (app.problem) {
        state.SkipWithError(app.problem->c_str());
        return;
    }
    vp::SceneManager& scenes = app.platform->scenes();
    std::size_t nodes = 0;
    for (auto _ : state) {
        scenes.gotoScene(velmora::app::sceneName(velmora::app::SceneId::Matches));
        state.PauseTiming();
        nodes = app.list().scrollView()->content().size();
        scenes.removeScene(velmora::app::sceneName(velmora::app::SceneId::Matches));
        state.ResumeTiming();
    }
    state.counters["list_nodes"] = static_cast<double>(nodes);
}

void BM_MatchList_BuildNearWindow(benchmark::State& state) {
    buildList(state, static_cast<int>(state.range(0)), false);
}

void BM_MatchList_BuildWideWindow(benchmark::State& state) {
    buildList(state, static_cast<int>(state.range(0)), true);
}

void BM_MatchList_FrameBackgroundOnly(benchmark::State& state) {
    velmora::bench::qtApp();
    vp::Display display(VELMORA_RESOURCES_DIR, "", QSize(1080, 1920));
    display.newImage(&display.root(), "images/background.jpg")->setPosition(384, 512);
    velmora::bench::paintFrames(state, display);
}

// A finger on the list moves up a few units a frame; at the end of the list it lifts and the
// list goes back to its top, with the clock stopped.
void dragList(benchmark::State& state, int scale, bool wide) {
    ListApp app(scale, wide);
    if (app.problem) {
        state.SkipWithError(app.problem->c_str());
        return;
    }
    app.platform->scenes().gotoScene(velmora::app::sceneName(velmora::app::SceneId::Matches));
    vp::ScrollView& scroll = *app.list().scrollView();
    velmora::bench::dragFrames(state, *app.platform, scroll, 260, 700);
    state.counters["list_nodes"] = static_cast<double>(scroll.content().size());
}

void BM_MatchList_FrameDraggingNearList(benchmark::State& state) {
    dragList(state, static_cast<int>(state.range(0)), false);
}

void BM_MatchList_FrameDraggingWideList(benchmark::State& state) {
    dragList(state, static_cast<int>(state.range(0)), true);
}

} // namespace

BENCHMARK(BM_MatchList_BuildNearWindow)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_MatchList_BuildWideWindow)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_MatchList_FrameBackgroundOnly)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_MatchList_FrameDraggingNearList)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_MatchList_FrameDraggingWideList)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
