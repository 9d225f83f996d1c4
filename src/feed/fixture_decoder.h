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

struct Kickoff {
    std::int64_t utc = 0;
    const std::tm* local = nullptr; // held by the zone
};

// Fills `partido` (a fresh record) in local time, or fails with the reason when a key is
// missing or has the wrong type. `withPenalties`: only the league document's records carry
// the shoot-out.
bool decodeFixture(const FixtureFields& fields, bool withPenalties, LocalZone& zone,
                   Partido& partido, Kickoff& kickoff, std::string& problem);

// Team names in match records and squads: every "ú" made "Ú", then ASCII upper case.
std::string matchTeamName(std::string_view name);

} // namespace velmora::feed
