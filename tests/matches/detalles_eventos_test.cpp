/*
 * Checks how the match detail turns compact feed texts into values: event captions, the list of
 * shoot-out kicks and the possession pair. A caption is cut from left to right into side, minute
 * and player text, and the player text then settles the second player and the exact kind of goal.
 * Unreadable events and possession texts give no value, while a shoot-out without kicks gives an
 * empty list.
 */
#include "screens/matches/detalles_eventos.h"

#include <gtest/gtest.h>

namespace velmora::matches {
namespace {

// The first two fields are the feed's input and the rest is what must be read from it. `segundo`
// is filled only for a change that names two players.
struct EventCase {
    const char* kind;
    const char* caption;
    TipoEvento leido;
    bool local;
    const char* minuto;
    const char* jugador;
    const char* segundo;
};

TEST(DetallesEventReading, SidePrefixMinuteAndPlayersByKind) {
    // "L-23' Aubameyang" splits into the side "L-", the minute "23" up to the first "' ", and the
    // player after it. In "L-45' ' Late" the rest is "' Late", which begins with another
    // separator, so the player is empty. A marker is dropped with or without a space before it,
    // and only one is taken: "Kane (P)(OG)" keeps its "(P)".
    const EventCase cases[] = {
        {"goal", "L-23' Aubameyang", TipoEvento::Gol, true, "23", "Aubameyang", ""},
        {"goal", "V-90+2' Hazard", TipoEvento::Gol, false, "90+2", "Hazard", ""},
        // Any prefix other than "L-" is the away team.
        {"red", "X-40' Fellaini", TipoEvento::Roja, false, "40", "Fellaini", ""},
        {"red", "l-40' Fellaini", TipoEvento::Roja, false, "40", "Fellaini", ""},
        {"goal", "L-12' Lindelof (OG)", TipoEvento::Autogol, true, "12", "Lindelof", ""},
        {"goal", "V-88' Salah(P)", TipoEvento::GolPenal, false, "88", "Salah", ""},
        // Only the ending counts: "(OG)" at the end makes an own goal, whatever comes before.
        {"goal", "L-5' Kane (P)(OG)", TipoEvento::Autogol, true, "5", "Kane (P)", ""},
        // Markers only count at the end of the player text.
        {"goal", "L-5' (P) Kane", TipoEvento::Gol, true, "5", "(P) Kane", ""},
        {"change", "L-70' Mane,Sturridge", TipoEvento::Cambio, true, "70", "Mane", "Sturridge"},
        {"change", "V-70' Mane", TipoEvento::Cambio, false, "70", "Mane", ""},
        // A key the detail does not know is read as a change.
        {"sub", "V-75' Young,Dalot", TipoEvento::Cambio, false, "75", "Young", "Dalot"},
        // The player text stops at a second separator.
        {"red", "L-40' Fellaini' extra", TipoEvento::Roja, true, "40", "Fellaini", ""},
        // The minute runs up to the first "' ", whatever it holds.
        {"goal", "L-45' ' Late", TipoEvento::Gol, true, "45", "", ""},
    };
    for (const auto& c : cases) {
        const auto leido = leerEvento({c.kind, c.caption});
        // An event may come back without a value, so this has to hold before the fields are read.
        ASSERT_TRUE(leido) << c.caption;
        EXPECT_EQ(leido->kind, c.leido) << c.caption;
        EXPECT_EQ(leido->local, c.local) << c.caption;
        EXPECT_EQ(leido->minuto, c.minuto) << c.caption;
        EXPECT_EQ(leido->jugador, c.jugador) << c.caption;
        EXPECT_EQ(leido->segundo, c.segundo) << c.caption;
    }
}

// The separator is an apostrophe followed by a space. Without it there is no player text, and so
// "V-Salah (OG)" stays a plain goal although it ends in the own-goal marker.
TEST(DetallesEventReading, TextsWithoutASeparatorKeepOnlyKindAndSide) {
    for (const char* caption : {"L-45 Salah", "L-", "V-Salah (OG)"}) {
        const auto leido = leerEvento({"goal", caption});
        ASSERT_TRUE(leido) << caption;
        EXPECT_EQ(leido->kind, TipoEvento::Gol) << caption;
        EXPECT_TRUE(leido->minuto.empty()) << caption;
        EXPECT_TRUE(leido->jugador.empty()) << caption;
    }
    EXPECT_TRUE(leerEvento({"red", "L-45 Salah"})->local);
}

// The side prefix takes two characters: "L-" in the test above still gives an event, while "L"
// alone gives none.
TEST(DetallesEventReading, ObjectsWithNothingToReadAreSkipped) {
    for (const feed::MatchEvent& e :
         {feed::MatchEvent{"card", ""}, feed::MatchEvent{"goal", ""},
          feed::MatchEvent{"goal", "L"}}) {
        EXPECT_FALSE(leerEvento(e)) << e.kind << " " << e.caption;
    }
}

// Only the flag "F" counts as a miss. A kick with no flag, like Rashford's, or with an unknown
// one, like Dier's "x", counts as scored.
TEST(DetallesShootOut, KicksAreTakerAndFlagWithFMissing) {
    const auto kicks = leerPenales("Kane/T,Sterling/F,Rashford,Dier/x");
    ASSERT_EQ(kicks.size(), 4u);
    EXPECT_EQ(kicks[0].jugador, "Kane");
    EXPECT_TRUE(kicks[0].anotado);
    EXPECT_FALSE(kicks[1].anotado);
    EXPECT_EQ(kicks[2].jugador, "Rashford");
    EXPECT_TRUE(kicks[2].anotado);
    EXPECT_TRUE(kicks[3].anotado);
    EXPECT_TRUE(leerPenales("").empty());
}

TEST(DetallesPossession, TwoWholePercentagesOrNothing) {
    const auto read = leerPosesion(std::string("53-47"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->local, 53);
    EXPECT_EQ(read->visitante, 47);
    // Neither half may be missing or hold anything but digits, and a third part spoils the whole
    // text. "120-20" is refused although both of its parts are whole numbers.
    for (const char* bad : {"", "53", "53-", "-47", "53-47-0", "fifty-50", "53.5-46.5", "120-20"}) {
        EXPECT_FALSE(leerPosesion(std::string(bad))) << bad;
    }
    // A possession that is absent altogether gives the same answer as an empty text.
    EXPECT_FALSE(leerPosesion(std::nullopt));
}

} // namespace
} // namespace velmora::matches
