// SPDX-License-Identifier: MIT
#include "screens/standings/group_letter.h"
#include "screens/standings/standings_fixture.h"
#include "screens/standings/team_filter.h"

#include <gtest/gtest.h>

namespace velmora::standings {
namespace {

using testing::partido;

// The competition stands before the bar and the round after it; the filter is given only a
// competition label, never this whole text.
constexpr const char* kLeagueStage = "English Premier League | Jornada 17";
constexpr const char* kCupStage = "Champions League | Fase de Grupos";

// Reduces each match to "home v away", so one comparison checks both the selection and its order.
std::vector<std::string> opponents(const std::vector<screens::PartidoEquipo>& list) {
    std::vector<std::string> out;
    for (const auto& p : list) {
        out.push_back(p.equipo_local + " v " + p.equipo_visitante);
    }
    return out;
}

TEST(TeamFilter, KeepsOnlyTheClubsMatchesOfThatCompetitionInListOrder) {
    // Liverpool appears at home and away, ARSENAL's match lacks the club, and LIVERPOOLS must not
    // pass as a longer form of the name. The dates are out of order, so list order cannot be
    // mistaken for date order.
    const std::pmr::vector<feed::Partido> matches = {
        partido("LIVERPOOL", "NAPOLI", kCupStage, "2018-12-11", 1, 0),
        partido("LIVERPOOL", "MANCHESTER UNITED", kLeagueStage, "2018-12-16", 3, 1),
        partido("ARSENAL", "HUDDERSFIELD TOWN", kLeagueStage, "2018-12-08"),
        partido("WOLVERHAMPTON", "LIVERPOOL", kLeagueStage, "2018-12-21"),
        partido("LIVERPOOLS", "CHELSEA", kLeagueStage, "2018-12-22"),
    };
    const struct {
        const char* label;
        std::vector<std::string> expected;
    } cases[] = {
        {"English Premier League", {"LIVERPOOL v MANCHESTER UNITED", "WOLVERHAMPTON v LIVERPOOL"}},
        {"Champions League", {"LIVERPOOL v NAPOLI"}},
        {"Copa del Rey", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(opponents(teamFixtures("liverpool", matches, c.label)), c.expected) << c.label;
    }
}

TEST(TeamFilter, FindsAClubWhoseMatchRecordsHoldItsNameWithACapitalAccent) {
    const std::pmr::vector<feed::Partido> matches = {
        partido("ATLÚTICO SÚR", "FC PORTO", kCupStage, "2018-12-11"),
        partido("FC PORTO", "ATLÚTICO SÚR", kCupStage, "2018-12-12"),
    };
    // The lower-case accents find both records, home and away. The same name with capital accents
    // finds none, although the records themselves hold capitals.
    EXPECT_EQ(teamFixtures("atlútico súr", matches, "Champions League").size(), 2u);
    EXPECT_TRUE(teamFixtures("atlÚtico sÚr", matches, "Champions League").empty());
}

TEST(TeamFilter, CopiesTheFieldsTheTeamDetailShows) {
    feed::Partido played = partido("LIVERPOOL", "NAPOLI", kCupStage, "2018-12-11", 1, 0);
    played.hora = "20:00:00";
    played.fecha_detalles = " 11 December 2018";
    const feed::Partido pending = partido("NAPOLI", "LIVERPOOL", kCupStage, "2018-12-12");
    feed::Partido middle = partido("LIVERPOOL", "PSG", kCupStage, "2018-12-13");
    middle.resul_local = 2; // a home score alone is no result

    // Part of the competition's name, "Champions", is enough to select these matches.
    const auto list = teamFixtures("liverpool", {played, pending, middle}, "Champions");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].fecha_partido, "2018-12-11");
    EXPECT_EQ(list[0].fecha_detalles, " 11 December 2018");
    EXPECT_EQ(list[0].fase, kCupStage);
    EXPECT_EQ(list[0].resultado, "1 - 0");
    EXPECT_EQ(list[0].estado, "Final");
    // The seconds are dropped: "20:00:00" becomes "20:00".
    EXPECT_EQ(list[0].hora, "20:00");
    // A match without both scores has an empty result, not a dash or a zero.
    EXPECT_EQ(list[1].resultado, "");
    EXPECT_EQ(list[1].estado, "Pendiente");
    EXPECT_EQ(list[2].resultado, "");
}

TEST(GroupLetters, EightGroupsReadAToHAndLaterOnesGoOn) {
    // After Z the letters double as spreadsheet columns do: 26 is "AA", not "BA", because there is
    // no letter for zero.
    const std::pair<std::size_t, const char*> cases[] = {{0, "A"},  {7, "H"},   {8, "I"},  {9, "J"},
                                                         {25, "Z"}, {26, "AA"}, {27, "AB"}};
    for (const auto& [index, letter] : cases) {
        EXPECT_EQ(groupLetter(index), letter) << index;
    }
}

} // namespace
} // namespace velmora::standings
