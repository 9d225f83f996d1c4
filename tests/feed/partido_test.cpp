// SPDX-License-Identifier: MIT
// How a match record takes its texts: each write copies into the record's own memory, a copy
// owns its memory, a move hands it over, and no runtime text can be assigned past the record.

#include "feed/records.h"

#include <gtest/gtest.h>
#include <memory_resource>
#include <string>
#include <type_traits>
#include <vector>

namespace velmora::feed {
namespace {

// A field can take nothing that may not outlive it; a view made at run time does not compile
// either, since only a literal converts to what a field is assigned.
static_assert(!std::is_assignable_v<HeldText&, const std::string&>);
static_assert(!std::is_assignable_v<HeldText&, const HeldText&>);
static_assert(!std::is_assignable_v<HeldOptional<HeldText>&, const std::string&>);
static_assert(!std::is_assignable_v<HeldOptional<EventList>&, const EventList&>);
static_assert(!std::is_assignable_v<HeldOptional<Penalties>&, const Penalties&>);

// Texts made at run time, which the test then overwrites: a record still pointing at one reads
// the new bytes, or freed memory under the address sanitizer.
struct Scratch {
    std::string home = "LIVERPOOL";
    std::string stage = "Champions League | Grupo C";
    std::string lineup = "Alisson/Alexander-Arnold,Gomez,Van Dijk,Robertson/Salah";
    std::string caption = "L-24' Mane";
    std::string kicks = "Salah/T,Milner/F";

    void spoil() {
        for (std::string* text : {&home, &stage, &lineup, &caption, &kicks}) {
            text->assign(text->size(), '#');
        }
    }
};

Partido written(Scratch& s) {
    Partido p;
    const MatchEvent events[] = {{"goal", s.caption}, {"red", "V-80' Fellaini"}};
    p.write({.eq_local = s.home,
             .eventos = events,
             .fase = s.stage,
             .formacion_local = s.lineup,
             .penalties = ShootOutTexts{s.kicks, "Pogba/T"}});
    return p;
}

void expectWritten(const Partido& p) {
    EXPECT_EQ(p.eq_local, "LIVERPOOL");
    EXPECT_EQ(p.fase, "Champions League | Grupo C");
    EXPECT_EQ(p.formacion_local, "Alisson/Alexander-Arnold,Gomez,Van Dijk,Robertson/Salah");
    ASSERT_TRUE(p.eventos);
    ASSERT_EQ(p.eventos->size(), 2u);
    EXPECT_EQ(p.eventos->at(0), MatchEvent("goal", "L-24' Mane"));
    EXPECT_EQ(p.eventos->at(1), MatchEvent("red", "V-80' Fellaini"));
    ASSERT_TRUE(p.penalties);
    EXPECT_EQ(p.penalties->home, "Salah/T,Milner/F");
    EXPECT_EQ(p.penalties->away, "Pogba/T");
}

TEST(MatchRecordWrite, TheRecordKeepsItsOwnCopyOfEveryText) {
    Scratch scratch;
    const Partido p = written(scratch);
    scratch.spoil();
    expectWritten(p);
    EXPECT_FALSE(p.estadio);
    EXPECT_EQ(p.estado, "");
}

TEST(MatchRecordWrite, AWriteKeepsWhatItDoesNotSet) {
    Scratch scratch;
    Partido p = written(scratch);
    scratch.spoil();
    // The texts of the first write move to the new block, whose old one is freed.
    p.write({.estado = "LIVE", .mensaje = "Global 2-2"});
    p.write({.mensaje = "Global 3-2"});
    expectWritten(p);
    EXPECT_EQ(p.estado, "LIVE");
    EXPECT_EQ(p.mensaje, "Global 3-2");
}

TEST(MatchRecordWrite, AWriteMayTakeTheRecordsOwnTexts) {
    Partido p;
    const std::string home = "EVERTON";
    const std::string away = "LIVERPOOL";
    p.write({.eq_local = home, .eq_visitante = away});
    p.write({.eq_local = p.eq_visitante, .eq_visitante = p.eq_local, .mensaje = p.eq_local});
    EXPECT_EQ(p.eq_local, "LIVERPOOL");
    EXPECT_EQ(p.eq_visitante, "EVERTON");
    EXPECT_EQ(p.mensaje, "EVERTON");
}

TEST(MatchRecordWrite, PresentButEmptyIsNotAbsent) {
    Partido p;
    p.write({.estadio = "", .eventos = std::span<const MatchEvent>()});
    const Partido copy = p;
    for (const Partido* record : std::vector<const Partido*>{&p, &copy}) {
        ASSERT_TRUE(record->estadio);
        EXPECT_TRUE(record->estadio->empty());
        ASSERT_TRUE(record->eventos);
        EXPECT_TRUE(record->eventos->empty());
        EXPECT_FALSE(record->tv);
        EXPECT_FALSE(record->penalties);
    }
    p.estadio.reset();
    p.eventos = std::nullopt;
    EXPECT_FALSE(p.estadio);
    EXPECT_FALSE(p.eventos);
}

TEST(MatchRecordCopy, ACopyOwnsItsTextsWhateverTheOriginalIsMadeOf) {
    Scratch scratch;
    std::pmr::monotonic_buffer_resource arena;
    std::pmr::vector<Partido> listed(&arena);
    listed.push_back(written(scratch));
    listed[0].resul_local = 2;
    listed[0].kickoffUtc = 1544558400;
    const Partido copy = listed[0];
    std::vector<Partido> rows(listed.begin(), listed.end());
    // The original changes and its arena goes; the copies read as before.
    listed[0].write({.eq_local = "EVERTON", .formacion_local = "x"});
    std::construct_at(&listed, &arena);
    arena.release();
    for (const Partido* kept : std::vector<const Partido*>{&copy, &rows[0]}) {
        expectWritten(*kept);
        EXPECT_EQ(kept->resul_local, 2);
        EXPECT_EQ(kept->kickoffUtc, 1544558400);
    }
}

TEST(MatchRecordMove, AMoveHandsTheTextsOverAndLeavesTheSourceEmpty) {
    Scratch scratch;
    Partido source = written(scratch);
    const Partido moved = std::move(source);
    expectWritten(moved);
    EXPECT_TRUE(source.eq_local.empty());
    EXPECT_FALSE(source.eventos);
    EXPECT_FALSE(source.formacion_local);
}

TEST(MatchRecordMove, AMoveIntoOtherMemoryCopiesAndLeavesTheSourceWhole) {
    Scratch scratch;
    std::pmr::monotonic_buffer_resource arena;
    std::pmr::vector<Partido> listed(&arena);
    listed.emplace_back();
    Partido source = written(scratch);
    listed[0] = std::move(source);
    expectWritten(listed[0]);
    expectWritten(source);
}

} // namespace
} // namespace velmora::feed
