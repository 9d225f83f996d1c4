// SPDX-License-Identifier: MIT
#include "screens/matches/match_detail_fixture.h"

namespace velmora::testing {
namespace {

// Score, events, possession and line-ups stay as a new record has them, so a case that skips one
// of them tests its absence.
feed::Partido base(std::string home, std::string away, std::string estado) {
    feed::Partido p;
    p.write({.eq_local = home, .eq_visitante = away, .estado = estado});
    p.fecha = "2018-12-11";
    p.hora = "20:45:30";
    p.fase = "English Premier League";
    p.fecha_detalles = " 11 December 2018";
    return p;
}

void score(feed::Partido& p, int home, int away) {
    p.resul_local = home;
    p.resul_visit = away;
}

} // namespace

feed::Partido fixtureMatch(FixtureMatch which) {
    switch (which) {
    case kShootOut: {
        auto p = base("ARSENAL", "CHELSEA", "FINISHED");
        score(p, 1, 1);
        const feed::MatchEvent events[] = {{"goal", "L-23' Aubameyang"}, {"goal", "V-67' Hazard"}};
        p.write(
            {.eventos = events,
             .penalties = feed::ShootOutTexts{"Aubameyang/T,Lacazette/F,Ozil/T,Xhaka/T,Torreira/T",
                                              "Hazard/T,Jorginho/T,Kante/F,Willian/F"}});
        p.posesion = "58-42";
        p.estadio = "Emirates Stadium";
        return p;
    }
    case kOwnGoalAndRed: {
        auto p = base("LIVERPOOL", "MANCHESTER UNITED", "FINISHED");
        score(p, 2, 1);
        // The score follows the prefixes: goals at 12 and 88 carry L and the one at 55 carries V,
        // which makes 2-1. The own goal therefore stands under the side that gains from it;
        // Lindelof himself is in the away line-up constant.
        const feed::MatchEvent events[] = {
            {"goal", "L-12' Lindelof (OG)"}, {"red", "X-40' Fellaini"},
            {"goal", "V-55' Lingard"},       {"change", "L-70' Mane,Sturridge"},
            {"sub", "V-75' Young,Dalot"},    {"goal", "L-88' Salah (P)"}};
        p.write({.eventos = events});
        p.tv = "ESPN";
        return p;
    }
    case kTimed: {
        auto p = base("TOTTENHAM HOTSPUR", "EVERTON", "TIMED");
        p.estadio = "";
        return p;
    }
    case kPostponed:
        return base("WATFORD", "BURNLEY", "POSTPONED");
    case kTbd:
        return base("FULHAM", "NO SUCH TEAM", "TBD");
    case kGoallessNoEvents: {
        auto p = base("CARDIFF CITY", "SOUTHAMPTON", "FINISHED");
        score(p, 0, 0);
        p.posesion = "50-50";
        return p;
    }
    case kScoreNoEvents: {
        auto p = base("WOLVERHAMPTON", "NEWCASTLE", "FINISHED");
        score(p, 2, 1);
        p.posesion = "61-39";
        return p;
    }
    case kLiveLineups: {
        auto p = base("LIVERPOOL", "MANCHESTER UNITED", "LIVE");
        score(p, 1, 0);
        const feed::MatchEvent events[] = {{"goal", "L-24' Mane"}};
        p.write({.eventos = events});
        p.posesion = "55-45";
        p.formacion_local = kLineup442;
        p.formacion_visitante = kLineup4231;
        return p;
    }
    case kEmptyEvents: {
        auto p = base("NAPOLI", "LIVERPOOL", "FINISHED");
        p.fase = "Champions League - Group C";
        score(p, 1, 0);
        // Passes an empty list explicitly, unlike kScoreNoEvents, which never writes events at
        // all.
        p.write({.eventos = std::span<const feed::MatchEvent>()});
        p.posesion = "47-53";
        return p;
    }
    case kHomeLineupOnly: {
        auto p = base("CHELSEA", "ARSENAL", "FINISHED");
        score(p, 3, 2);
        // Slashes separate the lines of the team and commas the players: 1, 4, 4 and 2 names make
        // eleven.
        p.formacion_local =
            "Kepa/Azpilicueta,Rudiger,Luiz,Alonso/Kante,Jorginho,Barkley,Kovacic/Hazard,Giroud";
        return p;
    }
    }
    // Reached only by a value outside the enumerators, such as 0, which gives a blank record.
    return {};
}

void fillFixture(feed::FeedLists& feed) {
    auto& matches = feed.retornarPartidos().partido;
    // Clearing first lets a second call refill the list instead of doubling it.
    matches.clear();
    // Relies on the enumerators running from 1 without gaps. The match with value m lands at
    // element m - 1, so kTimed, which is 3, is element 2. An enumerator added after
    // kHomeLineupOnly needs this bound moved.
    for (int m = kShootOut; m <= kHomeLineupOnly; ++m) {
        matches.push_back(fixtureMatch(static_cast<FixtureMatch>(m)));
    }
}

} // namespace velmora::testing
