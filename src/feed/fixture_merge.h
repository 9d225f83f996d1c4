#pragma once

#include "feed/records.h"

#include <cstddef>
#include <span>
#include <vector>

namespace velmora::feed {

// A listed fixture that a fresher copy of its document changed: where it sits in the match list
// and the record as it was.
struct MergedFixture {
    std::size_t position = 0;
    Partido before;
};

// Writes what a match in progress changes, from the `fresh` records of one fixtures document
// into the `listed` ones they stand for: the score, the state, the message, who goes through,
// the events, the possession, the shoot-out and, for a moved match, its kick-off and dates.
// A fixture is known by its two teams and its stage; a listed fixture without a fresh one, and
// a fresh one without a listed one, are left alone, so the list keeps its length and order; so
// is a fresh one that goes back on its listed one (a finished match no longer finished, a score
// lower outside play), which only a stale copy brings.
// Answers the changed fixtures in list order.
std::vector<MergedFixture> mergeFixtures(std::pmr::vector<Partido>& listed,
                                         std::span<const Partido> fresh);

} // namespace velmora::feed
