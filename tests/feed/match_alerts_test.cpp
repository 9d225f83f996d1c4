// SPDX-License-Identifier: MIT
// What a followed match's alerts say between two looks at it: each event once, in order, with
// the score it left and its minute.

#include "feed/match_alerts.h"

#include <gtest/gtest.h>

namespace velmora::feed {
namespace {

// Builds one side of a comparison. Teams and stage are the same for every call, so two results
// differ only in state, score and events, as two downloads of one fixture would.
Partido match(const std::string& estado, std::optional<int> home, std::optional<int> away,
              std::vector<MatchEvent> events = {}) {
    Partido p;
    p.eq_local = "ARSENAL";
    p.eq_visitante = "CHELSEA";
    p.fase = "English Premier League | Jornada 16";
    // A state made at run time has to go through write, which copies it into the record; the
    // literals above can be assigned directly.
    p.write({.estado = estado});
    p.resul_local = home;
    p.resul_visit = away;
    // An empty list is left unwritten, so the events stay absent rather than present but empty.
    if (!events.empty()) {
        p.write({.eventos = events});
    }
    return p;
}

std::string describe(const std::vector<MatchAlert>& alerts) {
    // Indexed by the numeric value of the alert's kind, so the order here must follow the enum,
    // and a new kind needs its name added or the lookup reads past the end.
    static const char* const names[] = {"kick-off", "goal", "disallowed", "red", "full time"};
    std::string text;
    for (const MatchAlert& a : alerts) {
        text += std::string(text.empty() ? "" : ", ") + names[static_cast<int>(a.kind)] + " " +
                std::to_string(a.home) + "-" + std::to_string(a.away) +
                (a.minute.empty() ? "" : " @" + a.minute);
    }
    return text;
}

struct AlertCase {
    const char* name;
    Partido before;
    Partido after;
    const char* expected;
};

TEST(MatchAlerts, EachEventOnceInTheOrderSeen) {
    const MatchEvent goal23{"goal", "L-23' Saka"};
    const MatchEvent goal31{"goal", "L-31' Odegaard"};
    const MatchEvent goal40{"goal", "V-40' Palmer"};
    const MatchEvent red67{"red", "V-67' Cucurella"};
    // Each goal carries the running score, not the final one: 0-0 to 2-1 reads 1-0, 2-0, 2-1. When
    // one side drops and the other rises, the drop comes first: 1-0 to 0-1 passes through 0-0.
    const std::vector<AlertCase> cases{
        {"kick-off", match("TIMED", std::nullopt, std::nullopt), match("LIVE", 0, 0),
         "kick-off 0-0"},
        {"a goal", match("LIVE", 0, 0), match("LIVE", 1, 0, {goal23}), "goal 1-0 @23"},
        {"two goals in one refresh", match("LIVE", 0, 0),
         match("LIVE", 2, 1, {goal23, goal31, goal40}), "goal 1-0 @23, goal 2-0 @31, goal 2-1 @40"},
        {"a goal taken back", match("LIVE", 1, 0, {goal23}), match("LIVE", 0, 0), "disallowed 0-0"},
        {"one taken back, one given", match("LIVE", 1, 0, {goal23}), match("LIVE", 0, 1, {goal40}),
         "disallowed 0-0, goal 0-1 @40"},
        {"a red card", match("LIVE", 1, 0, {goal23}), match("LIVE", 1, 0, {goal23, red67}),
         "red 1-0 @67"},
        {"full time", match("LIVE", 1, 0), match("FINISHED", 1, 0), "full time 1-0"},
        {"kick-off to full time unseen between", match("TIMED", std::nullopt, std::nullopt),
         match("FINISHED", 1, 0, {goal23}), "goal 1-0 @23, full time 1-0"},
        {"no change", match("LIVE", 1, 0, {goal23}), match("LIVE", 1, 0, {goal23}), ""},
        {"a goal without its event", match("LIVE", 0, 0), match("LIVE", 1, 0), "goal 1-0"},
        {"a postponed match", match("TIMED", std::nullopt, std::nullopt),
         match("POSTPONED", std::nullopt, std::nullopt), ""},
    };
    for (const AlertCase& c : cases) {
        // The earlier record is reduced to what seenNow keeps of it, while the later one is passed
        // whole.
        EXPECT_EQ(describe(alertsSince(seenNow(c.before), c.after)), c.expected) << c.name;
    }
}

TEST(MatchAlerts, AScoreBeforeKickOffIsNotAGoal) {
    // Some feeds carry 0-0 on a match not yet started; only the kick-off counts.
    const Partido before = match("TIMED", 0, 0);
    // -1 marks that no score counts yet, although the record itself holds 0-0.
    EXPECT_EQ(seenNow(before).home, -1);
    EXPECT_EQ(describe(alertsSince(seenNow(before), match("LIVE", 0, 0))), "kick-off 0-0");
}

TEST(MatchAlerts, TheKeyTellsFixturesApart) {
    Partido first = match("TIMED", std::nullopt, std::nullopt);
    Partido reverse = first;
    // The new texts are read from first, a separate record, so both names are still intact when
    // the swap is written.
    reverse.write({.eq_local = first.eq_visitante, .eq_visitante = first.eq_local});
    Partido cup = first;
    cup.fase = "Champions League | Octavos de Final - Ida";
    EXPECT_NE(matchKey(first), matchKey(reverse));
    EXPECT_NE(matchKey(first), matchKey(cup));
    // State and score stay out of the key, so a match looked at before kick-off is matched with
    // itself once it is under way.
    EXPECT_EQ(matchKey(first), matchKey(match("LIVE", 1, 0)));
}

} // namespace
} // namespace velmora::feed
