// SPDX-License-Identifier: MIT
#include "screens/matches/free_text_readers.h"

#include <gtest/gtest.h>

namespace velmora::matches {
namespace {

// The first two fields are the input and the rest what should come out of it; an empty
// secondPlayer means that none was read.
struct EventCase {
    const char* kind;
    const char* caption;
    EventKind parsed;
    bool local;
    const char* minute;
    const char* jugador;
    const char* secondPlayer;
};

TEST(MatchDetailEventReading, SidePrefixMinuteAndPlayersByKind) {
    const EventCase cases[] = {
        {"goal", "L-23' Aubameyang", EventKind::Goal, true, "23", "Aubameyang", ""},
        {"goal", "V-90+2' Hazard", EventKind::Goal, false, "90+2", "Hazard", ""},
        // Any prefix other than "L-" is the away team.
        {"red", "X-40' Fellaini", EventKind::RedCard, false, "40", "Fellaini", ""},
        {"red", "l-40' Fellaini", EventKind::RedCard, false, "40", "Fellaini", ""},
        {"goal", "L-12' Lindelof (OG)", EventKind::OwnGoal, true, "12", "Lindelof", ""},
        {"goal", "V-88' Salah(P)", EventKind::PenaltyGoal, false, "88", "Salah", ""},
        // Only the ending counts: "(OG)" at the end makes an own goal, whatever comes before.
        {"goal", "L-5' Kane (P)(OG)", EventKind::OwnGoal, true, "5", "Kane (P)", ""},
        // Markers only count at the end of the player text.
        {"goal", "L-5' (P) Kane", EventKind::Goal, true, "5", "(P) Kane", ""},
        {"change", "L-70' Mane,Sturridge", EventKind::Substitution, true, "70", "Mane",
         "Sturridge"},
        {"change", "V-70' Mane", EventKind::Substitution, false, "70", "Mane", ""},
        // A key the detail does not know is read as a change.
        {"sub", "V-75' Young,Dalot", EventKind::Substitution, false, "75", "Young", "Dalot"},
        // The player text stops at a second separator.
        {"red", "L-40' Fellaini' extra", EventKind::RedCard, true, "40", "Fellaini", ""},
        // The minute runs up to the first "' ", whatever it holds.
        {"goal", "L-45' ' Late", EventKind::Goal, true, "45", "", ""},
    };
    for (const auto& c : cases) {
        const auto parsed = readEvent({c.kind, c.caption});
        // Stops the test here, since the checks below dereference the result.
        ASSERT_TRUE(parsed) << c.caption;
        EXPECT_EQ(parsed->kind, c.parsed) << c.caption;
        EXPECT_EQ(parsed->local, c.local) << c.caption;
        EXPECT_EQ(parsed->minute, c.minute) << c.caption;
        EXPECT_EQ(parsed->jugador, c.jugador) << c.caption;
        EXPECT_EQ(parsed->secondPlayer, c.secondPlayer) << c.caption;
    }
}

TEST(MatchDetailEventReading, TextsWithoutASeparatorKeepOnlyKindAndSide) {
    // Without "' " there is no player text, so the "(OG)" in the last caption has nothing to count
    // in and the kind stays a plain goal. "L-" is the shortest caption here that still gives an
    // event.
    for (const char* caption : {"L-45 Salah", "L-", "V-Salah (OG)"}) {
        const auto parsed = readEvent({"goal", caption});
        ASSERT_TRUE(parsed) << caption;
        EXPECT_EQ(parsed->kind, EventKind::Goal) << caption;
        EXPECT_TRUE(parsed->minute.empty()) << caption;
        EXPECT_TRUE(parsed->jugador.empty()) << caption;
    }
    // The side comes from the prefix alone and survives the missing separator.
    EXPECT_TRUE(readEvent({"red", "L-45 Salah"})->local);
}

TEST(MatchDetailEventReading, ObjectsWithNothingToReadAreSkipped) {
    // What fails here is the caption, not the kind: an unknown kind with a readable caption
    // becomes a change, but an empty caption or a lone "L" is too short to hold a side prefix.
    for (const feed::MatchEvent& e : {feed::MatchEvent{"card", ""}, feed::MatchEvent{"goal", ""},
                                      feed::MatchEvent{"goal", "L"}}) {
        EXPECT_FALSE(readEvent(e)) << e.kind << " " << e.caption;
    }
}

TEST(MatchDetailShootOut, KicksAreTakerAndFlagWithFMissing) {
    // Commas part the kicks and a slash parts taker from flag. F marks a miss, while a missing
    // flag or an unknown one such as "x" counts as scored.
    const auto kicks = readKicks("Kane/T,Sterling/F,Rashford,Dier/x");
    ASSERT_EQ(kicks.size(), 4u);
    EXPECT_EQ(kicks[0].jugador, "Kane");
    EXPECT_TRUE(kicks[0].scored);
    EXPECT_FALSE(kicks[1].scored);
    EXPECT_EQ(kicks[2].jugador, "Rashford");
    EXPECT_TRUE(kicks[2].scored);
    EXPECT_TRUE(kicks[3].scored);
    // An empty text gives no kicks at all, not one kick without a name.
    EXPECT_TRUE(readKicks("").empty());
}

TEST(MatchDetailPossession, TwoWholePercentagesOrNothing) {
    const auto read = readPossession(std::string("53-47"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->local, 53);
    EXPECT_EQ(read->away, 47);
    // Form and value both count: "53-47-0" has a part too many, "53.5-46.5" is not in whole
    // numbers, and "120-20" has the right shape but cannot be a pair of percentages.
    for (const char* bad : {"", "53", "53-", "-47", "53-47-0", "fifty-50", "53.5-46.5", "120-20"}) {
        EXPECT_FALSE(readPossession(std::string(bad))) << bad;
    }
    EXPECT_FALSE(readPossession(std::nullopt));
}

} // namespace
} // namespace velmora::matches
