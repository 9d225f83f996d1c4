// SPDX-License-Identifier: MIT
#pragma once

#include "feed/live_fixture_fields.h"
#include "feed/local_time.h"
#include "feed/records.h"
#include "i18n/traductor.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <simdjson.h>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmora::feed {

// A listed fixture that a fresher copy of its document changed: where it sits in the match list
// and the record as it was.
struct MergedFixture {
    std::size_t position = 0;
    Partido before;
};

// What fresher copies of the fixtures documents change in the listed fixtures: the score, the
// state, the message, who goes through, the events, the possession, the shoot-out and, for a
// moved match, its kick-off and dates. The teams, the stage, the stadium, the channel and the
// line-ups wait for the next full download and are not even read. A fixture is known by its two
// teams and its stage; a listed fixture without a fresh one, and a fresh one without a listed
// one, are left alone, so the list keeps its length and order; so is a fresh one that goes back
// on its listed one (a finished match no longer finished, a score lower outside play), which
// only a stale copy brings.
//
// A copy is read while it arrives, into records of its own, and written into the list later in
// one step (`apply`), so that nothing changes under a finger on the screen.
class FixtureMerge {
public:
    FixtureMerge(const i18n::Traductor& traductor, LocalZone::Convert toLocal = {});

    // Finds the fixtures of a new download by the addresses of their team and stage texts,
    // which a download's lists share between records and keep in place until the next download:
    // the index is made once per download, never per refresh, and holds no text of its own.
    void index(std::span<const Partido> listed);

    // A new round of fresher copies: every indexed fixture can be found again. Costs the same
    // whatever the size of the lists, so a round answered 304 costs nothing per fixture.
    void beginRound();
    // Reads one fixtures document of the round and keeps what it changes in the `listed`
    // records the index was made from. Answers the reason when the document as a whole cannot
    // be read; then nothing of it is kept. `body` keeps its memory for the next document.
    std::optional<std::string> read(std::span<const Partido> listed, std::string& body,
                                    bool withPenalties, const std::string& language,
                                    std::string_view name);
    // Writes what the round's documents changed into `listed` (the records indexed), answering
    // the changed fixtures in list order, and forgets it.
    std::vector<MergedFixture> apply(std::pmr::vector<Partido>& listed);
    // Forgets what the round read, for lists that are no longer those indexed.
    void dropRound() { kept_.clear(); }

private:
    struct Key {
        const char* home;
        const char* away;
        const char* stage;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    // A key's listed fixtures, `count` of them from `first` in `positions_`; `taken` of them
    // found in round `round` (none in any later round). Should a feed ever list the same fixture
    // twice, the n-th fresh copy goes to the n-th listed one.
    struct Slot {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        std::uint32_t taken = 0;
        std::uint32_t round = 0;
    };
    struct Kept {
        std::size_t position;
        Partido fresh;
    };

    std::optional<std::size_t> take(const LiveFixtureFields& fields);
    void keepIfChanged(const Partido& listed, std::size_t position, const LiveFixtureFields& fields,
                       std::int64_t kickoffUtc, const std::string& language);

    const i18n::Traductor& traductor_;
    LocalZone zone_;
    simdjson::ondemand::parser parser_;
    // Each shared text of the listed fixtures' keys, by what it says.
    std::unordered_map<std::string_view, const char*> texts_;
    std::unordered_map<Key, Slot, KeyHash> slots_;
    std::vector<std::size_t> positions_;
    std::vector<Kept> kept_;
    // The round now read; a slot last taken in an earlier one has none taken in it.
    std::uint32_t round_ = 0;
    // Reused from fixture to fixture.
    LiveFixtureFields fields_;
    std::string home_;
    std::string away_;
};

} // namespace velmora::feed
