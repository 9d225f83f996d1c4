// SPDX-License-Identifier: MIT
#pragma once

#include "feed/document_body.h"
#include "feed/due_reminders.h"
#include "feed/feed_lists.h"
#include "feed/json_values.h"
#include "feed/local_time.h"
#include "i18n/traductor.h"

#include <cstdint>
#include <optional>
#include <simdjson.h>
#include <string>
#include <string_view>

namespace velmora::feed {

// Turns the bodies of the feed documents into the lists. Each call answers the reason when the
// document as a whole cannot be used (not JSON, or without the key the lists come from), and
// then changes nothing; a single fixture, standings row, squad or scorer that cannot be used
// is skipped, and the document's skips make one log line.
class FeedBuilder {
public:
    FeedBuilder(FeedLists& lists, const i18n::Traductor& traductor, DueReminders& reminders,
                LocalZone::Convert toLocal = {});

    // The cup fixtures document: the fixtures whose stage contains "Champions League" and the
    // cup's group tables. The reminders found due are the whole set from now on.
    std::optional<std::string> cupFixtures(DocumentBody body, const std::string& language,
                                           std::string_view name);
    // The league fixtures document: all its fixtures (after the cup's), the league table and
    // the squads. Reminders of the cup document stand.
    std::optional<std::string> leagueFixtures(DocumentBody body, const std::string& language,
                                              std::string_view name);
    // A scorers document, a top-level array, into `into`.
    std::optional<std::string> scorers(DocumentBody body, std::pmr::vector<Goleador>& into,
                                       std::string_view name);
    // Gives back the parser's buffers, which the largest document sized; the next document
    // sizes them again.
    void releaseParser() {
        parser_ = simdjson::dom::parser();
        document_ = simdjson::dom::document();
    }

private:
    struct Fixtures {
        bool cupOnly;
        bool withPenalties;
    };
    std::optional<std::string> fixturesDocument(DocumentBody body, const std::string& language,
                                                std::string_view name, Fixtures kind);
    // `document`: the number the details keep the document's text under.
    void addFixtures(simdjson::dom::array fixtures, std::uint32_t document,
                     const std::string& language, Fixtures kind, SkipCount& skipped);

    FeedLists& lists_;
    const i18n::Traductor& traductor_;
    DueReminders& reminders_;
    LocalZone::Convert toLocal_;
    // One of each for the whole chain, so each document reuses the buffers of the one before;
    // the document apart from the parser, so that the parser's own buffers can go while the
    // records are built from the document.
    simdjson::dom::parser parser_;
    simdjson::dom::document document_;
};

} // namespace velmora::feed
