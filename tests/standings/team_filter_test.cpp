/*
 * Checks how a club's matches are picked out of the whole match list for one competition, and how
 * they are turned into rows for the team detail. The input is built in memory with partido(), so
 * order, names and scores are known exactly. A last test covers the letters given to groups.
 */
#include "screens/standings/team_filter.h"
#include "screens/standings/group_letter.h"
#include "standings/standings_fixture.h"

#include <gtest/gtest.h>

namespace velmora::standings {
namespace {

using testing::partido;

constexpr const char* kLiga = "English Premier League | Jornada 17";
constexpr const char* kCopa = "Champions League | Fase de Grupos";

// Turns rows into short "home v away" texts, so one comparison covers both the selection and its
// order and a failure is easy to read.
std::vector<std::string> rivales(const std::vector<screens::PartidoEquipo>& list) {
    std::vector<std::string> out;
    for (const auto& p : list) {
        out.push_back(p.equipo_local + " v " + p.equipo_visitante);
    }
    return out;
}

// The club is asked for in small letters while the records hold capitals. It may play at home or
// away, and "LIVERPOOLS" must not match, so the whole name counts and not just its beginning.
TEST(TeamFilter, KeepsOnlyTheClubsMatchesOfThatCompetitionInListOrder) {
    const std::vector<feed::Partido> matches = {
        partido("LIVERPOOL", "NAPOLI", kCopa, "2018-12-11", 1, 0),
        partido("LIVERPOOL", "MANCHESTER UNITED", kLiga, "2018-12-16", 3, 1),
        partido("ARSENAL", "HUDDERSFIELD TOWN", kLiga, "2018-12-08"),
        partido("WOLVERHAMPTON", "LIVERPOOL", kLiga, "2018-12-21"),
        partido("LIVERPOOLS", "CHELSEA", kLiga, "2018-12-22"),
    };
    const struct {
        const char* label;
        std::vector<std::string> esperados;
    } cases[] = {
        {"English Premier League", {"LIVERPOOL v MANCHESTER UNITED", "WOLVERHAMPTON v LIVERPOOL"}},
        {"Champions League", {"LIVERPOOL v NAPOLI"}},
        {"Copa del Rey", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rivales(teamFixtures("liverpool", matches, c.label)), c.esperados)
            << c.label;
    }
}

TEST(TeamFilter, FindsAClubWhoseMatchRecordsHoldItsNameWithACapitalAccent) {
    const std::vector<feed::Partido> matches = {
        partido("ATLÚTICO SÚR", "FC PORTO", kCopa, "2018-12-11"),
        partido("FC PORTO", "ATLÚTICO SÚR", kCopa, "2018-12-12"),
    };
    EXPECT_EQ(teamFixtures("atlútico súr", matches, "Champions League").size(), 2u);
    // The name passed in has to be in small letters, accents included: a capital Ú in it finds
    // nothing, although the records themselves hold that letter.
    EXPECT_TRUE(teamFixtures("atlÚtico sÚr", matches, "Champions League").empty());
}

TEST(TeamFilter, CopiesTheFieldsTheTeamDetailShows) {
    feed::Partido jugado = partido("LIVERPOOL", "NAPOLI", kCopa, "2018-12-11", 1, 0);
    jugado.hora = "20:00:00";
    jugado.fecha_detalles = " 11 December 2018";
    const feed::Partido pendiente = partido("NAPOLI", "LIVERPOOL", kCopa, "2018-12-12");
    feed::Partido middle = partido("LIVERPOOL", "PSG", kCopa, "2018-12-13");
    middle.resul_local = 2; // a home score alone is no result

    // "Champions" is shorter than the competition's name and still selects it, so a partial label
    // is enough here, unlike a partial club name.
    const auto list = teamFixtures("liverpool", {jugado, pendiente, middle}, "Champions");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].fecha_partido, "2018-12-11");
    EXPECT_EQ(list[0].fecha_detalles, " 11 December 2018");
    EXPECT_EQ(list[0].fase, kCopa);
    // The score is written home first, and a match with both scores counts as "Final". Without a
    // result the text stays empty, not "0 - 0".
    EXPECT_EQ(list[0].resultado, "1 - 0");
    EXPECT_EQ(list[0].estado, "Final");
    // The seconds are cut off: "20:00:00" becomes "20:00".
    EXPECT_EQ(list[0].hora, "20:00");
    EXPECT_EQ(list[1].resultado, "");
    EXPECT_EQ(list[1].estado, "Pendiente");
    EXPECT_EQ(list[2].resultado, "");
}

TEST(GroupLetters, EightGroupsReadAToHAndLaterOnesGoOn) {
    // Index 25 is the last single letter. Index 26 starts again with two letters, "AA", and 27
    // gives "AB", as in spreadsheet columns.
    const std::pair<std::size_t, const char*> cases[] = {{0, "A"},  {7, "H"},   {8, "I"},  {9, "J"},
                                                         {25, "Z"}, {26, "AA"}, {27, "AB"}};
    for (const auto& [index, letra] : cases) {
        EXPECT_EQ(groupLetter(index), letra) << index;
    }
}

} // namespace
} // namespace velmora::standings
