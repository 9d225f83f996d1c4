// SPDX-License-Identifier: MIT
#pragma once

#include "feed/json_values.h"
#include "feed/local_time.h"
#include "feed/records.h"

#include <optional>
#include <simdjson.h>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::feed {

// The keys of one fixture object, found in a single pass over it.
// A key that is absent, or whose value is null, is left empty.
struct FixtureFields {
    using Field = std::optional<simdjson::dom::element>;
    Field home, away, result, date, status, stage, message, nextRound, events, posession,
        localSquad, visitorSquad, stadium, tv, penalties;
};

// Fails (with the reason) when `fixture` is not an object.
bool collectFixture(simdjson::dom::element fixture, FixtureFields& fields, std::string& problem);

// The stage text, when it is one; the cup document's filter reads it before anything else.
std::optional<std::string_view> fixtureStage(const FixtureFields& fields);

// One fixture's texts as views of the document and of the scratch texts here, which the next
// fixture reuses: what its record is written from, in one step.
struct FixtureDraft {
    MatchTexts texts;
    std::string home;
    std::string away;
    std::string fecha;
    std::string hora;
    std::vector<MatchEvent> events;
};

// Fills the numbers of `partido` (a fresh record), its kick-off instant among them, and `draft`
// with its texts, the local ones made from the instant; `fecha_detalles` is left to the caller.
// Answers the local kick-off time (held by the zone), or nothing with the reason when a key is
// missing or has the wrong type. A score or next round that is no whole number is left out
// instead, and counted in `notes` with the texts cut. `withPenalties`: only the league
// document's records carry the shoot-out.
//
// With `detailSpan` (which fixture of the kept document it is) the stadium, the channel and
// the line-ups are only checked, and left for the detail to read from there; without one they
// are decoded here, as the record then has nowhere else to get them from.
const std::tm* decodeFixture(const FixtureFields& fields, bool withPenalties,
                             const std::optional<DetailSpan>& detailSpan, LocalZone& zone,
                             Partido& partido, FixtureDraft& draft, std::string& problem,
                             SkipCount& notes);

// Team names in match records and squads: every "ú" made "Ú", then ASCII upper case.
std::string matchTeamName(std::string_view name);
// The same into `into`, whose memory is reused.
void matchTeamName(std::string_view name, std::string& into);

} // namespace velmora::feed
