// SPDX-License-Identifier: MIT
#pragma once

#include "feed/date_texts.h"
#include "feed/feed_lists.h"
#include "feed/short_text_hash.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velmora::feed {

// Adds one document's matches to the day and match lists. Days and stages are found through
// hash indexes, so a document costs time in proportion to its size, whatever the lists already
// hold; the stages of a day keep their order of first appearance across documents.
class Calendar {
public:
    Calendar(FeedLists& lists, DateTexts& texts);

    // A fresh record at the end of the match list, to be filled in place.
    Partido& append() { return matches_.emplace_back(); }
    // Takes back the record last appended, which could not be filled.
    void dropLast() { matches_.pop_back(); }
    // Files the record last appended under its day and stage; `local` is its local kick-off.
    void place(const std::tm& local);
    // Sorts the matches by kick-off instant (equal ones keep their order) and the days by
    // `fecha`. What was sorted before stays sorted, so only the new matches are sorted and
    // merged in. When some record has no instant (one made by hand, never a decoded one), the
    // whole list is sorted by `fecha` and `hora` as texts instead.
    void sort();

private:
    // Every record has an instant and the new ones go on from the earlier ones' last without
    // going back; equal instants already stand in their order of arrival, as a stable sort
    // leaves them.
    bool inInstantOrder() const;
    void sortMatches();
    std::size_t dayFor(const Partido& partido, const std::tm& local);
    void fileStage(std::size_t day, std::string_view stage);

    std::pmr::vector<DiaPartidos>& days_;
    std::pmr::vector<Partido>& matches_;
    DateTexts& texts_;
    std::size_t firstNew_;
    std::size_t lastDay_ = static_cast<std::size_t>(-1);
    std::unordered_map<std::string, std::size_t, ShortTextHash, std::equal_to<>> dayIndex_;
    // A day's stage by a hash of the day and the stage text, so that looking one up builds no
    // key; the text itself is compared before a hit counts.
    std::unordered_multimap<std::uint64_t, std::size_t> stageIndex_;
};

} // namespace velmora::feed
