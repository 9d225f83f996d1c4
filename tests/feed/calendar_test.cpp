// SPDX-License-Identifier: MIT
// Match records in the device's local time, the day and stage calendar and the two sorts.

#include "feed/builder_rig.h"
#include "platform/host/host_options.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>

namespace velmora::feedtest {
namespace {

constexpr const char* kCupStage = "UEFA Champions League | Group A";
constexpr const char* kLeagueStage = "English Premier League | Jornada 16";

std::int64_t epochSeconds(const char* utc) {
    return *platform::parseUtcTimestamp(utc) / 1000;
}

std::vector<std::string> homeTeams(const std::pmr::vector<feed::Partido>& matches) {
    std::vector<std::string> order;
    for (const auto& p : matches) {
        order.emplace_back(p.eq_local);
    }
    return order;
}

struct ZoneCase {
    const char* zone;
    const char* utc;
    const char* fecha;
    const char* hora;
    const char* formattedDate;
};

void PrintTo(const ZoneCase& c, std::ostream* os) {
    *os << c.utc << " in " << c.zone;
}

// The zone and the instant, as letters, digits and underscores.
std::string zoneCaseName(const ::testing::TestParamInfo<ZoneCase>& info) {
    std::string name = std::string(info.param.zone) + "_" + info.param.utc;
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

class CalendarZones : public ::testing::TestWithParam<ZoneCase> {};

// Each kick-off goes through the zone's own rules: half-hour offsets keep their minutes, and a
// match past a summer-time change gets that side's offset, whatever the offset at download.
TEST_P(CalendarZones, KickOffIsTheLocalTimeOfTheUtcInstant) {
    const ZoneCase& c = GetParam();
    ZoneScope zone(c.zone);
    BuilderRig rig;
    const auto problem = rig.builder.leagueFixtures(
        FixtureDocument().match("A", "B").kickoff(c.utc).text(), "en", "doc");
    ASSERT_FALSE(problem) << *problem;
    auto [days, matches] = rig.lists.retornarPartidos();
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].fecha, c.fecha);
    EXPECT_EQ(matches[0].hora, c.hora);
    EXPECT_EQ(matches[0].kickoffUtc, epochSeconds(c.utc));
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].fecha, c.fecha);
    EXPECT_EQ(days[0].fecha_formato, c.formattedDate);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, CalendarZones,
    ::testing::Values(ZoneCase{"UTC", "2018-12-11T20:31:07Z", "2018-12-11", "20:31:07",
                               "Tuesday 11, December 2018"},
                      ZoneCase{"Europe/Madrid", "2018-10-27T12:00:00Z", "2018-10-27", "14:00:00",
                               "Saturday 27, October 2018"},
                      ZoneCase{"Europe/Madrid", "2018-10-28T12:00:00Z", "2018-10-28", "13:00:00",
                               "Sunday 28, October 2018"},
                      ZoneCase{"Europe/Madrid", "2018-11-30T23:30:00Z", "2018-12-01", "00:30:00",
                               "Saturday 01, December 2018"},
                      ZoneCase{"Asia/Kolkata", "2018-12-11T18:00:00Z", "2018-12-11", "23:30:00",
                               "Tuesday 11, December 2018"},
                      ZoneCase{"America/St_Johns", "2018-12-11T02:00:00Z", "2018-12-10", "22:30:00",
                               "Monday 10, December 2018"},
                      ZoneCase{"Australia/Adelaide", "2018-12-31T13:45:00Z", "2019-01-01",
                               "00:15:00", "Tuesday 01, January 2019"},
                      ZoneCase{"America/Los_Angeles", "2019-01-01T00:15:00Z", "2018-12-31",
                               "16:15:00", "Monday 31, December 2018"},
                      ZoneCase{"America/Argentina/Buenos_Aires", "2019-01-01T00:15:00Z",
                               "2018-12-31", "21:15:00", "Monday 31, December 2018"}),
    zoneCaseName);

// Hundreds of distinct kick-off times in one document: each record gets the local texts of its
// own instant, not of one converted before it.
TEST(CalendarRecords, EveryKickOffOfAVeryLongDocumentGetsItsOwnLocalTime) {
    ZoneScope zone("UTC");
    BuilderRig rig;
    const auto twoDigits = [](int n) {
        return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
    };
    FixtureDocument document;
    std::vector<std::pair<std::string, std::string>> expected;
    for (int day = 1; day <= 28; ++day) {
        for (int hour = 0; hour < 24; ++hour) {
            const std::string fecha = "2019-02-" + twoDigits(day);
            const std::string hora = twoDigits(hour) + ":" + twoDigits((day * 7) % 60) + ":00";
            document.match("H", "A").kickoff(fecha + "T" + hora + "Z");
            expected.emplace_back(fecha, hora);
        }
    }
    ASSERT_FALSE(rig.builder.leagueFixtures(document.text(), "en", "league"));
    std::vector<std::pair<std::string, std::string>> local;
    for (const auto& p : rig.lists.retornarPartidos().partido) {
        local.emplace_back(p.fecha, p.hora);
    }
    EXPECT_EQ(local, expected);
}

TEST(CalendarTexts, DatesAreBuiltInTheDownloadLanguage) {
    ZoneScope zone("UTC");
    const std::string doc =
        FixtureDocument().match("A", "B").kickoff("2018-12-11T20:00:00Z").text();
    BuilderRig english;
    ASSERT_FALSE(english.builder.leagueFixtures(doc, "en", "doc"));
    EXPECT_EQ(english.lists.retornarPartidos().partido[0].fecha_detalles, " 11 December 2018");
    BuilderRig spanish;
    ASSERT_FALSE(spanish.builder.leagueFixtures(doc, "es", "doc"));
    EXPECT_EQ(spanish.lists.retornarPartidos().cat_fecha[0].fecha_formato,
              "Martes 11, Diciembre 2018");
    EXPECT_EQ(spanish.lists.retornarPartidos().partido[0].fecha_detalles, " 11 Diciembre 2018");
}

TEST(CalendarRecords, FieldsTakeTheirTextForms) {
    ZoneScope zone("UTC");
    BuilderRig rig;
    const std::string league = FixtureDocument()
                                   .match("Atlético Perú", "méxico fc")
                                   .kickoff("2018-12-11T20:00:00Z")
                                   .score(2, 0)
                                   .text("message", "Agg. 3-1")
                                   .raw("nextRound", "1")
                                   .raw("events", R"([{"goal": "L-10' X"}, {"red": 5}])")
                                   .text("posession", "53-47")
                                   .text("localSquad", "a/b")
                                   .text("visitorSquad", "c/d")
                                   .text("stadium", "Anfield")
                                   .penalties("a/G", "b/F")
                                   .text();
    ASSERT_FALSE(rig.builder.leagueFixtures(league, "en", "doc"));
    rig.lists.readDetails(0);
    const feed::Partido& p = rig.lists.retornarPartidos().partido.at(0);
    EXPECT_EQ(p.eq_local, "ATLéTICO PERÚ");
    EXPECT_EQ(p.eq_visitante, "MéXICO FC");
    EXPECT_EQ(p.resul_local, 2);
    EXPECT_EQ(p.resul_visit, 0);
    EXPECT_EQ(p.mensaje, "Agg. 3-1");
    EXPECT_EQ(p.siguiente_ronda, 1);
    ASSERT_TRUE(p.eventos);
    ASSERT_EQ(p.eventos->size(), 2u);
    EXPECT_EQ((*p.eventos)[0].kind, "goal");
    EXPECT_EQ((*p.eventos)[0].caption, "L-10' X");
    EXPECT_EQ((*p.eventos)[1].kind, "red");
    EXPECT_EQ((*p.eventos)[1].caption, "");
    EXPECT_EQ(p.estadio, "Anfield");
    ASSERT_TRUE(p.penalties);
    EXPECT_EQ(p.penalties->home, "a/G");
    EXPECT_EQ(p.fase, kLeagueStage);
    EXPECT_EQ(p.estado, "TIMED");
    EXPECT_EQ(p.tv, "TV");
    EXPECT_EQ(p.formacion_local, "a/b");
    EXPECT_EQ(p.formacion_visitante, "c/d");
}

TEST(CalendarRecords, NoScoreYetAndCupRecordsWithoutShootOut) {
    ZoneScope zone("UTC");
    BuilderRig rig;
    const std::string cup = FixtureDocument(kCupStage)
                                .match("A", "B")
                                .kickoff("2018-12-11T20:00:00Z")
                                .penalties("a/G", "b/F")
                                .text();
    ASSERT_FALSE(rig.builder.cupFixtures(cup, "en", "doc"));
    const feed::Partido& p = rig.lists.retornarPartidos().partido.at(0);
    EXPECT_FALSE(p.resul_local);
    EXPECT_FALSE(p.resul_visit);
    EXPECT_FALSE(p.penalties);
    EXPECT_FALSE(p.eventos);
    EXPECT_FALSE(p.estadio);
}

TEST(CalendarDays, StagesGroupByDayInOrderOfFirstAppearanceCupFirst) {
    ZoneScope zone("UTC");
    BuilderRig rig;
    const std::string otherCup = "UEFA Champions League | Group B";
    const std::string cup = FixtureDocument(kCupStage)
                                .match("C1", "C2")
                                .kickoff("2018-12-12T20:00:00Z")
                                .match("X1", "X2")
                                .kickoff("2018-12-11T18:00:00Z")
                                .stage("Liga MX | Jornada 14")
                                .match("C3", "C4")
                                .kickoff("2018-12-12T17:55:00Z")
                                .stage(otherCup)
                                .match("C5", "C6")
                                .kickoff("2018-12-12T20:00:00Z")
                                .match("C7", "C8")
                                .kickoff("2018-12-11T20:00:00Z")
                                .text();
    const std::string league = FixtureDocument()
                                   .match("L1", "L2")
                                   .kickoff("2018-12-12T12:30:00Z")
                                   .match("L3", "L4")
                                   .kickoff("2018-12-10T20:00:00Z")
                                   .text();
    ASSERT_FALSE(rig.builder.cupFixtures(cup, "en", "cup"));
    ASSERT_FALSE(rig.builder.leagueFixtures(league, "en", "league"));

    auto [days, matches] = rig.lists.retornarPartidos();
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[0].fecha, "2018-12-10");
    EXPECT_EQ(days[1].fecha, "2018-12-11");
    EXPECT_EQ(days[2].fecha, "2018-12-12");
    const auto stages = [](const feed::DiaPartidos& d) {
        std::vector<std::string> s;
        for (const auto& f : d.fase) {
            s.emplace_back(f.stage);
        }
        return s;
    };
    // The non-cup fixture of the cup document made neither a day, a stage nor a record.
    EXPECT_EQ(stages(days[1]), std::vector<std::string>{kCupStage});
    EXPECT_EQ(stages(days[2]), (std::vector<std::string>{kCupStage, otherCup, kLeagueStage}));

    // By date and time across both documents; equal kick-offs keep document order.
    EXPECT_EQ(homeTeams(matches), (std::vector<std::string>{"L3", "C7", "L1", "C3", "C1", "C5"}));
}

// A round goes back and forth between its days and stages: each day still holds each of its
// stages once, in order of first appearance.
TEST(CalendarDays, ARoundGoingBackAndForthGivesEachDayEachStageOnce) {
    ZoneScope zone("UTC");
    BuilderRig rig;
    const std::string other = "English Premier League | Jornada 17";
    const std::string league = FixtureDocument()
                                   .match("A", "B")
                                   .kickoff("2018-12-15T12:30:00Z")
                                   .match("C", "D")
                                   .kickoff("2018-12-16T14:00:00Z")
                                   .match("E", "F")
                                   .kickoff("2018-12-15T15:00:00Z")
                                   .match("G", "H")
                                   .kickoff("2018-12-15T17:30:00Z")
                                   .stage(other)
                                   .match("I", "J")
                                   .kickoff("2018-12-16T16:30:00Z")
                                   .stage(other)
                                   .match("K", "L")
                                   .kickoff("2018-12-15T19:45:00Z")
                                   .match("M", "N")
                                   .kickoff("2018-12-16T12:00:00Z")
                                   .text();
    ASSERT_FALSE(rig.builder.leagueFixtures(league, "en", "league"));
    const auto& days = rig.lists.retornarPartidos().cat_fecha;
    ASSERT_EQ(days.size(), 2u);
    const auto stages = [](const feed::DiaPartidos& d) {
        std::vector<std::string> s;
        for (const auto& f : d.fase) {
            s.emplace_back(f.stage);
        }
        return s;
    };
    EXPECT_EQ(stages(days[0]), (std::vector<std::string>{kLeagueStage, other}));
    EXPECT_EQ(stages(days[1]), (std::vector<std::string>{kLeagueStage, other}));
}

// In the hour a clock change repeats, local text order is not time order: 01:10 winter time
// comes after 01:30 and 01:50 summer time. The list follows the instants, within a document and
// across both.
TEST(CalendarOrder, MatchesOfTheRepeatedHourSortByTheirInstant) {
    ZoneScope zone("Europe/London");
    BuilderRig rig;
    const std::string cup = FixtureDocument(kCupStage)
                                .match("C1", "C2")
                                .kickoff("2018-10-28T01:10:00Z")
                                .match("C3", "C4")
                                .kickoff("2018-10-28T00:30:00Z")
                                .text();
    const std::string league = FixtureDocument()
                                   .match("L1", "L2")
                                   .kickoff("2018-10-28T00:50:00Z")
                                   .match("L3", "L4")
                                   .kickoff("2018-10-28T01:20:00Z")
                                   .text();
    ASSERT_FALSE(rig.builder.cupFixtures(cup, "en", "cup"));
    ASSERT_FALSE(rig.builder.leagueFixtures(league, "en", "league"));
    const auto& matches = rig.lists.retornarPartidos().partido;
    EXPECT_EQ(homeTeams(matches), (std::vector<std::string>{"C3", "L1", "C1", "L3"}));
    std::vector<std::string> kickOffTexts;
    for (const auto& p : matches) {
        kickOffTexts.emplace_back(p.hora);
    }
    EXPECT_EQ(kickOffTexts,
              (std::vector<std::string>{"01:30:00", "01:50:00", "01:10:00", "01:20:00"}));
}

// A feed that lists its season several times over puts the matches of one kick-off far apart,
// so the sort moves records along long cycles. Every record must land in instant order (ties in
// document order) and keep its own texts: the away team, stage and details that came with it.
TEST(CalendarOrder, ASeasonListedThreeTimesInterleavesIntoInstantOrder) {
    ZoneScope zone("UTC");
    BuilderRig rig;
    constexpr int kCopies = 3;
    constexpr int kDays = 12;
    // The day of the month, two digits.
    const auto dayOfMonth = [](int day) {
        return std::string{static_cast<char>('0' + (day + 1) / 10),
                           static_cast<char>('0' + (day + 1) % 10)};
    };
    FixtureDocument document;
    for (int copy = 0; copy < kCopies; ++copy) {
        for (int day = 0; day < kDays; ++day) {
            const std::string id = std::to_string(copy) + "-" + std::to_string(day);
            const std::string date = "2018-12-" + dayOfMonth(day) + "T20:00:00Z";
            document.match("H" + id, "A" + id).kickoff(date).text("stadium", "S" + id);
        }
    }
    ASSERT_FALSE(rig.builder.leagueFixtures(document.text(), "en", "league"));
    const auto& matches = rig.lists.retornarPartidos().partido;
    ASSERT_EQ(matches.size(), static_cast<std::size_t>(kCopies * kDays));
    for (int day = 0; day < kDays; ++day) {
        for (int copy = 0; copy < kCopies; ++copy) {
            const auto position = static_cast<std::size_t>(day * kCopies + copy);
            rig.lists.readDetails(position);
            const auto& p = matches[position];
            const std::string id = std::to_string(copy) + "-" + std::to_string(day);
            EXPECT_EQ(p.eq_local, "H" + id);
            EXPECT_EQ(p.eq_visitante, "A" + id);
            EXPECT_EQ(p.estadio, "S" + id);
            EXPECT_EQ(p.fecha_detalles.substr(1, 2), dayOfMonth(day));
        }
    }
}

struct Kickoff {
    const char* home;
    const char* utc;
};

struct OrderCase {
    const char* name;
    std::vector<Kickoff> cup;
    std::vector<Kickoff> league;
    std::vector<std::string> homes;
    std::vector<std::string> days;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class CalendarArrivalOrder : public ::testing::TestWithParam<OrderCase> {};

// Documents that already list their matches in kick-off order are left as they came; one that
// goes back anywhere, even only at its first or last match, is sorted. Either way equal
// kick-offs keep their order of arrival, the cup's first.
TEST_P(CalendarArrivalOrder, MatchesEndInKickOffOrderTiesAsTheyArrived) {
    const OrderCase& c = GetParam();
    ZoneScope zone("UTC");
    BuilderRig rig;
    FixtureDocument cup(kCupStage);
    for (const Kickoff& k : c.cup) {
        cup.match(k.home, "X").kickoff(k.utc);
    }
    FixtureDocument league;
    for (const Kickoff& k : c.league) {
        league.match(k.home, "X").kickoff(k.utc);
    }
    ASSERT_FALSE(rig.builder.cupFixtures(cup.text(), "en", "cup"));
    ASSERT_FALSE(rig.builder.leagueFixtures(league.text(), "en", "league"));
    auto [days, matches] = rig.lists.retornarPartidos();
    EXPECT_EQ(homeTeams(matches), c.homes);
    std::vector<std::string> dates;
    for (const auto& day : days) {
        dates.emplace_back(day.fecha);
    }
    EXPECT_EQ(dates, c.days);
    for (std::size_t i = 1; i < matches.size(); ++i) {
        EXPECT_LE(*matches[i - 1].kickoffUtc, *matches[i].kickoffUtc) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalendarArrivalOrder,
    ::testing::Values(OrderCase{"BothInOrderWithTies",
                                {{"C1", "2018-12-10T10:00:00Z"},
                                 {"C2", "2018-12-10T12:00:00Z"},
                                 {"C3", "2018-12-10T12:00:00Z"}},
                                {{"L1", "2018-12-10T12:00:00Z"},
                                 {"L2", "2018-12-10T12:00:00Z"},
                                 {"L3", "2018-12-11T15:00:00Z"}},
                                {"C1", "C2", "C3", "L1", "L2", "L3"},
                                {"2018-12-10", "2018-12-11"}},
                      OrderCase{"LeagueInOrderButStartingBeforeTheCupsLast",
                                {{"C1", "2018-12-10T12:00:00Z"}, {"C2", "2018-12-12T12:00:00Z"}},
                                {{"L1", "2018-12-11T12:00:00Z"}, {"L2", "2018-12-13T12:00:00Z"}},
                                {"C1", "L1", "C2", "L2"},
                                {"2018-12-10", "2018-12-11", "2018-12-12", "2018-12-13"}},
                      OrderCase{"OnlyTheLastMatchGoesBack",
                                {},
                                {{"L1", "2018-12-10T10:00:00Z"},
                                 {"L2", "2018-12-10T12:00:00Z"},
                                 {"L3", "2018-12-11T14:00:00Z"},
                                 {"L4", "2018-12-10T11:00:00Z"}},
                                {"L1", "L4", "L2", "L3"},
                                {"2018-12-10", "2018-12-11"}},
                      OrderCase{"OnlyTheFirstMatchIsLate",
                                {{"C1", "2018-12-12T10:00:00Z"},
                                 {"C2", "2018-12-10T12:00:00Z"},
                                 {"C3", "2018-12-11T12:00:00Z"}},
                                {},
                                {"C2", "C3", "C1"},
                                {"2018-12-10", "2018-12-11", "2018-12-12"}},
                      OrderCase{"OutOfOrderTiesKeepArrival",
                                {{"C1", "2018-12-10T12:00:00Z"}, {"C2", "2018-12-10T10:00:00Z"}},
                                {{"L1", "2018-12-10T12:00:00Z"},
                                 {"L2", "2018-12-10T10:00:00Z"},
                                 {"L3", "2018-12-10T12:00:00Z"},
                                 {"L4", "2018-12-10T10:00:00Z"}},
                                {"C2", "L2", "L4", "C1", "L1", "L3"},
                                {"2018-12-10"}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// A record made by hand may have no kick-off instant, and then cannot be placed among instants:
// the whole list goes in the order of its local texts instead (ties in list order), even the
// part of it an earlier sort put in instant order.
TEST(CalendarOrder, ARecordWithoutAnInstantPutsTheWholeListInTextOrder) {
    ZoneScope zone("Europe/London");
    BuilderRig rig;
    ASSERT_FALSE(rig.builder.cupFixtures(FixtureDocument(kCupStage)
                                             .match("C1", "C2")
                                             .kickoff("2018-10-28T01:10:00Z")
                                             .match("C3", "C4")
                                             .kickoff("2018-10-28T00:30:00Z")
                                             .text(),
                                         "en", "cup"));
    auto& matches = rig.lists.retornarPartidos().partido;
    ASSERT_EQ(homeTeams(matches), (std::vector<std::string>{"C3", "C1"}));
    feed::Partido held;
    held.eq_local = "H1";
    held.fecha = "2018-10-28";
    held.hora = "01:20:00";
    matches.push_back(held);
    ASSERT_FALSE(rig.builder.leagueFixtures(
        FixtureDocument().match("L1", "L2").kickoff("2018-10-28T00:50:00Z").text(), "en",
        "league"));
    EXPECT_EQ(homeTeams(matches), (std::vector<std::string>{"C1", "H1", "C3", "L1"}));
}

// Records the list already holds need not carry the decoder's fixed-width texts nor an instant;
// the sort then follows text order, ties in list order.
TEST(CalendarOrder, RecordsOutsideTheFixedFormStillSortByText) {
    ZoneScope zone("UTC");
    BuilderRig rig;
    auto& matches = rig.lists.retornarPartidos().partido;
    const auto held = [](const char* name, const char* fecha, const char* hora) {
        feed::Partido p;
        p.write({.eq_local = name, .fecha = fecha, .hora = hora});
        return p;
    };
    matches.push_back(held("H1", "2018-12-10", "9:00"));
    matches.push_back(held("H2", "2018-12-11", "18:00:00"));
    matches.push_back(held("H3", "2018-12-12", "20:00:00"));
    const std::string league = FixtureDocument()
                                   .match("L1", "L2")
                                   .kickoff("2018-12-12T20:00:00Z")
                                   .match("L3", "L4")
                                   .kickoff("2018-12-10T21:00:00Z")
                                   .match("L5", "L6")
                                   .kickoff("2018-12-11T18:00:00Z")
                                   .text();
    ASSERT_FALSE(rig.builder.leagueFixtures(league, "en", "league"));
    // "9:00" sorts after "21:00:00" as a text.
    EXPECT_EQ(homeTeams(matches), (std::vector<std::string>{"L3", "H1", "H2", "L5", "H3", "L1"}));
}

} // namespace
} // namespace velmora::feedtest
