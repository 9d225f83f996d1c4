// SPDX-License-Identifier: MIT
#include "screens/standings/standings_variant.h"

#include "screens/standings/competition.h"

namespace velmora::standings {

// Gives 0 when the variant has no such tab, as for the bracket in the league. The scorers are tab
// 2 in the league but 3 in the cup, so callers can't use fixed numbers.
int StandingsVariant::tabOf(TabContent content) const {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i].content == content) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

StandingsVariant leagueVariant(std::string leagueLabel) {
    StandingsVariant v;
    v.modulo = std::string(kLeagueScreen);
    v.tabs = {{"Posiciones", TabContent::Standings}, {"Goleadores", TabContent::Goleadores}};
    v.groupsOf = [](feed::FeedLists& feed) -> std::pmr::vector<feed::GroupTable>& {
        return feed.retornarPosiciones();
    };
    v.scorers = [](feed::FeedLists& feed) -> std::pmr::vector<feed::Goleador>& {
        return feed.retornarGoleadores();
    };
    // Rows 7 to 17 fall between the zones and stay without a band. The last zone has no upper end,
    // so it covers row 18 and everything after it.
    v.zones = {{1, 4, style::kZoneGreen, "Clasificado para la Champions League"},
               {5, 6, style::kZoneAmber, "Clasificado para la Europa League"},
               {18, std::nullopt, style::kZoneRed, "Desciende a segunda división"}};
    v.stageFilter = std::move(leagueLabel);
    return v;
}

StandingsVariant cupVariant() {
    StandingsVariant v;
    v.modulo = std::string(kCupScreen);
    v.tabs = {{"Posiciones", TabContent::Standings},
              {"Playoffs", TabContent::Bracket},
              {"Goleadores", TabContent::Goleadores}};
    v.groupsOf = [](feed::FeedLists& feed) -> std::pmr::vector<feed::GroupTable>& {
        return feed.retornarPosicionesChampions();
    };
    v.scorers = [](feed::FeedLists& feed) -> std::pmr::vector<feed::Goleador>& {
        return feed.retornarGoleadoresChampions();
    };
    v.blockPerGroup = true;
    v.stressPoints = false;
    v.crest = 45;
    v.nameSize = 19;
    v.zones = {{1, 2, style::kZoneGreen, "Clasificado para la siguiente ronda"},
               {3, 3, style::kZoneAmber, "Clasificado para la Europa League"}};
    v.stageFilter = "Champions League";
    return v;
}

std::optional<style::Colour> zoneColour(const std::vector<Zone>& zones, int posicion) {
    for (const Zone& zone : zones) {
        // The first matching zone wins, so order matters if ranges overlap. League row 6 fails
        // 1..4 and matches 5..6.
        if (posicion >= zone.from && (!zone.to || posicion <= *zone.to)) {
            return zone.color;
        }
    }
    return std::nullopt;
}

} // namespace velmora::standings
