// SPDX-License-Identifier: MIT
#pragma once

#include "feed/json_values.h"
#include "feed/records.h"

#include <simdjson.h>
#include <vector>

namespace velmora::feed {

// The competitions differ only in the last tie-break: the cup keeps the document's order, the
// league orders by team name.
enum class TieBreak { DocumentOrder, TeamName };

// Points, then the computed goal difference, then goals scored, all descending; then the
// competition's own tie-break.
bool ranksAbove(const FilaPosicion& a, const FilaPosicion& b, TieBreak tieBreak);
void sortGroup(GroupTable& group, TieBreak tieBreak);

// Appends one group per element of `groups` (an array of arrays of standings rows) and sorts
// each. A row's `posicion` is its place in the document's group, counting skipped rows too.
void buildGroups(simdjson::dom::array groups, TieBreak tieBreak, std::pmr::vector<GroupTable>& into,
                 SkipCount& skipped);

} // namespace velmora::feed
