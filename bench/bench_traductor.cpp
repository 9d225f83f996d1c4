// SPDX-License-Identifier: MIT
// Building a match list translates several thousand short texts. The translator is measured on
// a realistic mix of them and compared with the floor of any translation: one lookup of the
// whole text in a hash table.

#include "i18n/phrase_map.h"
#include "i18n/phrase_tables.h"
#include "i18n/traductor.h"
#include "store/file_sqlite.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace {

using velmora::i18n::Traductor;

constexpr auto kTexts = std::to_array<std::string_view>({
    "MANCHESTER CITY",
    "LIVERPOOL",
    "TOTTENHAM HOTSPUR",
    "BRIGHTON AND HOVE",
    "WEST HAM UNITED",
    "CRYSTAL PALACE",
    "ESPAÑA",
    "ESTADOS UNIDOS",
    "MéXICO",
    "PARIS SAINT-GERMAIN",
    "English Premier League",
    "Jornada 17",
    "Octavos de Final - Ida",
    "Cuartos de Final - Vuelta",
    "Fase de Grupos - Grupo A",
    "UEFA Champions League",
    "Wednesday",
    "Saturday",
    "December",
    "11 December 2018",
    "HOY",
    "MAÑANA",
    "En Vivo",
    "half-time",
    "Postponed",
    "Estadio",
    "Goles",
    "Canal de TV",
    "El partido no ha empezado.",
    "live.png",
    "Horario a definir",
    "20:45",
});

constexpr double kMeasuredRunSeconds = 0.1;

std::vector<double>& floorNsPerCall() {
    static std::vector<double> samples;
    return samples;
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

struct CallTiming {
    double nsPerCall;
    double seconds;
};

// Runs `translate` once per iteration, over the texts in turn.
template <typename Translate> CallTiming timeCalls(benchmark::State& state, Translate&& translate) {
    std::size_t next = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(translate(kTexts[next]));
        next = next + 1 == kTexts.size() ? 0 : next + 1;
    }
    const std::chrono::duration<double, std::nano> elapsed =
        std::chrono::steady_clock::now() - start;
    const auto calls =
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    return {elapsed.count() / calls, elapsed.count() * 1e-9};
}

void BM_TraductorFloorWholeTextLookup(benchmark::State& state) {
    velmora::i18n::PhraseMap rows;
    for (const auto& row : velmora::i18n::englishWholeTextRows()) {
        rows.emplace(row.from, row.to);
    }
    const CallTiming timing = timeCalls(state, [&rows](std::string_view text) {
        const auto found = rows.find(text);
        return found == rows.end() ? std::string(text) : found->second;
    });
    // The library's short trial runs, which size the real ones, carry start-up costs: only the
    // measured runs make the floor.
    if (timing.seconds >= kMeasuredRunSeconds) {
        floorNsPerCall().push_back(timing.nsPerCall);
    }
}

void translatorBenchmark(benchmark::State& state, std::string_view language) {
    velmora::store::FileSqlite store;
    const Traductor traductor(store);
    const auto translate = [&](std::string_view text) {
        return traductor.traducir(language, text);
    };
    const double ns = timeCalls(state, translate).nsPerCall;
    const double floor = median(floorNsPerCall());
    state.counters["ns_per_call"] = ns;
    state.counters["x_floor"] = floor > 0 ? ns / floor : 0;
}

void BM_TraductorEnglish(benchmark::State& state) {
    translatorBenchmark(state, "en");
}
void BM_TraductorSpanish(benchmark::State& state) {
    translatorBenchmark(state, "es");
}

// The floor is registered first so its samples exist when the translator runs.
BENCHMARK(BM_TraductorFloorWholeTextLookup)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_TraductorEnglish)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_TraductorSpanish)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace
