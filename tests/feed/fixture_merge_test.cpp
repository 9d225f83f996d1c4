// SPDX-License-Identifier: MIT
// What a quiet refresh writes into the listed fixtures: the live fields of the fixture that a
// fresher copy of its document stands for, found by its teams and stage, and nothing else.

#include "feed/builder_rig.h"
#include "feed/fixture_merge.h"

#include <gtest/gtest.h>

namespace velmora::feedtest {
namespace {

using feed::FixtureMerge;
using feed::MergedFixture;

constexpr const char* kCup = "UEFA Champions League | Grupo A";

// The listed fixtures of one download, and a merge indexed on them.
class Listed {
public:
    explicit Listed(const FixtureDocument& document) : merge(rig.traductor) {
        EXPECT_FALSE(rig.builder.leagueFixtures(document.text(), "es", "league"));
        merge.index(matches());
    }
    std::pmr::vector<feed::Partido>& matches() { return rig.lists.retornarPartidos().partido; }
    // One round with `fresh` as the league document.
    std::vector<MergedFixture> refresh(const FixtureDocument& fresh) {
        std::string body = fresh.text();
        return refresh(body);
    }
    std::vector<MergedFixture> refresh(std::string& body) {
        merge.beginRound();
        problem = merge.read(matches(), body, true, "es", "league");
        return merge.apply(matches());
    }

    BuilderRig rig;
    FixtureMerge merge;
    std::optional<std::string> problem;
};

FixtureDocument evening() {
    return std::move(FixtureDocument()
                         .match("Liverpool", "Arsenal")
                         .live()
                         .score(0, 0)
                         .text("stadium", "Anfield")
                         .match("Arsenal", "Liverpool")
                         .live()
                         .score(0, 0)
                         .match("Liverpool", "Arsenal")
                         .stage(kCup)
                         .live()
                         .score(0, 0));
}

TEST(FixtureMerge, AChangedScoreLandsOnTheFixtureWithTheSameTeamsAndStageOnly) {
    Listed listed(evening());
    const auto merged = listed.refresh(FixtureDocument()
                                           .match("Arsenal", "Liverpool")
                                           .live()
                                           .score(0, 0)
                                           .match("Liverpool", "Arsenal")
                                           .stage(kCup)
                                           .live()
                                           .score(1, 0)
                                           .goal("L 12' Salah")
                                           .text("posession", "55-45"));
    ASSERT_FALSE(listed.problem);
    ASSERT_EQ(merged.size(), 1u);
    const auto& list = listed.matches();
    const std::size_t at = merged[0].position;
    EXPECT_EQ(list[at].fase, kCup);
    EXPECT_EQ(merged[0].before.resul_local, 0);
    EXPECT_FALSE(merged[0].before.eventos);
    EXPECT_EQ(list[at].resul_local, 1);
    ASSERT_TRUE(list[at].eventos);
    EXPECT_EQ(list[at].eventos->at(0).caption, "L 12' Salah");
    EXPECT_EQ(list[at].posesion, "55-45");
    // The same teams in the league, either way round, are other fixtures.
    for (const auto& p : list) {
        if (p.fase != kCup) {
            EXPECT_EQ(p.resul_local, 0) << p.eq_local;
        }
    }
}

TEST(FixtureMerge, EachLiveFieldCountsAsAChange) {
    const struct {
        const char* name;
        void (*edit)(FixtureDocument&);
        bool (*landed)(const feed::Partido&);
    } cases[] = {
        {"away score", [](FixtureDocument& d) { d.score(0, 2); },
         [](const feed::Partido& p) { return p.resul_visit == 2; }},
        {"state", [](FixtureDocument& d) { d.finished(); },
         [](const feed::Partido& p) { return p.estado == "FINISHED"; }},
        {"message", [](FixtureDocument& d) { d.text("message", "Gana en penales"); },
         [](const feed::Partido& p) { return p.mensaje == "Gana en penales"; }},
        {"next round", [](FixtureDocument& d) { d.raw("nextRound", "1"); },
         [](const feed::Partido& p) { return p.siguiente_ronda == 1; }},
        {"event", [](FixtureDocument& d) { d.event("red", "V 50' X"); },
         [](const feed::Partido& p) { return p.eventos && p.eventos->at(0).kind == "red"; }},
        {"shoot-out", [](FixtureDocument& d) { d.penalties("A/G", "B/F"); },
         [](const feed::Partido& p) { return p.penalties && p.penalties->away == "B/F"; }},
        {"score gone", [](FixtureDocument& d) { d.without("result"); },
         [](const feed::Partido& p) { return !p.resul_local && !p.resul_visit; }},
    };
    for (const auto& c : cases) {
        Listed listed(FixtureDocument().match("Liverpool", "Arsenal").live().score(0, 0));
        FixtureDocument fresh;
        fresh.match("Liverpool", "Arsenal").live().score(0, 0);
        c.edit(fresh);
        const auto merged = listed.refresh(fresh);
        ASSERT_EQ(merged.size(), 1u) << c.name;
        EXPECT_TRUE(c.landed(listed.matches()[0])) << c.name;
    }
}

TEST(FixtureMerge, AMovedMatchGetsTheDatesAFullDownloadWouldGiveIt) {
    Listed listed(FixtureDocument().match("Everton", "Burnley"));
    const auto moved =
        FixtureDocument().match("Everton", "Burnley").kickoff("2018-12-14T19:45:00Z");
    ASSERT_EQ(listed.refresh(moved).size(), 1u);
    Listed downloaded(moved);
    const feed::Partido& p = listed.matches()[0];
    const feed::Partido& expected = downloaded.matches()[0];
    EXPECT_EQ(p.kickoffUtc, expected.kickoffUtc);
    EXPECT_EQ(p.fecha, expected.fecha);
    EXPECT_EQ(p.hora, expected.hora);
    EXPECT_EQ(p.fecha_detalles, expected.fecha_detalles);
    EXPECT_EQ(p.fecha, "2018-12-14");
}

TEST(FixtureMerge, KeysARefreshDoesNotReadLeaveTheListAsItWas) {
    Listed listed(evening());
    // A line-up, a stadium of the wrong type and an unknown fixture: none of them is looked at.
    auto fresh = evening();
    fresh.raw("stadium", "17")
        .text("localSquad", "3-5-2/C/D")
        .match("Chelsea", "Fulham")
        .live()
        .score(5, 0);
    EXPECT_TRUE(listed.refresh(fresh).empty());
    EXPECT_FALSE(listed.problem);
    EXPECT_EQ(listed.matches().size(), 3u);
    listed.rig.lists.readDetails(0);
    EXPECT_EQ(listed.matches()[0].estadio, "Anfield");
}

TEST(FixtureMerge, ChangesComeInListOrderAndTheIndexServesRoundAfterRound) {
    Listed listed(evening());
    auto score = [](int cup, int league) {
        return std::move(FixtureDocument()
                             .match("Liverpool", "Arsenal")
                             .stage(kCup)
                             .live()
                             .score(cup, 0)
                             .match("Liverpool", "Arsenal")
                             .live()
                             .score(league, 0));
    };
    const auto first = listed.refresh(score(3, 1));
    ASSERT_EQ(first.size(), 2u);
    EXPECT_LT(first[0].position, first[1].position);
    // The records written in place are still found by the next round.
    const auto second = listed.refresh(score(4, 1));
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(listed.matches()[second[0].position].resul_local, 4);
    EXPECT_EQ(second[0].before.resul_local, 3);
}

TEST(FixtureMerge, AFixtureListedTwiceTakesTheFreshCopiesInOrder) {
    Listed listed(
        FixtureDocument().match("A", "B").live().score(0, 0).match("A", "B").live().score(0, 0));
    const auto merged = listed.refresh(
        FixtureDocument().match("A", "B").live().score(0, 0).match("A", "B").live().score(0, 4));
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(listed.matches()[merged[0].position].resul_visit, 4);
    EXPECT_EQ(listed.matches()[1 - merged[0].position].resul_visit, 0);
}

TEST(FixtureMerge, ABrokenDocumentChangesNothingAndABrokenFixtureOnlyItself) {
    const struct {
        const char* name;
        std::string body;
    } broken[] = {
        {"not JSON", "{\"fixtures\": [{\"homeTeamName\": \"Liverpool\","},
        {"no fixtures", "{\"standings\": []}"},
        {"garbage", "<html>500</html>"},
    };
    for (const auto& c : broken) {
        Listed listed(evening());
        std::string body = c.body;
        EXPECT_TRUE(listed.refresh(body).empty()) << c.name;
        EXPECT_TRUE(listed.problem) << c.name;
    }
    Listed listed(evening());
    auto fresh = FixtureDocument().match("Liverpool", "Arsenal").live().score(2, 0);
    fresh.rawFixture("17").match("Arsenal", "Liverpool").live().score(0, 0).without("status");
    fresh.match("Liverpool", "Arsenal").stage(kCup).live().score(0, 0).raw("message", "[1]");
    const auto merged = listed.refresh(fresh);
    EXPECT_FALSE(listed.problem);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(listed.matches()[merged[0].position].resul_local, 2);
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
        SCOPED_TRACE(c.name);
        Listed listed(FixtureDocument()
                          .match("Liverpool", "Arsenal")
                          .state(c.listedState)
                          .score(c.listedHome, 0));
        const auto merged = listed.refresh(FixtureDocument()
                                               .match("Liverpool", "Arsenal")
                                               .state(c.freshState)
                                               .score(c.freshHome, 0));
        ASSERT_FALSE(listed.problem);
        const feed::Partido& record = listed.matches()[0];
        EXPECT_EQ(merged.size(), c.taken ? 1u : 0u);
        EXPECT_EQ(record.estado, c.taken ? c.freshState : c.listedState);
        EXPECT_EQ(record.resul_local, c.taken ? c.freshHome : c.listedHome);
    }
}

} // namespace
} // namespace velmora::feedtest
