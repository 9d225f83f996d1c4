// SPDX-License-Identifier: MIT
#pragma once

#include "feed/feed_lists.h"
#include "style/palette.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora::standings {

enum class TabContent { Standings, Bracket, Goleadores };

struct InnerTab {
    std::string key; // translator key of the label
    TabContent content;
};

// Rows from..to (1-based, to included; none: every later row) carry the band colour, and
// the legend explains the colour with its text.
struct Zone {
    int from;
    std::optional<int> to;
    style::Colour color;
    std::string legend; // translator key
};

// Everything in which the league screen and the cup screen differ. The screen itself is one
// component built from one of these.
struct StandingsVariant {
    std::string modulo; // the name the screen goes by when it hands itself on
    std::vector<InnerTab> tabs;
    std::function<std::pmr::vector<feed::GroupTable>&(feed::FeedLists&)> groupsOf;
    std::function<std::pmr::vector<feed::Goleador>&(feed::FeedLists&)> scorers;
    // The cup: one block per group (title bar, column header, rows), all scrolling. The league:
    // its single group under a column header that stays put.
    bool blockPerGroup = false;
    // The league stresses its points header (bold, lighter).
    bool stressPoints = true;
    double crest = 42;    // crest size in the table
    double nameSize = 18; // club name font size in the table
    std::vector<Zone> zones;
    // The text a match's stage must contain to count as one of this competition's fixtures.
    std::string stageFilter;

    // 1-based tab numbers of the contents.
    int tabOf(TabContent content) const;
};

StandingsVariant leagueVariant(std::string leagueLabel);
StandingsVariant cupVariant();

// The band colour of row `posicion` (1-based), none outside every zone.
std::optional<style::Colour> zoneColour(const std::vector<Zone>& zones, int posicion);

} // namespace velmora::standings
