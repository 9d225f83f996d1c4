// SPDX-License-Identifier: MIT
#pragma once

#include "feed/json_values.h"
#include "feed/records.h"

#include <optional>
#include <simdjson.h>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::feed {

// What a fixture object says about its match while it is played, and the keys that say which
// fixture it is, read in one On-Demand pass over the object: every other key (the stadium, the
// channel, the line-ups) is skipped unread. Texts are as the document writes them (the teams not
// yet upper-cased), views of the parser's buffers, good until it reads the next document. As in
// a full decode, a key whose value is null counts as absent, and the last of a repeated key wins.
struct LiveFixtureFields {
    std::optional<std::string_view> home;
    std::optional<std::string_view> away;
    std::optional<std::string_view> stage;
    std::optional<std::string_view> date;
    std::optional<std::string_view> status;
    std::optional<int> goalsHome;
    std::optional<int> goalsAway;
    std::optional<std::string_view> message;
    std::optional<std::string_view> posession;
    std::optional<int> nextRound;
    bool hasEvents = false;
    std::vector<MatchEvent> events;
    std::optional<ShootOutTexts> penalties;
};

// Reads `fixture` into `fields`, which it clears first (keeping the events' storage). False,
// with the reason, when it is not an object, a key that says which fixture it is or what state
// it is in is missing, or a key read here has the wrong type: the same fixtures a full decode
// skips for these keys. A score or next round that is no whole number is left out instead and
// counted in `notes`, with the texts cut. `withPenalties`: only the league document's records
// carry the shoot-out.
bool readLiveFixture(simdjson::ondemand::value fixture, bool withPenalties,
                     LiveFixtureFields& fields, std::string& problem, SkipCount& notes);

} // namespace velmora::feed
