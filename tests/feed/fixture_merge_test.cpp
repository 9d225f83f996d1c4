// What a quiet refresh writes into the listed fixtures: the live fields of the fixture that a
// fresh copy stands for, found by its teams and stage, and nothing else.

#include "feed/fixture_merge.h"

#include <gtest/gtest.h>

namespace velmora::feed {
namespace {

Partido fixture(const char* home, const char* away, const char* stage) {
    Partido p;
    p.write({.eq_local = home, .eq_visitante = away, .fase = stage});
    p.estado = "LIVE";
    p.fecha = "2018-12-11";
    p.hora = "21:00:00";
    p.kickoffUtc = 1544558400;
    p.resul_local = 0;
    p.resul_visit = 0;
    p.estadio = "Anfield";
    p.formacion_local = "4-4-2/A/B";
    return p;
}

constexpr const char* kLeague = "English Premier League | Jornada 16";
constexpr const char* kCup = "Champions League | Grupo A";

std::pmr::vector<Partido> listed() {
    return {fixture("LIVERPOOL", "ARSENAL", kLeague), fixture("ARSENAL", "LIVERPOOL", kLeague),
            fixture("LIVERPOOL", "ARSENAL", kCup)};
}

TEST(FixtureMerge, AChangedScoreLandsOnTheFixtureWithTheSameTeamsAndStageOnly) {
    auto list = listed();
    Partido goal = fixture("LIVERPOOL", "ARSENAL", kCup);
    goal.resul_local = 1;
    const MatchEvent events[] = {{"goal", "L 12' Salah"}};
    goal.write({.eventos = events});
    goal.posesion = "55-45";
    const auto merged =
        mergeFixtures(list, std::vector<Partido>{fixture("ARSENAL", "LIVERPOOL", kLeague), goal});
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].position, 2u);
    EXPECT_EQ(merged[0].before.resul_local, 0);
    EXPECT_FALSE(merged[0].before.eventos);
    EXPECT_EQ(list[2].resul_local, 1);
    ASSERT_TRUE(list[2].eventos);
    EXPECT_EQ(list[2].eventos->at(0).caption, "L 12' Salah");
    EXPECT_EQ(list[2].posesion, "55-45");
    // The same teams in the league, either way round, are other fixtures.
    EXPECT_EQ(list[0].resul_local, 0);
    EXPECT_EQ(list[1].resul_local, 0);
}

TEST(FixtureMerge, EachLiveFieldCountsAsAChange) {
    const struct {
        const char* name;
        void (*edit)(Partido&);
    } cases[] = {
        {"away score", [](Partido& p) { p.resul_visit = 2; }},
        {"state", [](Partido& p) { p.estado = "FINISHED"; }},
        {"message", [](Partido& p) { p.mensaje = "Gana en penales"; }},
        {"next round", [](Partido& p) { p.siguiente_ronda = 1; }},
        {"event text",
         [](Partido& p) {
             const MatchEvent events[] = {{"red", "V 50' X"}};
             p.write({.eventos = events});
         }},
        {"shoot-out",
         [](Partido& p) {
             p.write({.penalties = ShootOutTexts{"A/G", "B/F"}});
         }},
        {"moved kick-off",
         [](Partido& p) {
             p.kickoffUtc = *p.kickoffUtc + 86400;
             p.fecha = "2018-12-12";
             p.fecha_detalles = " 12 Diciembre 2018";
         }},
    };
    for (const auto& c : cases) {
        auto list = listed();
        Partido fresh = list[0];
        c.edit(fresh);
        const auto merged = mergeFixtures(list, std::vector<Partido>{fresh});
        ASSERT_EQ(merged.size(), 1u) << c.name;
        EXPECT_EQ(merged[0].position, 0u) << c.name;
        EXPECT_EQ(list[0].estado, fresh.estado) << c.name;
        EXPECT_EQ(list[0].kickoffUtc, fresh.kickoffUtc) << c.name;
        EXPECT_EQ(list[0].fecha, fresh.fecha) << c.name;
        EXPECT_EQ(list[0].mensaje, fresh.mensaje) << c.name;
        EXPECT_EQ(list[0].penalties.has_value(), fresh.penalties.has_value()) << c.name;
    }
}

TEST(FixtureMerge, UnchangedUnknownAndNonLiveFieldsLeaveTheListAsItWas) {
    auto list = listed();
    Partido lineUp = list[1];
    lineUp.formacion_local = "3-5-2/C/D";
    lineUp.estadio = "Emirates";
    const auto merged = mergeFixtures(
        list, std::vector<Partido>{list[0], fixture("CHELSEA", "FULHAM", kLeague), lineUp});
    EXPECT_TRUE(merged.empty());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].formacion_local, "4-4-2/A/B");
    EXPECT_EQ(list[1].estadio, "Anfield");
}

TEST(FixtureMerge, ChangesComeInListOrderWhateverTheDocumentOrder) {
    auto list = listed();
    std::vector<Partido> fresh{list[2], list[0]};
    fresh[0].resul_local = 3;
    fresh[1].resul_local = 1;
    const auto merged = mergeFixtures(list, fresh);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].position, 0u);
    EXPECT_EQ(merged[1].position, 2u);
}

TEST(FixtureMerge, AFixtureListedTwiceTakesTheFreshCopiesInOrder) {
    std::pmr::vector<Partido> list{fixture("A", "B", kLeague), fixture("A", "B", kLeague)};
    Partido first = list[0];
    Partido second = list[1];
    second.resul_visit = 4;
    const auto merged = mergeFixtures(list, std::vector<Partido>{first, second});
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].position, 1u);
    EXPECT_EQ(list[0].resul_visit, 0);
    EXPECT_EQ(list[1].resul_visit, 4);
}

TEST(FixtureMerge, ACopyThatGoesBackOnAListedFixtureLeavesItAlone) {
    const struct {
        const char* name;
        const char* listedState;
        int listedHome;
        const char* freshState;
        int freshHome;
        bool taken;
    } cases[] = {
        {"finished, then in play again", "FINISHED", 2, "LIVE", 2, false},
        {"finished, then a lower score", "FINISHED", 2, "FINISHED", 1, false},
        {"a goal taken back in play", "LIVE", 2, "LIVE", 1, true},
        {"in play, then finished lower", "LIVE", 2, "FINISHED", 1, false},
        {"in play, then finished", "LIVE", 2, "FINISHED", 2, true},
    };
    for (const auto& c : cases) {
        std::pmr::vector<Partido> list{fixture("LIVERPOOL", "ARSENAL", kLeague)};
        list[0].write({.estado = c.listedState});
        list[0].resul_local = c.listedHome;
        Partido fresh = fixture("LIVERPOOL", "ARSENAL", kLeague);
        fresh.write({.estado = c.freshState});
        fresh.resul_local = c.freshHome;
        const auto merged = mergeFixtures(list, std::vector<Partido>{fresh});
        EXPECT_EQ(merged.size(), c.taken ? 1u : 0u) << c.name;
        EXPECT_EQ(list[0].estado, c.taken ? c.freshState : c.listedState) << c.name;
        EXPECT_EQ(list[0].resul_local, c.taken ? c.freshHome : c.listedHome) << c.name;
    }
}

} // namespace
} // namespace velmora::feed
