// SPDX-License-Identifier: MIT
#include "screens/matches/lookups/stadiums.h"
#include "text/text_case.h"

#include <gtest/gtest.h>

namespace velmora::matches {
namespace {

using TeamCase = velmora::testing::TextCase;

class Stadium : public ::testing::TestWithParam<TeamCase> {};

TEST_P(Stadium, NeedsTheExactStoredName) {
    EXPECT_EQ(getEstadio(GetParam().input), GetParam().expected);
}

// The stored spelling mixes capitals with a small accented letter: "AMéRICA" is found, while
// "AMERICA" and "AMÉRICA" are not. A trailing space is enough to miss as well.
INSTANTIATE_TEST_SUITE_P(
    Teams, Stadium,
    ::testing::Values(TeamCase{"ARSENAL", "Emirates Stadium"},
                      TeamCase{"WOLVERHAMPTON", "Molineux Stadium"},
                      TeamCase{"SOUTHAMPTON", "St. Mary's Stadium"},
                      TeamCase{"AMéRICA", "Estadio Azteca, Ciudad de Mexico"},
                      TeamCase{"LEóN", "Estadio León, León"},
                      TeamCase{"VERACRUZ", "Luis 'Pirata' Fuente, Veracruz"},
                      // Two teams may share a stadium, with a different city text.
                      TeamCase{"ATLAS", "Estadio Jalisco, Guadalajara"},
                      TeamCase{"LEONES NEGROS", "Estadio Jalisco, Jalisco"},
                      TeamCase{"ZACATEPEC", "Estadio Agustín 'Coruco' Díaz, Zacatepec"},
                      TeamCase{"Arsenal", "Sin información"},
                      TeamCase{"AMERICA", "Sin información"},
                      TeamCase{"AMÉRICA", "Sin información"},
                      TeamCase{"ARSENAL ", "Sin información"}, TeamCase{"", "Sin información"}));

// The hit has to come first; a result kept between calls would make the second lookup return
// "Stamford Bridge".
TEST(Stadium, KeepsNothingFromAnEarlierCall) {
    EXPECT_EQ(getEstadio("CHELSEA"), "Stamford Bridge");
    EXPECT_EQ(getEstadio("BARCELONA"), "Sin información");
}

} // namespace
} // namespace velmora::matches
