/*
 * Drives the live match clock with a simulated runtime and reads what it writes into a text label.
 * The clock takes the kick-off and the state from the match record when it is started, and on each
 * tick it turns the seconds since kick-off into a running time, a stoppage minute or a translated
 * word. Each start has a timer of its own, which lasts as long as its label. Time moves only
 * through `advance`, so every boundary can be hit exactly.
 */
#include "screens/matches/list/match_clock.h"
#include "store/file_sqlite.h"

#include <gtest/gtest.h>

namespace velmora::matches {
namespace {

// 2018-12-11 20:00:00 local; the tests run at TZ=UTC.
constexpr std::int64_t kKickOff = 1544558400;

// The date and time here must stay equal to `kKickOff`, because the tests place the runtime's
// clock relative to that constant.
feed::Partido enJuego(const std::string& estado) {
    feed::Partido partido;
    partido.fecha = "2018-12-11";
    partido.hora = "20:00:00";
    partido.estado = estado;
    return partido;
}

struct Tick {
    // Seconds from the kick-off to the tick that writes the label, negative before it.
    std::int64_t elapsed;
    const char* estado;
    const char* idioma;
    const char* texto;
};

// The label of a clock started one second before `elapsed`, after its first tick.
TEST(LiveClock, ShowsTheTimetableOfTheMatchAtEverySecondThatMatters) {
    // The first half shows one second more than has passed, so 2699 gives "45:00". Stoppage counts
    // begun minutes: 2760 is 60 seconds past 2700, so 60/60 + 1 gives "45+2'". The second half
    // runs from 3780 without the extra second: 6479 - 3780 + 2700 = 5399, which is "89:59". The
    // halves of extra time start the same way, from 90:00 at 6960 and from 105:00 at 8040.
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
        // The runtime counts in milliseconds and starts one tick early, so that the first tick
        // falls exactly on `elapsed`. A new one for each case leaves no timer from the case
        // before, and it is declared ahead of the clock so that it outlives it.
        platform::Runtime runtime((kKickOff + tick.elapsed) * 1000 - RelojPartido::kTickMs);
        auto label = std::make_shared<platform::TextNode>("--", platform::TextStyle{});
        // The translator is shared by all the cases, so each one has to set its language before
        // the clock writes anything.
        traductor.cambiarIdioma(tick.idioma);
        RelojPartido reloj(runtime, traductor);
        reloj.restarFechas(enJuego(tick.estado), label);
        // Stopping one millisecond short shows that starting the clock writes nothing by itself:
        // the label keeps its "--" until the first full tick.
        runtime.advance(RelojPartido::kTickMs - 1);
        EXPECT_EQ(label->text(), "--") << tick.elapsed << " " << tick.estado;
        runtime.advance(1);
        EXPECT_EQ(label->text(), tick.texto)
            << tick.elapsed << " " << tick.estado << " " << tick.idioma;
    }
}

// The runtime starts at second 2698, so the three ticks fall on 2699, 2700 and 2701 and cross from
// the running time into stoppage.
TEST(LiveClock, TicksEverySecondFromTheRecordItWasStartedWith) {
    store::FileSqlite store;
    i18n::Traductor traductor(store);
    platform::Runtime runtime((kKickOff + 2698) * 1000);
    auto label = std::make_shared<platform::TextNode>("--", platform::TextStyle{});
    traductor.cambiarIdioma("es");
    RelojPartido reloj(runtime, traductor);
    feed::Partido partido = enJuego("LIVE");
    reloj.restarFechas(partido, label);
    // A record changed or gone after the start does not move the clock.
    partido.hora = "10:00:00";
    // Were the record read again at a tick, the kick-off would lie ten hours further back and the
    // label could not show the forty-fifth minute.
    partido.estado = "FINISHED";
    const char* seconds[] = {"45:00", "45:01", "45+1'"};
    for (const char* expected : seconds) {
        runtime.advance(RelojPartido::kTickMs);
        EXPECT_EQ(label->text(), expected);
    }
}

TEST(LiveClock, EndsWithItsLabel) {
    store::FileSqlite store;
    i18n::Traductor traductor(store);
    platform::Runtime runtime(kKickOff * 1000);
    traductor.cambiarIdioma("es");
    RelojPartido reloj(runtime, traductor);
    auto kept = std::make_shared<platform::TextNode>("--", platform::TextStyle{});
    auto dropped = std::make_shared<platform::TextNode>("--", platform::TextStyle{});
    reloj.restarFechas(enJuego("LIVE"), kept);
    // The same clock object serves both labels, and the second start does not replace the first.
    reloj.restarFechas(enJuego("LIVE"), dropped);
    std::weak_ptr<platform::TextNode> watch = dropped;
    // This gives up the test's own reference, so the label can survive only if the clock or its
    // timer owns it.
    dropped.reset();
    runtime.advance(3 * RelojPartido::kTickMs);
    EXPECT_TRUE(watch.expired());
    // The timer of the dropped label has ended by itself, and the one left belongs to `kept`.
    EXPECT_EQ(runtime.pendingTimers(), 1u);
    // Three ticks after a start at kick-off, 3 seconds have passed, and the first half shows one
    // more.
    EXPECT_EQ(kept->text(), "00:04");
}

// The form is strict: every field needs its full width, its separators and nothing but digits.
// "2-:00:00" has the right length but fails on the hyphen, and "20:00" fails for want of seconds.
// The result is then empty rather than a guessed time.
TEST(LiveClock, KickOffThatIsNoDateOrTimeReadsAsNotStarted) {
    const std::pair<const char*, const char*> broken[] = {
        {"2018-12-1", "20:00:00"},  {"2018/12/11", "20:00:00"}, {"2018-12-11", "20:00"},
        {"2018-1x-11", "20:00:00"}, {"2018-12-11", "2-:00:00"}, {"", ""}};
    for (const auto& [fecha, hora] : broken) {
        feed::Partido partido = enJuego("LIVE");
        partido.fecha = fecha;
        partido.hora = hora;
        EXPECT_FALSE(inicioPartido(partido)) << fecha << " " << hora;
    }
    // A well-formed record gives the kick-off in seconds, not in the runtime's milliseconds.
    EXPECT_EQ(inicioPartido(enJuego("LIVE")), kKickOff);
}

} // namespace
} // namespace velmora::matches
