/*
 * Checks the lookup from a team's name to the text naming its stadium. Names are compared exactly,
 * and a name that is not found gives "Sin información" rather than an empty text.
 */
#include "screens/matches/lookups/estadio.h"

#include <gtest/gtest.h>
#include <ostream>

namespace velmora::matches {
namespace {

struct TeamCase {
    const char* team;
    const char* stadium;
};

void PrintTo(const TeamCase& c, std::ostream* os) {
    *os << '"' << c.team << '"';
}

class Stadium : public ::testing::TestWithParam<TeamCase> {};

TEST_P(Stadium, NeedsTheExactStoredName) {
    EXPECT_EQ(getEstadio(GetParam().team), GetParam().stadium);
}

// The names are upper-case except for an "é" or "ó" left small, so "AMéRICA" is found while both
// "AMERICA" and "AMÉRICA" miss. A trailing space or ordinary capitalisation misses as well.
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

// The order of the calls is the point: a found team comes first, so a result left over from it
// would show up in the answer for the unknown one.
TEST(Stadium, KeepsNothingFromAnEarlierCall) {
    EXPECT_EQ(getEstadio("CHELSEA"), "Stamford Bridge");
    EXPECT_EQ(getEstadio("BARCELONA"), "Sin información");
}

} // namespace
} // namespace velmora::matches
