// SPDX-License-Identifier: MIT
// Where the records' memory comes from: the lists' arena for what they hold, the default
// resource for any copy a screen keeps, and nothing of the old arena after a reset.

#include "feed/builder_rig.h"
#include "feed/fixture_merge.h"

#include <array>
#include <gtest/gtest.h>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velmora::feedtest {
namespace {

using feed::MatchEvent;
using feed::Partido;

// Long enough that no text fits in the string itself, so every one takes memory.
constexpr const char* kStage = "English Premier League | Jornada 16 of the season";

// Every capital W, M, B, J and H of `text` made `letter`: texts of the same lengths, and the same
// keys, since no key has those letters.
std::string lettered(std::string text, char letter) {
    for (char& c : text) {
        c = std::string_view("WMBJH").find(c) == std::string_view::npos ? c : letter;
    }
    return text;
}

// A league document with one of everything a record holds; `letter` changes its texts.
void buildLeague(BuilderRig& rig, std::optional<char> letter = std::nullopt) {
    const auto texts = [letter](std::string text) {
        return letter ? lettered(std::move(text), *letter) : text;
    };
    const std::string document =
        FixtureDocument(kStage)
            .match("Wolverhampton Wanderers", "Brighton and Hove Albion")
            .kickoff("2018-12-15T15:00:00Z")
            .text("stadium", "Molineux Stadium, Wolverhampton")
            .text("tv", "Premier Sports 1 HD channel")
            .text("posession", "55% - 45% possession split")
            .text("localSquad", "1-4-4-2 formation text")
            .goal("Raul Jimenez scores at minute 17")
            .penalties("Neves/T,Moutinho/T,Jimenez/F", "Gross/T,March/T,Murray/F")
            .section("standings", R"([[{"teamName": "Wolverhampton Wanderers FC",
                "playedGames": 16, "goals": 20, "goalsAgainst": 18, "points": 25}]])")
            .section("squads", R"([{"team": "Wolverhampton Wanderers", "date": "2018-12-08",
                "porteros": "Rui Patricio, John Ruddy", "defensores": "Conor Coady, Willy Boly",
                "centrocampistas": "Ruben Neves, Joao Moutinho", "delanteros": "Raul Jimenez"}])")
            .text();
    ASSERT_FALSE(rig.builder.leagueFixtures(texts(document), "en", "league"));
    // As its detail opening reads them, so that every text of the record is in the arena.
    rig.lists.readDetails(0);
    ASSERT_FALSE(rig.builder.scorers(
        texts(R"([{"player": "Raul Jimenez Rodriguez", "team": "Wolverhampton Wanderers FC",
             "minutesPlayed": "1440 minutes played", "goals": 5, "assists": 4, "shots": 30,
             "target": 12}])"),
        rig.lists.retornarGoleadores(), "scorers"));
}

// What is taken from the default resource and not given back while it stands: the memory of
// the default resource, which every record made without an allocator (what a screen keeps) uses,
// that something still holds.
class DefaultMemoryHeld : public std::pmr::memory_resource {
public:
    DefaultMemoryHeld() : previous_(std::pmr::set_default_resource(this)) {}
    ~DefaultMemoryHeld() override { std::pmr::set_default_resource(previous_); }
    DefaultMemoryHeld(const DefaultMemoryHeld&) = delete;
    DefaultMemoryHeld& operator=(const DefaultMemoryHeld&) = delete;

    std::ptrdiff_t bytes() const { return bytes_; }

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        bytes_ += static_cast<std::ptrdiff_t>(bytes);
        return previous_->allocate(bytes, alignment);
    }
    void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override {
        bytes_ -= static_cast<std::ptrdiff_t>(bytes);
        previous_->deallocate(p, bytes, alignment);
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    std::pmr::memory_resource* previous_;
    std::ptrdiff_t bytes_ = 0;
};

// Every text of a record as it reads, by name.
std::vector<std::pair<std::string, std::string>> textsOf(const Partido& p) {
    return {{"eq_local", std::string(p.eq_local)},
            {"eq_visitante", std::string(p.eq_visitante)},
            {"fase", std::string(p.fase)},
            {"fecha", std::string(p.fecha)},
            {"hora", std::string(p.hora)},
            {"estado", std::string(p.estado)},
            {"fecha_detalles", std::string(p.fecha_detalles)},
            {"estadio", std::string(p.estadio.value_or("-"))},
            {"tv", std::string(p.tv.value_or("-"))},
            {"posesion", std::string(p.posesion.value_or("-"))},
            {"formacion_local", std::string(p.formacion_local.value_or("-"))},
            {"eventos[0]", p.eventos ? std::string(p.eventos->at(0).kind) + ":" +
                                           std::string(p.eventos->at(0).caption)
                                     : "-"},
            {"penalties",
             p.penalties ? std::string(p.penalties->home) + "|" + std::string(p.penalties->away)
                         : "-"}};
}

TEST(RecordMemory, EveryListedTextComesFromTheListsArena) {
    BuilderRig rig;
    {
        const DefaultMemoryHeld held;
        buildLeague(rig);
        EXPECT_EQ(held.bytes(), 0);
    }
    auto& matches = rig.lists.retornarPartidos().partido;
    ASSERT_EQ(matches.size(), 1u);
    const auto texts = textsOf(matches[0]);
    // A text left pointing into the document or the decoder's scratch would read freed memory
    // here under the address sanitizer, or changed bytes without it.
    rig.builder.chainEnded();
    ASSERT_FALSE(rig.builder.scorers(R"([{"player": "Someone Else Entirely", "team": "Other FC",
        "minutesPlayed": "90", "goals": 1, "assists": 0, "shots": 1, "target": 1}])",
                                     rig.lists.retornarGoleadoresChampions(), "cup scorers"));
    EXPECT_EQ(textsOf(matches[0]), texts);
    EXPECT_EQ(texts[0].second, "WOLVERHAMPTON WANDERERS");
    EXPECT_EQ(texts[11].second, "goal:Raul Jimenez scores at minute 17");
    EXPECT_EQ(texts[12].second, "Neves/T,Moutinho/T,Jimenez/F|Gross/T,March/T,Murray/F");
}

TEST(RecordMemory, TextsADownloadRepeatsAreHeldOnceAndCopiesTakeTheirOwn) {
    BuilderRig rig;
    ASSERT_FALSE(rig.builder.leagueFixtures(FixtureDocument(kStage)
                                                .match("Wolves", "Brighton")
                                                .kickoff("2018-12-15T15:00:00Z")
                                                .goal("a")
                                                .goal("b")
                                                .match("Brighton", "Wolves")
                                                .kickoff("2018-12-15T15:00:00Z")
                                                .goal("a")
                                                .goal("b")
                                                .text(),
                                            "en", "league"));
    const auto& matches = rig.lists.retornarPartidos().partido;
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].eq_local.data(), matches[1].eq_visitante.data());
    EXPECT_EQ(matches[0].fase.data(), matches[1].fase.data());
    // A date is shorter than the lookup that would share it, so each record holds its own.
    EXPECT_EQ(matches[0].fecha, matches[1].fecha);
    EXPECT_NE(matches[0].fecha.data(), matches[1].fecha.data());
    EXPECT_EQ(matches[0].fecha_detalles, matches[1].fecha_detalles);
    EXPECT_EQ(matches[0].eventos->at(0).kind.data(), matches[1].eventos->at(1).kind.data());
    EXPECT_NE(matches[0].eventos->at(0).caption.data(), matches[1].eventos->at(0).caption.data());

    const Partido copy = matches[0];
    EXPECT_NE(copy.fase.data(), matches[0].fase.data());
    EXPECT_EQ(textsOf(copy), textsOf(matches[0]));
}

// A second download writes over the memory of the first; a kept copy still pointing into it
// reads the new texts, and under the address sanitizer fails on the poisoned chunks first.
TEST(RecordMemory, CopiesAScreenKeepsOwnTheirMemoryAndOutliveAReset) {
    BuilderRig rig;
    buildLeague(rig);
    const Partido& listed = rig.lists.retornarPartidos().partido.at(0);
    const auto texts = textsOf(listed);
    const char* const stadiumBefore = listed.estadio->data();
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

    rig.lists.resetArrays();
    buildLeague(rig, 'X');
    ASSERT_EQ(rig.lists.retornarPartidos().partido.at(0).estadio->data(), stadiumBefore)
        << "the second download was meant to reuse the first one's memory";
    for (const Partido* kept : keptMatches) {
        EXPECT_EQ(textsOf(*kept), texts);
    }
    EXPECT_EQ(scorers[0].jugador, "Raul Jimenez Rodriguez");
    EXPECT_EQ(squad->centrocampistas, "Ruben Neves, Joao Moutinho");
}

// The lists free their arena without destroying their records, so a write that left memory of
// another resource in a listed record would leak it. Each way of writing one keeps it in the
// arena, members the record lacked before included.
TEST(RecordMemory, WritesIntoAListedRecordStayInTheArena) {
    const MatchEvent goal[] = {{"goal", "Raul Jimenez scores at minute 17"}};
    const auto changedFrom = [&goal](const Partido& listed) {
        Partido changed = listed;
        changed.write({.estado = "IN_PLAY and long enough to need memory",
                       .mensaje = "A message long enough to need memory of its own",
                       .eventos = goal,
                       .posesion = "55% - 45% possession split",
                       .penalties = feed::ShootOutTexts{"Neves/T,Moutinho/T,Jimenez/F",
                                                        "Gross/T,March/T,Murray/F"}});
        return changed;
    };
    const struct {
        const char* name;
        void (*write)(std::pmr::vector<Partido>& listed, std::vector<Partido>& given,
                      const i18n::Traductor& traductor);
    } cases[] = {
        {"copy assignment", [](std::pmr::vector<Partido>& listed, std::vector<Partido>& given,
                               const i18n::Traductor&) { listed[0] = given[0]; }},
        {"move assignment", [](std::pmr::vector<Partido>& listed, std::vector<Partido>& given,
                               const i18n::Traductor&) { listed[0] = std::move(given[0]); }},
        {"a quiet refresh's merge",
         [](std::pmr::vector<Partido>& listed, std::vector<Partido>& given,
            const i18n::Traductor& traductor) {
             const Partido& changed = given[0];
             std::string body = FixtureDocument(kStage)
                                    .match("Wolverhampton Wanderers", "Brighton")
                                    .kickoff("2018-12-15T15:00:00Z")
                                    .state(changed.estado)
                                    .text("message", *changed.mensaje)
                                    .event("goal", changed.eventos->at(0).caption)
                                    .text("posession", *changed.posesion)
                                    .penalties(changed.penalties->home, changed.penalties->away)
                                    .text();
             feed::FixtureMerge merge(traductor);
             merge.index(listed);
             merge.beginRound();
             ASSERT_FALSE(merge.read(listed, body, true, "en", "league"));
             ASSERT_EQ(merge.apply(listed).size(), 1u);
         }},
        {"a write of its own",
         [](std::pmr::vector<Partido>& listed, std::vector<Partido>& given,
            const i18n::Traductor&) {
             const Partido& changed = given[0];
             listed[0].write({.estado = changed.estado,
                              .mensaje = changed.mensaje,
                              .eventos = std::span<const MatchEvent>(*changed.eventos),
                              .posesion = changed.posesion,
                              .penalties = feed::ShootOutTexts{changed.penalties->home,
                                                               changed.penalties->away}});
         }},
    };
    for (const auto& c : cases) {
        BuilderRig rig;
        ASSERT_FALSE(rig.builder.leagueFixtures(FixtureDocument(kStage)
                                                    .match("Wolverhampton Wanderers", "Brighton")
                                                    .kickoff("2018-12-15T15:00:00Z")
                                                    .text(),
                                                "en", "league"));
        auto& matches = rig.lists.retornarPartidos().partido;
        const Partido changed = changedFrom(matches.at(0));
        std::vector<Partido> given{changed};
        {
            const DefaultMemoryHeld held;
            c.write(matches, given, rig.traductor);
            EXPECT_EQ(held.bytes(), 0) << c.name;
        }
        const Partido& p = matches[0];
        ASSERT_TRUE(p.mensaje && p.posesion && p.eventos && p.penalties) << c.name;
        EXPECT_EQ(p.estado, "IN_PLAY and long enough to need memory") << c.name;
        EXPECT_EQ(p.eventos->at(0).caption, "Raul Jimenez scores at minute 17") << c.name;
        EXPECT_EQ(textsOf(p), textsOf(changed)) << c.name;
        EXPECT_EQ(p.eq_local, "WOLVERHAMPTON WANDERERS") << c.name;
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
