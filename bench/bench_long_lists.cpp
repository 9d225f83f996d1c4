// SPDX-License-Identifier: MIT
#include "app/scene_id.h"
#include "app/shell.h"
#include "bench_screen.h"
#include "feed/due_reminders.h"
#include "feed/feed_builder.h"
#include "platform/host/driver.h"
#include "platform/host/dump.h"
#include "screens/squads/equipos.h"
#include "screens/standings/competition.h"
#include "screens/standings/goleadores.h"
#include "screens/standings/standings_screen.h"
#include "tools/feed/documents.h"
#include "tools/feed/season.h"
#include "wiring/velmora.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <string>

// The long lists other than the match list, as the app builds them from the generated season
// around 2018-12-11 20:31 UTC at scales 1 and 10, decoded from the feed's own documents: the
// league table and the cup's groups (each a standings screen opened over the picker), the
// scorers tab, the teams tab, a club's squad detail on its league page and the club's team detail
// opened from its row of the league table. For each, the build
// and a frame painted at 1080 x 1920 while a finger drags through the list; the frame with the
// background alone is BM_MatchList_FrameBackgroundOnly.
namespace {

namespace vp = velmora::platform;
namespace vf = velmora::feed;
namespace vs = velmora::standings;

constexpr std::int64_t kNow = 1544560260; // 2018-12-11T20:31:00Z
constexpr const char* kBackButton = "images/btn_volver_white.png";
// The club whose squad detail is measured: it plays the league alone, so the detail opens on its
// league matches, the page that grows with the season.
constexpr const char* kClub = "ARSENAL";
// The same club as its row of the league table shows it, tapped for its team detail.
constexpr const char* kStandingsClub = "ARSENAL";

// The whole app on a 1080 x 1920 screen in Spanish with every list of the season loaded, as the
// download chain leaves them.
struct LongListApp {
    QTemporaryDir documents;
    std::unique_ptr<vp::Platform> platform;
    std::unique_ptr<velmora::wiring::Velmora> velmora;
    std::unique_ptr<vp::Driver> driver;

    explicit LongListApp(int scale) {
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
        loadSeason(scale);
        vp::Display& display = platform->display();
        display.newImage(&display.root(), "images/background.jpg")->setPosition(384, 512);
        platform->scenes().attach(display.root());
        driver = std::make_unique<vp::Driver>(*platform, std::function<void()>{});
    }

    void loadSeason(int scale) {
        const velmora::feedgen::Season season =
            velmora::feedgen::generateSeason({.now = kNow, .seed = 7, .scale = scale});
        vf::FeedLists& lists = velmora->feed();
        vf::DueReminders due;
        vf::FeedBuilder builder(lists, velmora->app().traductor(), due);
        const std::string cup = velmora::feedgen::cupFixturesDocument(season).toStdString();
        const std::string league = velmora::feedgen::leagueFixturesDocument(season).toStdString();
        const std::string scorers =
            velmora::feedgen::scorersDocument(season.leagueScorers).toStdString();
        const std::string cupScorers =
            velmora::feedgen::scorersDocument(season.cupScorers).toStdString();
        const auto failed = [](const std::optional<std::string>& error) {
            if (error) {
                qFatal("%s", error->c_str());
            }
        };
        failed(builder.cupFixtures(cup, "es", "cup fixtures"));
        failed(builder.leagueFixtures(league, "es", "league fixtures"));
        failed(builder.scorers(scorers, lists.retornarGoleadores(), "league scorers"));
        failed(builder.scorers(cupScorers, lists.retornarGoleadoresChampions(), "cup scorers"));
    }

    // Lets the screen's entrance or exit run its course.
    void letAnimationsEnd() { driver->advance(1500); }

    void back() {
        driver->tapImage(kBackButton);
        letAnimationsEnd();
    }

    vs::StandingsScreen& standings(std::string_view modulo) {
        return *velmora->standingsScreens().byName(modulo);
    }

    template <typename Scene> Scene& scene(std::string_view name) {
        return dynamic_cast<Scene&>(*platform->scenes().scene(std::string(name)));
    }
};

// What one benchmark opens and how it is closed again, with the list it drags.
struct ListUnderTest {
    std::function<void(LongListApp&)> setUp; // once, not timed
    std::function<void(LongListApp&)> open;  // timed
    std::function<void(LongListApp&)> close; // not timed
    std::function<vp::ScrollView*(LongListApp&)> list;
};

void openStandings(LongListApp& app, std::string_view modulo, const char* nombre,
                   const std::optional<std::string>& imagen) {
    velmora::app::openOverlay(app.platform->scenes(), app.velmora->shell());
    app.standings(modulo).crearTabla(nombre, imagen);
}

ListUnderTest standingsScreen(std::string_view modulo, const char* nombre,
                              std::optional<std::string> imagen) {
    return {
        [](LongListApp& app) {
            app.platform->scenes().gotoScene(
                velmora::app::sceneName(velmora::app::SceneId::Standings));
        },
        [modulo, nombre, imagen](LongListApp& app) { openStandings(app, modulo, nombre, imagen); },
        [](LongListApp& app) { app.back(); },
        [modulo](LongListApp& app) {
            return app.standings(modulo).list(vs::TabContent::Standings);
        }};
}

ListUnderTest leagueTable() {
    return standingsScreen(vs::kLeagueScreen, "Premier League", std::nullopt);
}

ListUnderTest cupGroups() {
    return standingsScreen(vs::kCupScreen, "Champions League", std::string("img_ulvenor"));
}

ListUnderTest scorersTab() {
    const std::string name(velmora::app::sceneName(velmora::app::SceneId::Scorers));
    return {[](LongListApp&) {},
            [name](LongListApp& app) { app.platform->scenes().gotoScene(name); },
            [name](LongListApp& app) { app.platform->scenes().removeScene(name); },
            [name](LongListApp& app) { return app.scene<vs::Goleadores>(name).scrollView(); }};
}

ListUnderTest teamsTab() {
    const std::string name(velmora::app::sceneName(velmora::app::SceneId::Teams));
    return {[](LongListApp&) {},
            [name](LongListApp& app) { app.platform->scenes().gotoScene(name); },
            [name](LongListApp& app) { app.platform->scenes().removeScene(name); },
            [name](LongListApp& app) {
                return app.scene<velmora::squads::Equipos>(name).scrollView();
            }};
}

// The club's squad detail opened from its row of the teams tab, as a tap does.
ListUnderTest squadDetail() {
    const std::string name(velmora::app::sceneName(velmora::app::SceneId::Teams));
    return {[name](LongListApp& app) { app.platform->scenes().gotoScene(name); },
            [name](LongListApp& app) {
                app.scene<velmora::squads::Equipos>(name).abrirPlantilla(kClub);
            },
            [](LongListApp& app) { app.velmora->squadDetail().destroyInterface(); },
            [](LongListApp& app) {
                velmora::squads::DetallePlantilla& detail = app.velmora->squadDetail();
                int longest = 1;
                for (int tab = 2; detail.page(tab); ++tab) {
                    if (detail.page(tab)->maxScrollPosition() >
                        detail.page(longest)->maxScrollPosition()) {
                        longest = tab;
                    }
                }
                detail.mostrarTabla(longest);
                return detail.page(longest);
            }};
}

// The club's team detail opened by a tap on its row of the league table: its league matches,
// which grow with the season.
ListUnderTest teamDetail() {
    auto row = std::make_shared<QPointF>();
    return {[row](LongListApp& app) {
                app.platform->scenes().gotoScene(
                    velmora::app::sceneName(velmora::app::SceneId::Standings));
                openStandings(app, vs::kLeagueScreen, "Premier League", std::nullopt);
                app.letAnimationsEnd();
                const std::optional<QPointF> at = vp::findDrawnText(*app.platform, kStandingsClub);
                if (!at) {
                    qFatal("no row of %s in the league table", kStandingsClub);
                }
                *row = *at;
            },
            [row](LongListApp& app) {
                app.driver->tap(*row);
                if (!app.velmora->teamDetail().scrollView()) {
                    qFatal("the tap on %s opened no team detail", kStandingsClub);
                }
            },
            [](LongListApp& app) { app.velmora->teamDetail().destroyInterface(); },
            [](LongListApp& app) { return app.velmora->teamDetail().scrollView(); }};
}

std::size_t nodesUnder(const vp::Group& group) {
    std::size_t count = 0;
    for (const auto& child : group.children()) {
        ++count;
        if (child->kind() == vp::NodeKind::Group) {
            count += nodesUnder(static_cast<const vp::Group&>(*child));
        }
    }
    return count;
}

void build(benchmark::State& state, const ListUnderTest& subject) {
    LongListApp app(static_cast<int>(state.range(0)));
    subject.setUp(app);
    std::size_t nodes = 0;
    for (auto _ : state) {
        subject.open(app);
        state.PauseTiming();
        nodes = nodesUnder(subject.list(app)->content());
        subject.close(app);
        state.ResumeTiming();
    }
    state.counters["list_nodes"] = static_cast<double>(nodes);
}

// A finger on the list moves up a few units a frame; near the top of the screen it lifts, the
// list stops where it is and the finger starts again lower down. At the end of the list it goes
// back to its top.
void drag(benchmark::State& state, const ListUnderTest& subject) {
    LongListApp app(static_cast<int>(state.range(0)));
    subject.setUp(app);
    subject.open(app);
    app.letAnimationsEnd();
    vp::ScrollView& scroll = *subject.list(app);
    velmora::bench::dragFrames(state, *app.platform, scroll, 420, 400);
    state.counters["list_nodes"] = static_cast<double>(nodesUnder(scroll.content()));
    state.counters["list_length"] = scroll.maxScrollPosition();
}

void BM_LongList_BuildLeagueTable(benchmark::State& state) {
    build(state, leagueTable());
}
void BM_LongList_FrameDraggingLeagueTable(benchmark::State& state) {
    drag(state, leagueTable());
}
void BM_LongList_BuildCupGroups(benchmark::State& state) {
    build(state, cupGroups());
}
void BM_LongList_FrameDraggingCupGroups(benchmark::State& state) {
    drag(state, cupGroups());
}
void BM_LongList_BuildScorers(benchmark::State& state) {
    build(state, scorersTab());
}
void BM_LongList_FrameDraggingScorers(benchmark::State& state) {
    drag(state, scorersTab());
}
void BM_LongList_BuildTeams(benchmark::State& state) {
    build(state, teamsTab());
}
void BM_LongList_FrameDraggingTeams(benchmark::State& state) {
    drag(state, teamsTab());
}
void BM_LongList_BuildSquadDetail(benchmark::State& state) {
    build(state, squadDetail());
}
void BM_LongList_FrameDraggingSquadDetail(benchmark::State& state) {
    drag(state, squadDetail());
}
void BM_LongList_BuildTeamDetail(benchmark::State& state) {
    build(state, teamDetail());
}
void BM_LongList_FrameDraggingTeamDetail(benchmark::State& state) {
    drag(state, teamDetail());
}

} // namespace

BENCHMARK(BM_LongList_BuildLeagueTable)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongList_FrameDraggingLeagueTable)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongList_BuildCupGroups)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongList_FrameDraggingCupGroups)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongList_BuildScorers)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongList_FrameDraggingScorers)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongList_BuildTeams)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongList_FrameDraggingTeams)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongList_BuildSquadDetail)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongList_FrameDraggingSquadDetail)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongList_BuildTeamDetail)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongList_FrameDraggingTeamDetail)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
