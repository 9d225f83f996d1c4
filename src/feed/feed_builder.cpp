// SPDX-License-Identifier: MIT
#include "feed/feed_builder.h"

#include "feed/calendar.h"
#include "feed/fixture_decoder.h"
#include "feed/rosters.h"
#include "feed/standings.h"
#include "platform/log/console_log.h"

namespace velmora::feed {
namespace {

constexpr std::string_view kCupMark = "Champions League";

// A key the lists come from that is missing or not an array: the document is still used, the
// lists it would fill stay empty, and the log says so.
std::optional<simdjson::dom::array> arrayKey(simdjson::dom::object document, std::string_view key,
                                             std::string_view name) {
    // A missing key comes back as an error that `get_array` passes on, so one test covers both an
    // absent key and a value of another type.
    simdjson::dom::array array;
    if (document[key].get_array().get(array) != simdjson::SUCCESS) {
        platform::logLine(std::string(name) + ": no array \"" + std::string(key) +
                          "\"; its list stays empty");
        return std::nullopt;
    }
    return array;
}

void logSkips(std::string_view name, const SkipCount& skipped) {
    if (skipped.count() > 0) {
        platform::logLine(std::string(name) + ": skipped " + skipped.summary());
    }
    if (const std::string cuts = skipped.cutSummary(); !cuts.empty()) {
        platform::logLine(std::string(name) + ": " + cuts);
    }
}

} // namespace

FeedBuilder::FeedBuilder(FeedLists& lists, const i18n::Traductor& traductor,
                         DueReminders& reminders, LocalZone::Convert toLocal)
    : lists_(lists), traductor_(traductor), reminders_(reminders), toLocal_(std::move(toLocal)) {}

std::optional<std::string> FeedBuilder::cupFixtures(DocumentBody body, const std::string& language,
                                                    std::string_view name) {
    return fixturesDocument(body, language, name, {.cupOnly = true, .withPenalties = false});
}

std::optional<std::string>
FeedBuilder::leagueFixtures(DocumentBody body, const std::string& language, std::string_view name) {
    return fixturesDocument(body, language, name, {.cupOnly = false, .withPenalties = true});
}

std::optional<std::string> FeedBuilder::fixturesDocument(DocumentBody body,
                                                         const std::string& language,
                                                         std::string_view name, Fixtures kind) {
    prepareDocument(parser_, document_, body);
    // Before the parse, which may free a taken body's text.
    const std::uint32_t kept = lists_.detailBodies().keep(body);
    const ParsedDocument parsed = parseDocument(parser_, document_, body);
    if (!parsed.problem.empty()) {
        return parsed.problem;
    }
    simdjson::dom::object document;
    simdjson::dom::array fixtures;
    if (parsed.root.get_object().get(document) != simdjson::SUCCESS ||
        document["fixtures"].get_array().get(fixtures) != simdjson::SUCCESS) {
        return std::string("no array \"fixtures\" at the top level");
    }
    SkipCount skipped;
    addFixtures(fixtures, kept, language, kind, skipped);
    if (kind.cupOnly) {
        if (auto groups = arrayKey(document, "standingsChampions", name)) {
            buildGroups(*groups, TieBreak::DocumentOrder, lists_.retornarPosicionesChampions(),
                        skipped);
        }
    } else {
        if (auto groups = arrayKey(document, "standings", name)) {
            buildGroups(*groups, TieBreak::TeamName, lists_.retornarPosiciones(), skipped);
        }
        if (auto squads = arrayKey(document, "squads", name)) {
            buildSquads(*squads, lists_.retornarEquipos(), skipped);
        }
    }
    logSkips(name, skipped);
    return std::nullopt;
}

void FeedBuilder::addFixtures(simdjson::dom::array fixtures, std::uint32_t document,
                              const std::string& language, Fixtures kind, SkipCount& skipped) {
    DateTexts texts(traductor_, language);
    LocalZone zone(toLocal_);
    Calendar calendar(lists_, texts);
    lists_.retornarPartidos().partido.reserve(lists_.retornarPartidos().partido.size() +
                                              fixtures.size());
    int place = 0;
    std::string problem;
    FixtureDraft draft;
    for (simdjson::dom::element value : fixtures) {
        ++place;
        FixtureFields fields;
        if (!collectFixture(value, fields, problem)) {
            skipped.skip("fixtures", "fixture " + std::to_string(place) + ": " + problem);
            continue;
        }
        if (kind.cupOnly) {
            const auto stage = fixtureStage(fields);
            if (stage && stage->find(kCupMark) == std::string_view::npos) {
                continue;
            }
        }
        Partido& partido = calendar.append();
        const DetailSpan span{document, static_cast<std::uint32_t>(place - 1)};
        const std::tm* local =
            decodeFixture(fields, kind.withPenalties, span, zone, partido, draft, problem, skipped);
        if (!local) {
            calendar.dropLast();
            skipped.skip("fixtures", "fixture " + std::to_string(place) + ": " + problem);
            continue;
        }
        draft.texts.fecha_detalles = texts.detailDate(*local);
        partido.write(draft.texts);
        reminders_.consider(partido);
        calendar.place(*local);
    }
    calendar.sort();
}

std::optional<std::string> FeedBuilder::scorers(DocumentBody body, std::pmr::vector<Goleador>& into,
                                                std::string_view name) {
    const ParsedDocument parsed = parseDocument(parser_, document_, body);
    if (!parsed.problem.empty()) {
        return parsed.problem;
    }
    simdjson::dom::array scorers;
    if (parsed.root.get_array().get(scorers) != simdjson::SUCCESS) {
        return std::string("the document is not an array of scorers");
    }
    SkipCount skipped;
    buildScorers(scorers, into, skipped);
    logSkips(name, skipped);
    return std::nullopt;
}

} // namespace velmora::feed
