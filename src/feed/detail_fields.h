// SPDX-License-Identifier: MIT
#pragma once

#include "feed/json_values.h"

#include <optional>
#include <simdjson.h>
#include <string>
#include <string_view>

namespace velmora::feed {

// What a fixture object says that only its match detail shows: the stadium, the channel and
// both line-ups, read in one On-Demand pass over the object, every other key skipped unread.
// Texts are views of the parser's buffers, good until it reads the next document. As in the
// download's decode, a key whose value is null counts as absent, and the last of a repeated key
// wins.
struct DetailFixtureFields {
    std::optional<std::string_view> stadium;
    std::optional<std::string_view> tv;
    std::optional<std::string_view> localSquad;
    std::optional<std::string_view> visitorSquad;
};

// Reads `fixture` into `fields`, which it clears first. False, with the reason, when it is not
// an object or one of these keys is no text: a fixture the download's decode skips. A text past
// its limit is cut, and counted in `notes`.
bool readDetailFixture(simdjson::ondemand::value fixture, DetailFixtureFields& fields,
                       std::string& problem, SkipCount& notes);

} // namespace velmora::feed
