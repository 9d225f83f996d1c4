// SPDX-License-Identifier: MIT
#include "screens/matches/lookups/competition_logo.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace velmora::matches {
namespace {

struct LogoRow {
    std::initializer_list<std::string_view> markers;
    std::string_view key;
};

// Searched in order, first hit wins: "CONCACAF Champions League" belongs to the first row, not
// to the European cup.
const std::array<LogoRow, 9> kLogoRows{{
    {{"CONCACAF", "Concachampions"}, "concacaf"},
    {{"Champions League"}, "europa"},
    {{"Premier League", "English", "FA Cup", "Community Shield"}, "inglaterra"},
    {{"MX", "Mexico", "Campeón de Campeones"}, "mexico"},
    {{"Argentina"}, "argentina"},
    {{"España"}, "espana"},
    {{"Colombia"}, "colombia"},
    {{"Copa Mundial"}, "mundial"},
    {{"Sudamerica", "Sudamericana", "Libertadores", "Sudamericas"}, "conmebol"},
}};

constexpr std::string_view kGenericKey = "generico";

} // namespace

// Markers match as case-sensitive substrings anywhere in the text: "Copa Libertadores 2019"
// reaches the last row and gives "conmebol", while "copa libertadores" gives "generico".
std::string_view getCompetencia(std::string_view stage) {
    for (const LogoRow& row : kLogoRows) {
        const bool hit = std::any_of(row.markers.begin(), row.markers.end(), [&](auto marker) {
            return stage.find(marker) != std::string_view::npos;
        });
        if (hit) {
            return row.key;
        }
    }
    return kGenericKey;
}

std::string competitionLogoPath(std::string_view stage) {
    std::string path = "images/leagues/";
    path += getCompetencia(stage);
    path += ".png";
    return path;
}

} // namespace velmora::matches
