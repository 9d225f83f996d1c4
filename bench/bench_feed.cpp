// SPDX-License-Identifier: MIT
// Turning the two fixtures documents into every list (calendar, both sorts, groups, squads and
// reminders), measured against its floor in the same run: a bare simdjson parse of the same
// bytes. The season at ten times the size must cost no more than about ten times as much. A
// quiet refresh that gets both documents whole is measured against that decode and build.

#include "app/feed_documents.h"
#include "feed/feed_builder.h"
#include "feed/feed_lists.h"
#include "feed/fixture_merge.h"
#include "i18n/traductor.h"
#include "platform/device/device.h"
#include "platform/notify/local_notifications.h"
#include "platform/runtime/runtime.h"
#include "store/file_sqlite.h"
#include "tools/feed/documents.h"
#include "tools/feed/season.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <simdjson.h>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace velmora;

constexpr std::int64_t kNow = 1544560260; // 2018-12-11T20:31:00Z
constexpr int kSamples = 51;

struct Documents {
    std::string cup;
    std::string league;
};

// The order a document lists its fixtures in: as the generator writes them (the cup group by
// group, the league's rounds with some matches moved), or by kick-off.
enum class Listing { AsGenerated, KickOffOrder };

// The season at `kNow`, or `laterS` seconds on, with the same matches further played.
const Documents& documentsAt(int scale, std::int64_t laterS = 0,
                             Listing listing = Listing::AsGenerated) {
    static std::map<std::tuple<int, std::int64_t, Listing>, Documents> cache;
    const std::tuple key{scale, laterS, listing};
    auto it = cache.find(key);
    if (it == cache.end()) {
        feedgen::Season season =
            feedgen::generateSeason({kNow + laterS, laterS ? kNow : 0, 7, scale});
        if (listing == Listing::KickOffOrder) {
            const auto byKickOff = [](const feedgen::Fixture& a, const feedgen::Fixture& b) {
                return a.kickoff < b.kickoff;
            };
            std::stable_sort(season.cupFixtures.begin(), season.cupFixtures.end(), byKickOff);
            std::stable_sort(season.leagueFixtures.begin(), season.leagueFixtures.end(), byKickOff);
        }
        it = cache
                 .emplace(key, Documents{feedgen::cupFixturesDocument(season).toStdString(),
                                         feedgen::leagueFixturesDocument(season).toStdString()})
                 .first;
    }
    return it->second;
}

// Everything the builder works with, as the app has it, without the screen.
struct Builder {
    platform::Runtime runtime{kNow * 1000};
    platform::Device device{runtime, {}};
    platform::LocalNotifications notifications{runtime, device};
    store::FileSqlite store;
    i18n::Traductor traductor{store};
    app::FollowedTeams following{store};
    app::Reminders reminders{notifications, device, store, traductor, following, false};
    feed::FeedLists lists;
    app::FeedDocuments builder{lists, traductor, reminders};

    void build(const Documents& d) {
        lists.resetArrays();
        benchmark::DoNotOptimize(builder.cupFixtures(d.cup, "en", "cup"));
        benchmark::DoNotOptimize(builder.leagueFixtures(d.league, "en", "league"));
    }
};

void bareParse(simdjson::dom::parser& parser, const Documents& d) {
    simdjson::dom::element root;
    benchmark::DoNotOptimize(parser.parse(d.cup.data(), d.cup.size()).get(root));
    benchmark::DoNotOptimize(parser.parse(d.league.data(), d.league.size()).get(root));
}

double median(std::vector<double> samples) {
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

template <typename Work> double elapsedMs(Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The medians of two pieces of work timed in turns, so that a neighbour's load on the shared
// machine weighs on both alike and their ratio stays meaningful.
template <typename First, typename Second>
std::pair<double, double> pairedMediansMs(First first, Second second) {
    std::vector<double> a;
    std::vector<double> b;
    for (int i = 0; i < kSamples; ++i) {
        a.push_back(elapsedMs(first));
        b.push_back(elapsedMs(second));
    }
    return {median(std::move(a)), median(std::move(b))};
}

void BM_BareParse(benchmark::State& state) {
    const Documents& d = documentsAt(static_cast<int>(state.range(0)));
    simdjson::dom::parser parser;
    for (auto _ : state) {
        bareParse(parser, d);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(d.cup.size() + d.league.size()));
}
BENCHMARK(BM_BareParse)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The decode and build of `d` against a bare parse of it: the medians of both and their ratio.
void decodeAndBuild(benchmark::State& state, const Documents& d) {
    Builder b;
    simdjson::dom::parser parser;
    for (auto _ : state) {
        b.build(d);
    }
    const auto [build, parse] = pairedMediansMs([&] { b.build(d); }, [&] { bareParse(parser, d); });
    state.counters["median_build_ms"] = build;
    state.counters["median_parse_ms"] = parse;
    state.counters["ratio_to_parse"] = build / parse;
    state.counters["matches"] = static_cast<double>(b.lists.retornarPartidos().partido.size());
    state.counters["reminders"] = static_cast<double>(b.notifications.scheduled().size());
}

// The documents as the sample server writes them; the target is a ratio of at most 3.
void BM_DecodeAndBuild(benchmark::State& state) {
    decodeAndBuild(state, documentsAt(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_DecodeAndBuild)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The same fixtures listed by kick-off, as a feed that writes them in time order would: the
// calendar then has nothing to sort.
void BM_DecodeAndBuildInKickOffOrder(benchmark::State& state) {
    decodeAndBuild(state, documentsAt(static_cast<int>(state.range(0)), 0, Listing::KickOffOrder));
}
BENCHMARK(BM_DecodeAndBuildInKickOffOrder)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// What a download leaves to the first match detail opened: finding where every fixture of its
// document lies, from the kept text, and reading that one fixture's details. Reported against
// the bare parse of the same documents; the download itself no longer pays for it.
void BM_FirstDetailOpened(benchmark::State& state) {
    const Documents& d = documentsAt(static_cast<int>(state.range(0)));
    Builder b;
    simdjson::dom::parser parser;
    // The last listed match: whichever document it came from, its ranges are still to find.
    std::size_t position = 0;
    const auto openFirst = [&] { b.lists.readDetails(position); };
    const auto download = [&] {
        b.build(d);
        position = b.lists.retornarPartidos().partido.size() - 1;
    };
    for (auto _ : state) {
        state.PauseTiming();
        download();
        state.ResumeTiming();
        openFirst();
    }
    std::vector<double> opens;
    std::vector<double> parses;
    const auto parse = [&] { bareParse(parser, d); };
    for (int i = 0; i < kSamples; ++i) {
        download();
        opens.push_back(elapsedMs(openFirst));
        parses.push_back(elapsedMs(parse));
    }
    const double opened = median(std::move(opens));
    const double parsed = median(std::move(parses));
    state.counters["median_open_ms"] = opened;
    state.counters["median_parse_ms"] = parsed;
    state.counters["ratio_to_parse"] = opened / parsed;
    state.counters["read"] = b.lists.retornarPartidos().partido[position].detailSpan ? 0.0 : 1.0;
}
// A fixed count, as each round builds the lists again with the timing paused.
BENCHMARK(BM_FirstDetailOpened)
    ->Arg(1)
    ->Arg(10)
    ->Iterations(kSamples)
    ->Unit(benchmark::kMillisecond);

// A quiet refresh whose two requests are both answered 200, with documents in turns ten minutes
// apart, so that every round changes the matches in play: reading the documents into the one
// reused body and parser, finding each fixture in the download's index and writing what
// changed. Reports the medians of it and of the decode and build of the same documents, and
// their ratio; the target is a ratio of at most 1.0 (goal 0.5).
void BM_RefreshAnswered200(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    const Documents& now = documentsAt(scale);
    const Documents& later = documentsAt(scale, 600);
    Builder listed;
    listed.build(now);
    auto& matches = listed.lists.retornarPartidos().partido;
    feed::FixtureMerge merge(listed.traductor);
    merge.index(matches);
    std::string body;
    bool turn = false;
    std::size_t changed = 0;
    const auto refresh = [&] {
        const Documents& d = (turn = !turn) ? later : now;
        merge.beginRound();
        body.assign(d.cup);
        benchmark::DoNotOptimize(merge.read(matches, body, false, "en", "cup"));
        body.assign(d.league);
        benchmark::DoNotOptimize(merge.read(matches, body, true, "en", "league"));
        changed = merge.apply(matches).size();
    };
    for (auto _ : state) {
        refresh();
    }
    Builder other;
    const auto [refreshMs, buildMs] = pairedMediansMs(refresh, [&] { other.build(now); });
    state.counters["median_refresh_ms"] = refreshMs;
    state.counters["median_build_ms"] = buildMs;
    state.counters["ratio_to_build"] = refreshMs / buildMs;
    state.counters["fixtures_changed"] = static_cast<double>(changed);
}
BENCHMARK(BM_RefreshAnswered200)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// What a refresh pays to let go of the previous download's lists, against the bare parse. The
// target is a ratio of at most 0.1.
void BM_ReleaseLists(benchmark::State& state) {
    const Documents& d = documentsAt(static_cast<int>(state.range(0)));
    Builder b;
    simdjson::dom::parser parser;
    for (auto _ : state) {
        state.PauseTiming();
        b.build(d);
        state.ResumeTiming();
        b.lists.resetArrays();
    }
    std::vector<double> releases;
    std::vector<double> parses;
    const auto release = [&] { b.lists.resetArrays(); };
    const auto parse = [&] { bareParse(parser, d); };
    for (int i = 0; i < kSamples; ++i) {
        b.build(d);
        releases.push_back(elapsedMs(release));
        parses.push_back(elapsedMs(parse));
    }
    const double released = median(std::move(releases));
    const double parsed = median(std::move(parses));
    state.counters["median_release_ms"] = released;
    state.counters["median_parse_ms"] = parsed;
    state.counters["ratio_to_parse"] = released / parsed;
}
// A fixed count: with the release far shorter than the build paused around it, letting the
// library pick the count for its run time would build for minutes.
BENCHMARK(BM_ReleaseLists)->Arg(1)->Arg(10)->Iterations(kSamples)->Unit(benchmark::kMillisecond);

// Every text value under `value`, appended as an owned copy.
void copyTexts(simdjson::dom::element value, std::vector<std::string>& into) {
    simdjson::dom::array array;
    simdjson::dom::object object;
    std::string_view text;
    if (value.get_array().get(array) == simdjson::SUCCESS) {
        for (simdjson::dom::element item : array) {
            copyTexts(item, into);
        }
    } else if (value.get_object().get(object) == simdjson::SUCCESS) {
        for (const auto field : object) {
            copyTexts(field.value, into);
        }
    } else if (value.get_string().get(text) == simdjson::SUCCESS) {
        into.emplace_back(text);
    }
}

// What any builder of records that own their texts pays at the least: the parse, plus one
// copy of every text in the documents into a string of its own, freed before the next round.
// Its ratio to the bare parse bounds from below what the decode and build can reach.
void BM_ParseAndCopyEveryText(benchmark::State& state) {
    const Documents& d = documentsAt(static_cast<int>(state.range(0)));
    simdjson::dom::parser parser;
    simdjson::dom::parser bare;
    std::vector<std::string> texts;
    const auto copyAll = [&] {
        texts.clear();
        simdjson::dom::element root;
        for (const std::string* body : {&d.cup, &d.league}) {
            if (parser.parse(body->data(), body->size()).get(root) == simdjson::SUCCESS) {
                copyTexts(root, texts);
            }
        }
        benchmark::DoNotOptimize(texts.data());
    };
    for (auto _ : state) {
        copyAll();
    }
    const auto [copy, parse] = pairedMediansMs(copyAll, [&] { bareParse(bare, d); });
    state.counters["texts"] = static_cast<double>(texts.size());
    state.counters["ratio_to_parse"] = copy / parse;
}
BENCHMARK(BM_ParseAndCopyEveryText)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// Scale 10 against scale 1 in the same run; the target is at most 11.
void BM_ScaleTenOverOne(benchmark::State& state) {
    const Documents& one = documentsAt(1);
    const Documents& ten = documentsAt(10);
    Builder b;
    for (auto _ : state) {
        b.build(ten);
    }
    Builder other;
    const auto [small, large] = pairedMediansMs([&] { other.build(one); }, [&] { b.build(ten); });
    state.counters["median_scale1_ms"] = small;
    state.counters["median_scale10_ms"] = large;
    state.counters["ratio"] = large / small;
}
BENCHMARK(BM_ScaleTenOverOne)->Unit(benchmark::kMillisecond);

} // namespace
