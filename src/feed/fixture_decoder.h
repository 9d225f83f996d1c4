#pragma once

#include "feed/local_time.h"
#include "feed/records.h"

#include <optional>
#include <simdjson.h>
#include <string>
#include <string_view>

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

// A match record in local time, or nothing with the reason when a key is missing or has the
// wrong type. `withPenalties`: only the league document's records carry the shoot-out.
// `kickoffUtc` receives the kick-off instant.
std::optional<Partido> decodeFixture(const FixtureFields& fields, bool withPenalties,
                                     LocalZone& zone, std::int64_t& kickoffUtc,
                                     std::string& problem);

// Team names in match records and squads: every "ú" made "Ú", then ASCII upper case.
std::string matchTeamName(std::string_view name);

} // namespace velmora::feed
