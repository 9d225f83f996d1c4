// SPDX-License-Identifier: MIT
#include "bench_screen.h"
#include "screens/matches/list/partidos.h"
#include "text/ascii_case.h"
#include "text/replace_all.h"
#include "tools/feed/season.h"
#include "wiring/velmora.h"

#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>

// The match list of the generated season around 2018-12-11 20:31 UTC as the app builds it: the
// scene created through the scene manager in Spanish, with the near window (and its load-more
// button) or the wide window after load more, for the season at scales 1 and 10. And painting a
// list at 1080 x 1920 while a finger drags through it, against a frame with the background alone.
namespace {

namespace vp = velmora::platform;
namespace vf = velmora::feed;

constexpr std::int64_t kNow = 1544560260; // 2018-12-11T20:31:00Z

std::string localText(std::int64_t t, const char* format) {
    const std::time_t instant = static_cast<std::time_t>(t);
    std::tm local{};
    localtime_r(&instant, &local);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, format, &local);
    return buffer;
}

// The calendar the feed builds from the two fixtures documents: cup fixtures first, then the
// league, in local time, sorted by date and time, one day per date with its stages in order.
void fillCalendar(vf::FeedLists& feed, const velmora::feedgen::Season& season) {
    // Plain references: clang 14 lets no lambda capture a structured binding.
    std::pmr::vector<vf::DiaPartidos>& days = feed.retornarPartidos().cat_fecha;
    std::pmr::vector<vf::Partido>& matches = feed.retornarPartidos().partido;
    const auto add = [&](const velmora::feedgen::Fixture& f) {
        const auto teamName = [](std::string name) {
            velmora::text::replaceAll(name, "ú", "Ú");
            return velmora::text::toUpperAscii(name);
        };
        vf::Partido p;
        p.write({.eq_local = teamName(f.home),
                 .eq_visitante = teamName(f.away),
                 .fecha = localText(f.kickoff, "%Y-%m-%d"),
                 .hora = localText(f.kickoff, "%H:%M:%S"),
                 .estado = f.status,
                 .mensaje = f.message,
                 .fase = f.stage});
        if (f.result) {
            p.resul_local = f.result->home;
            p.resul_visit = f.result->away;
        }
        p.kickoffUtc = f.kickoff;
        p.siguiente_ronda = f.nextRound;
        auto day = std::find_if(days.begin(), days.end(),
                                [&](const vf::DiaPartidos& d) { return d.fecha == p.fecha; });
        if (day == days.end()) {
            days.push_back({p.fecha, localText(f.kickoff, "%A %d, %B %Y"), {}});
            day = days.end() - 1;
        }
        if (std::none_of(day->fase.begin(), day->fase.end(),
                         [&](const vf::FaseDia& s) { return s.stage == p.fase; })) {
            day->fase.push_back({p.fase});
        }
        matches.push_back(std::move(p));
    };
    for (const auto& f : season.cupFixtures) {
        if (f.stage.find("Champions League") != std::string::npos) {
            add(f);
        }
    }
    for (const auto& f : season.leagueFixtures) {
        add(f);
    }
    std::stable_sort(matches.begin(), matches.end(), [](const auto& a, const auto& b) {
        return a.fecha != b.fecha ? a.fecha < b.fecha : a.hora < b.hora;
    });
    std::stable_sort(days.begin(), days.end(),
                     [](const auto& a, const auto& b) { return a.fecha < b.fecha; });
}

// The whole app on a 1080 x 1920 screen with the season's calendar loaded, the language set and
// the load state 1.
struct ListApp {
    QTemporaryDir documents;
    std::unique_ptr<vp::Platform> platform;
    std::unique_ptr<velmora::wiring::Velmora> velmora;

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
        fillCalendar(velmora->feed(),
                     velmora::feedgen::generateSeason({.now = kNow, .seed = 7, .scale = scale}));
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
