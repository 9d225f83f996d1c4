// SPDX-License-Identifier: MIT
#include "feed/builder_rig.h"
#include "platform/host/host_options.h"
#include "screens/matches/list/match_clock.h"
#include "store/file_sqlite.h"
#include "support/phone.h"

#include <gtest/gtest.h>

namespace velmora::matches {
namespace {

// 2018-12-11T20:00:00Z; the tests run at TZ=UTC.
constexpr std::int64_t kKickOff = 1544558400;

feed::Partido isInPlay(const std::string& estado) {
    feed::Partido partido;
    partido.fecha = "2018-12-11";
    partido.hora = "20:00:00";
    partido.kickoffUtc = kKickOff;
    partido.write({.estado = estado});
    return partido;
}

using testing::Phone;

struct Tick {
    std::int64_t elapsed;
    const char* estado;
    const char* language;
    const char* caption;
};

// The label of a clock started one second before `elapsed`, after its first tick.
TEST(LiveClock, ShowsTheTimetableOfTheMatchAtEverySecondThatMatters) {
    const Tick ticks[] = {
        {0, "LIVE", "es", "00:01"},
        {59, "LIVE", "es", "01:00"},
        {2699, "LIVE", "es", "45:00"},
        {2700, "LIVE", "es", "45:01"},
        {2701, "LIVE", "es", "45+1'"},
        {2759, "LIVE", "es", "45+1'"},
        {2760, "LIVE", "es", "45+2'"},
        {2820, "LIVE", "es", "45+3'"},
        {2879, "LIVE", "es", "45+3'"},
        {2880, "LIVE", "es", "ET'"},
        {3779, "LIVE", "en", "half-time"},
        {3780, "LIVE", "es", "45:00"},
        {3781, "LIVE", "es", "45:01"},
        {6479, "LIVE", "es", "89:59"},
        {6480, "LIVE", "es", "90:00"},
        {6481, "LIVE", "es", "90+1'"},
        {6540, "LIVE", "es", "90+2'"},
        {6600, "LIVE", "es", "90+3'"},
        {6659, "LIVE", "es", "90+3'"},
        {6660, "LIVE", "es", "En Vivo"},
        {6660, "LIVE", "en", "Live"},
        {6660, "PENALTIES", "es", "Penalties"},
        {9000, "PENALTIES", "en", "Penalties"},
        {6660, "EXTRATIME", "es", "ET'"},
        {6700, "EXTRATIME", "en", "half-time"},
        {6960, "EXTRATIME", "es", "90:00"},
        {6961, "EXTRATIME", "es", "90:01"},
        {7859, "EXTRATIME", "es", "104:59"},
        {7860, "EXTRATIME", "es", "ET'"},
        {7900, "EXTRATIME", "es", "ET'"},
        {8040, "EXTRATIME", "es", "105:00"},
        {8041, "EXTRATIME", "es", "105:01"},
        {8939, "EXTRATIME", "es", "119:59"},
        {8940, "EXTRATIME", "es", "En Vivo"},
        {8940, "EXTRATIME", "en", "Live"},
        // A kick-off still to come: a match marked in play early, or a clock behind.
        {-1, "LIVE", "en", "Live"},
        {-600, "EXTRATIME", "es", "En Vivo"},
        {-600, "PENALTIES", "es", "Penalties"},
        // Extra time and the shoot-out change nothing before the ninetieth minute is over.
        {1200, "EXTRATIME", "es", "20:01"},
        {1200, "PENALTIES", "es", "20:01"},
    };
    store::FileSqlite store;
    i18n::Traductor traductor(store);
    for (const Tick& tick : ticks) {
        Phone phone((kKickOff + tick.elapsed) * 1000 - MatchClock::kTickMs);
        auto label = std::make_shared<platform::TextNode>("--", platform::TextStyle{});
        traductor.cambiarIdioma(tick.language);
        MatchClock clock(phone.runtime, phone.device, traductor);
        clock.restarFechas(isInPlay(tick.estado), label);
        phone.runtime.advance(MatchClock::kTickMs - 1);
        EXPECT_EQ(label->text(), "--") << tick.elapsed << " " << tick.estado;
        phone.runtime.advance(1);
        EXPECT_EQ(label->text(), tick.caption)
            << tick.elapsed << " " << tick.estado << " " << tick.language;
    }
}

struct ZoneTick {
    const char* zone;
    const char* kickoff; // the fixture's UTC `date`
    const char* fecha;   // the local texts the feed gives it
    const char* hora;
    const char* seen; // the device clock at the tick
    const char* caption;
};

// A match that kicks off in the hour a clock change repeats has a local time that stands for
// two instants; its clock counts from the one it was given. Records come from the feed, decoded
// in the zone, so their texts are those of the list.
TEST(LiveClock, CountsFromTheKickOffInstantInTheHourAClockChangeRepeats) {
    const ZoneTick ticks[] = {
        // 01:30 summer time, then 01:30 winter time an hour later.
        {"Europe/London", "2018-10-28T00:30:00Z", "2018-10-28", "01:30:00", "2018-10-28T01:10:00Z",
         "40:01"},
        {"Europe/London", "2018-10-28T01:30:00Z", "2018-10-28", "01:30:00", "2018-10-28T02:10:00Z",
         "40:01"},
        {"Europe/London", "2018-10-28T01:30:00Z", "2018-10-28", "01:30:00", "2018-10-28T01:10:00Z",
         "En Vivo"},
        // 23:30 summer time, then 23:30 standard time an hour later, on the day before.
        {"America/Sao_Paulo", "2019-02-17T02:30:00Z", "2019-02-16", "23:30:00",
         "2019-02-17T03:10:00Z", "40:01"},
        {"America/Sao_Paulo", "2019-02-17T01:30:00Z", "2019-02-16", "23:30:00",
         "2019-02-17T02:10:00Z", "40:01"},
        {"America/Sao_Paulo", "2019-02-17T02:30:00Z", "2019-02-16", "23:30:00",
         "2019-02-17T02:10:00Z", "En Vivo"},
    };
    store::FileSqlite store;
    i18n::Traductor traductor(store);
    traductor.cambiarIdioma("es");
    for (const ZoneTick& tick : ticks) {
        feedtest::ZoneScope zone(tick.zone);
        feedtest::BuilderRig rig;
        ASSERT_FALSE(rig.builder.leagueFixtures(
            testing::FixtureDocument("English Premier League | Jornada 10")
                .match("A", "B")
                .kickoff(tick.kickoff)
                .text(),
            "es", "league"));
        feed::Partido partido = rig.lists.retornarPartidos().partido.at(0);
        partido.estado = "LIVE";
        EXPECT_EQ(partido.fecha, tick.fecha) << tick.zone << " " << tick.kickoff;
        EXPECT_EQ(partido.hora, tick.hora) << tick.zone << " " << tick.kickoff;
        Phone phone(*platform::parseUtcTimestamp(tick.seen) - MatchClock::kTickMs);
        auto label = std::make_shared<platform::TextNode>("--", platform::TextStyle{});
        MatchClock clock(phone.runtime, phone.device, traductor);
        clock.restarFechas(partido, label);
        phone.runtime.advance(MatchClock::kTickMs);
        EXPECT_EQ(label->text(), tick.caption)
            << tick.zone << " " << tick.kickoff << " " << tick.seen;
    }
}

TEST(LiveClock, TicksEverySecondFromTheRecordItWasStartedWith) {
    store::FileSqlite store;
    i18n::Traductor traductor(store);
    Phone phone((kKickOff + 2698) * 1000);
    auto label = std::make_shared<platform::TextNode>("--", platform::TextStyle{});
    traductor.cambiarIdioma("es");
    MatchClock clock(phone.runtime, phone.device, traductor);
    feed::Partido partido = isInPlay("LIVE");
    clock.restarFechas(partido, label);
    // A record changed or gone after the start does not move the clock.
    partido.kickoffUtc = kKickOff - 36000;
    partido.estado = "FINISHED";
    const char* seconds[] = {"45:00", "45:01", "45+1'"};
    for (const char* expected : seconds) {
        phone.runtime.advance(MatchClock::kTickMs);
        EXPECT_EQ(label->text(), expected);
    }
}

TEST(LiveClock, EndsWithItsLabel) {
    store::FileSqlite store;
    i18n::Traductor traductor(store);
    Phone phone(kKickOff * 1000);
    traductor.cambiarIdioma("es");
    MatchClock clock(phone.runtime, phone.device, traductor);
    auto kept = std::make_shared<platform::TextNode>("--", platform::TextStyle{});
    auto dropped = std::make_shared<platform::TextNode>("--", platform::TextStyle{});
    clock.restarFechas(isInPlay("LIVE"), kept);
    clock.restarFechas(isInPlay("LIVE"), dropped);
    std::weak_ptr<platform::TextNode> watch = dropped;
    dropped.reset();
    phone.runtime.advance(3 * MatchClock::kTickMs);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(phone.runtime.pendingTimers(), 1u);
    EXPECT_EQ(kept->text(), "00:04");
}

// The local texts are for showing: without an instant the clock does not guess one from them.
TEST(LiveClock, RecordWithoutAKickOffInstantReadsAsNotStarted) {
    store::FileSqlite store;
    i18n::Traductor traductor(store);
    const std::pair<const char*, const char*> cases[] = {
        {"LIVE", "En Vivo"}, {"EXTRATIME", "En Vivo"}, {"PENALTIES", "Penalties"}};
    for (const auto& [estado, caption] : cases) {
        Phone phone((kKickOff + 600) * 1000);
        auto label = std::make_shared<platform::TextNode>("--", platform::TextStyle{});
        MatchClock clock(phone.runtime, phone.device, traductor);
        feed::Partido partido = isInPlay(estado);
        partido.kickoffUtc.reset();
        clock.restarFechas(partido, label);
        phone.runtime.advance(MatchClock::kTickMs);
        EXPECT_EQ(label->text(), caption) << estado;
    }
}

} // namespace
} // namespace velmora::matches
