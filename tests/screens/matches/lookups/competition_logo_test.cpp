// SPDX-License-Identifier: MIT
#include "screens/matches/lookups/competition_logo.h"
#include "text/text_case.h"

#include <gtest/gtest.h>
#include <string>

namespace velmora::matches {
namespace {

using StageCase = velmora::testing::TextCase;

class LogoKey : public ::testing::TestWithParam<StageCase> {};

// The path is checked against the same expected key, so a fallback is a full path too: an empty
// stage gives "images/leagues/generico.png".
TEST_P(LogoKey, FirstMatchingRowWins) {
    EXPECT_EQ(getCompetencia(GetParam().input), GetParam().expected);
    EXPECT_EQ(competitionLogoPath(GetParam().input),
              std::string("images/leagues/") + GetParam().expected + ".png");
}

// "CONCACAF Champions League" shares its last two words with the UEFA name but expects "concacaf",
// so it guards the order of the rows.
INSTANTIATE_TEST_SUITE_P(
    Stages, LogoKey,
    ::testing::Values(
        StageCase{"CONCACAF Champions League", "concacaf"},
        StageCase{"Concachampions - Final", "concacaf"},
        StageCase{"UEFA Champions League - Group A", "europa"},
        StageCase{"English Premier League", "inglaterra"},
        StageCase{"FA Cup - Final", "inglaterra"}, StageCase{"Community Shield", "inglaterra"},
        // The European cup row comes before the English one.
        StageCase{"English Champions League", "europa"}, StageCase{"Liga MX - Jornada 3", "mexico"},
        StageCase{"Campeón de Campeones", "mexico"}, StageCase{"Superliga Argentina", "argentina"},
        StageCase{"La Liga España", "espana"}, StageCase{"Liga Colombia", "colombia"},
        StageCase{"Copa Mundial Rusia 2018", "mundial"}, StageCase{"Copa Libertadores", "conmebol"},
        StageCase{"Copa Sudamericana", "conmebol"},
        // Case-sensitive substrings only.
        StageCase{"fa cup", "generico"}, StageCase{"english league", "generico"},
        StageCase{"Liga Mx", "generico"}, StageCase{"", "generico"}));

} // namespace
} // namespace velmora::matches
