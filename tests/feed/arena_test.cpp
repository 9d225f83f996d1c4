// Where the records' memory comes from: the lists' arena for what they hold, the default
// resource for any copy a screen keeps, and nothing of the old arena after a reset.

#include "feed/builder_rig.h"
#include "feed/fixture_merge.h"

#include <array>
#include <gtest/gtest.h>
#include <memory_resource>
#include <optional>
#include <vector>

namespace velmora::feedtest {
namespace {

using feed::Partido;

// Long enough that no text fits in the string itself, so every one takes memory.
constexpr const char* kStage = "English Premier League | Jornada 16 of the season";

// A league document with one of everything a record holds.
void buildLeague(BuilderRig& rig) {
    const std::string fixture = BuilderRig::fixture(
        "Wolverhampton Wanderers", "Brighton and Hove Albion", "2018-12-15T15:00:00Z", kStage,
        R"("stadium": "Molineux Stadium, Wolverhampton", "tv": "Premier Sports 1 HD channel",
           "posession": "55% - 45% possession split", "localSquad": "1-4-4-2 formation text",
           "events": [{"goal": "Raul Jimenez scores at minute 17"}],
           "penalties": {"home": "Neves/T,Moutinho/T,Jimenez/F", "away": "Gross/T,March/T,Murray/F"})");
    const std::string extra =
        R"("standings": [[{"teamName": "Wolverhampton Wanderers FC", "playedGames": 16,
             "goals": 20, "goalsAgainst": 18, "points": 25}]],
           "squads": [{"team": "Wolverhampton Wanderers", "date": "2018-12-08",
             "porteros": "Rui Patricio, John Ruddy", "defensores": "Conor Coady, Willy Boly",
             "centrocampistas": "Ruben Neves, Joao Moutinho", "delanteros": "Raul Jimenez"}])";
    ASSERT_FALSE(
        rig.builder.leagueFixtures(BuilderRig::document({fixture}, extra), "en", "league"));
    ASSERT_FALSE(rig.builder.scorers(
        R"([{"player": "Raul Jimenez Rodriguez", "team": "Wolverhampton Wanderers FC",
             "minutesPlayed": "1440 minutes played", "goals": 5, "assists": 4, "shots": 30,
             "target": 12}])",
        rig.lists.retornarGoleadores(), "scorers"));
}

// Every text and list of the first record of each list, by name, with the memory it uses.
std::vector<std::pair<std::string, std::pmr::memory_resource*>> memoryOf(const Partido& p) {
    return {{"eq_local", p.eq_local.get_allocator().resource()},
            {"eq_visitante", p.eq_visitante.get_allocator().resource()},
            {"fase", p.fase.get_allocator().resource()},
            {"fecha_detalles", p.fecha_detalles.get_allocator().resource()},
            {"estadio", p.estadio->get_allocator().resource()},
            {"tv", p.tv->get_allocator().resource()},
            {"posesion", p.posesion->get_allocator().resource()},
            {"formacion_local", p.formacion_local->get_allocator().resource()},
            {"eventos", p.eventos->get_allocator().resource()},
            {"eventos[0].caption", p.eventos->at(0).caption.get_allocator().resource()},
            {"penalties.home", p.penalties->home.get_allocator().resource()}};
}

TEST(RecordMemory, EveryListedTextComesFromTheListsArena) {
    BuilderRig rig;
    buildLeague(rig);
    auto& matches = rig.lists.retornarPartidos().partido;
    ASSERT_EQ(matches.size(), 1u);
    std::pmr::memory_resource* arena = matches.get_allocator().resource();
    ASSERT_NE(arena, std::pmr::get_default_resource());
    for (const auto& [name, resource] : memoryOf(matches[0])) {
        EXPECT_EQ(resource, arena) << name;
    }
    const auto& day = rig.lists.retornarPartidos().cat_fecha.at(0);
    EXPECT_EQ(day.fecha_formato.get_allocator().resource(), arena);
    EXPECT_EQ(day.fase.at(0).stage.get_allocator().resource(), arena);
    EXPECT_EQ(rig.lists.retornarPosiciones().at(0).at(0).equipos.get_allocator().resource(), arena);
    EXPECT_EQ(rig.lists.retornarEquipos().at(0).porteros.get_allocator().resource(), arena);
    EXPECT_EQ(rig.lists.retornarGoleadores().at(0).minutos_jugados.get_allocator().resource(),
              arena);
}

TEST(RecordMemory, CopiesAScreenKeepsOwnTheirMemoryAndOutliveAReset) {
    BuilderRig rig;
    buildLeague(rig);
    const Partido& listed = rig.lists.retornarPartidos().partido.at(0);
    // The ways screens keep records: a plain copy, one in an optional, copies of a whole list.
    const Partido copy = listed;
    std::optional<Partido> held;
    held = listed;
    const std::vector<Partido> rows(rig.lists.retornarPartidos().partido.begin(),
                                    rig.lists.retornarPartidos().partido.end());
    const std::pmr::vector<feed::Goleador> scorers = rig.lists.retornarGoleadores();
    std::optional<feed::PlantillaEquipo> squad;
    squad = rig.lists.retornarEquipos().at(0);
    const std::array<const Partido*, 3> keptMatches{&copy, &*held, &rows[0]};
    for (const Partido* kept : keptMatches) {
        for (const auto& [name, resource] : memoryOf(*kept)) {
            EXPECT_EQ(resource, std::pmr::get_default_resource()) << name;
        }
    }
    EXPECT_EQ(scorers[0].jugador.get_allocator().resource(), std::pmr::get_default_resource());
    EXPECT_EQ(squad->delanteros.get_allocator().resource(), std::pmr::get_default_resource());

    // A second download over the released arena; under the address sanitizer a copy still
    // pointing into the old one fails here.
    rig.lists.resetArrays();
    buildLeague(rig);
    for (const Partido* kept : keptMatches) {
        EXPECT_EQ(kept->eq_local, "WOLVERHAMPTON WANDERERS");
        EXPECT_EQ(kept->estadio, "Molineux Stadium, Wolverhampton");
        EXPECT_EQ(kept->eventos->at(0).caption, "Raul Jimenez scores at minute 17");
        EXPECT_EQ(kept->penalties->away, "Gross/T,March/T,Murray/F");
    }
    EXPECT_EQ(scorers[0].minutos_jugados, "1440 minutes played");
    EXPECT_EQ(squad->centrocampistas, "Ruben Neves, Joao Moutinho");
}

TEST(RecordMemory, ACopyAssignedIntoAListedRecordStaysInTheArena) {
    BuilderRig rig;
    buildLeague(rig);
    auto& matches = rig.lists.retornarPartidos().partido;
    Partido changed = matches.at(0);
    changed.estado = "FINISHED after extra time and penalties";
    changed.mensaje = "A message long enough to need memory of its own";
    matches[0] = changed;
    std::pmr::memory_resource* arena = matches.get_allocator().resource();
    EXPECT_EQ(matches[0].estado.get_allocator().resource(), arena);
    EXPECT_EQ(matches[0].estado, "FINISHED after extra time and penalties");
    // The record had no message: the one it takes is made in the arena too.
    ASSERT_TRUE(matches[0].mensaje);
    EXPECT_EQ(matches[0].mensaje->get_allocator().resource(), arena);
    for (const auto& [name, resource] : memoryOf(matches[0])) {
        EXPECT_EQ(resource, arena) << name;
    }
}

// The lists free their arena without destroying their records, so a write that left memory of
// another resource in a listed record would leak it. Each way of writing one keeps it in the
// arena, members the record lacked before included.
TEST(RecordMemory, WritesIntoAListedRecordStayInTheArena) {
    const struct {
        const char* name;
        void (*write)(std::pmr::vector<Partido>& listed, const Partido& changed);
    } cases[] = {
        {"move assignment",
         [](std::pmr::vector<Partido>& listed, const Partido& changed) {
             Partido moved = changed;
             listed[0] = std::move(moved);
         }},
        {"a quiet refresh's merge",
         [](std::pmr::vector<Partido>& listed, const Partido& changed) {
             ASSERT_EQ(mergeFixtures(listed, std::vector<Partido>{changed}).size(), 1u);
         }},
    };
    for (const auto& c : cases) {
        BuilderRig rig;
        ASSERT_FALSE(rig.builder.leagueFixtures(
            BuilderRig::document({BuilderRig::fixture("Wolverhampton Wanderers", "Brighton",
                                                      "2018-12-15T15:00:00Z", kStage)}),
            "en", "league"));
        auto& matches = rig.lists.retornarPartidos().partido;
        Partido changed = matches.at(0);
        changed.estado = "IN_PLAY and long enough to need memory";
        changed.mensaje = "A message long enough to need memory of its own";
        changed.posesion = "55% - 45% possession split";
        changed.eventos =
            std::pmr::vector<feed::MatchEvent>{{"goal", "Raul Jimenez scores at minute 17"}};
        changed.penalties.emplace("Neves/T,Moutinho/T,Jimenez/F", "Gross/T,March/T,Murray/F");
        c.write(matches, changed);

        std::pmr::memory_resource* arena = matches.get_allocator().resource();
        const Partido& p = matches[0];
        ASSERT_TRUE(p.mensaje && p.posesion && p.eventos && p.penalties) << c.name;
        EXPECT_EQ(p.estado, "IN_PLAY and long enough to need memory") << c.name;
        EXPECT_EQ(p.eventos->at(0).caption, "Raul Jimenez scores at minute 17") << c.name;
        for (const auto* resource :
             {p.estado.get_allocator().resource(), p.mensaje->get_allocator().resource(),
              p.posesion->get_allocator().resource(), p.eventos->get_allocator().resource(),
              p.eventos->at(0).caption.get_allocator().resource(),
              p.penalties->away.get_allocator().resource()}) {
            EXPECT_EQ(resource, arena) << c.name;
        }
    }
}

TEST(RecordMemory, AResetLeavesEveryListEmptyAndHoldingNothing) {
    BuilderRig rig;
    buildLeague(rig);
    rig.lists.resetArrays();
    auto [days, matches] = rig.lists.retornarPartidos();
    EXPECT_EQ(days.capacity(), 0u);
    EXPECT_EQ(matches.capacity(), 0u);
    EXPECT_EQ(rig.lists.retornarPosiciones().capacity(), 0u);
    EXPECT_EQ(rig.lists.retornarEquipos().capacity(), 0u);
    EXPECT_EQ(rig.lists.retornarGoleadores().capacity(), 0u);
    buildLeague(rig);
    EXPECT_EQ(rig.lists.retornarPartidos().partido.size(), 1u);
    EXPECT_EQ(rig.lists.retornarPartidos().cat_fecha.size(), 1u);
}

} // namespace
} // namespace velmora::feedtest
