// SPDX-License-Identifier: MIT
#include "tools/feed/cup.h"

#include "tools/feed/cup_groups.h"
#include "tools/feed/standings.h"

#include <algorithm>
#include <array>

namespace velmora::feedgen {

// A club's position matters: kMatchdays refers to it by index, and the group's own index sets its
// match evenings and its opponents in the first knock-out round. The extern declaration in
// cup_groups.h must be included here, because a const at namespace scope would otherwise be
// private to this source file.
const std::array<std::array<std::string_view, 4>, 8> kCupGroups{{
    {"Borussia Dortmund", "Atlético Madrid", "Club Brugge", "AS Monaco"},
    {"FC Barcelona", "Tottenham Hotspur", "Inter", "PSV Eindhoven"},
    {"Paris Saint-Germain", "Liverpool", "Napoli", "Crvena Zvezda"},
    {"FC Porto", "Schalke 04", "Galatasaray", "Lokomotiv Moskva"},
    {"Bayern München", "Ajax", "Benfica", "AEK Athens"},
    {"Olympique Lyonnais", "Manchester City", "Shakhtar Donetsk", "Hoffenheim"},
    {"Real Madrid", "AS Roma", "Viktoria Plzeň", "CSKA Moskva"},
    {"Juventus", "Manchester United", "Valencia", "Young Boys"},
}};

namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 4> kChannels{"BT Sport", "ESPN", "Fox Sports",
                                                    "beIN Sports"};

// Home and away places (into the group's four clubs) of each matchday's two matches; every pair
// meets once at each ground.
constexpr std::array<std::array<std::pair<int, int>, 2>, 6> kMatchdays{{
    {{{0, 1}, {2, 3}}},
    {{{3, 0}, {1, 2}}},
    {{{0, 2}, {3, 1}}},
    {{{2, 0}, {1, 3}}},
    {{{1, 0}, {3, 2}}},
    {{{0, 3}, {2, 1}}},
}};

// Month and day from which each matchday looks for its Tuesday. In 2018, 17 September is a Monday,
// so the first matchday starts on the 18th.
constexpr std::array<std::array<unsigned, 2>, 6> kMatchdayStarts{
    {{9, 17}, {10, 1}, {10, 22}, {11, 5}, {11, 26}, {12, 10}}};

// The month and day are the earliest start in the year after the season begins; cupSeason moves
// them on to the next Tuesday, or to a Saturday for a one-match round.
struct KnockoutRound {
    std::string_view name;
    unsigned month;
    unsigned day;
    int ties;
    int daysToSecondLeg; // 0 for a one-match round
};
// The number of ties must halve from row to row, since the winners of neighbouring ties form the
// next round.
constexpr std::array<KnockoutRound, 4> kKnockoutRounds{{
    {"Octavos de Final", 2, 12, 8, 21},
    {"Cuartos de Final", 4, 9, 4, 7},
    {"Semifinales", 4, 30, 2, 7},
    {"Final", 6, 1, 1, 0},
}};

Fixture cupFixture(std::string home, std::string away, Instant kickoff, std::string stage) {
    Fixture fixture;
    fixture.home = std::move(home);
    fixture.away = std::move(away);
    fixture.kickoff = kickoff;
    fixture.stage = std::string(kCupLabel) + " | " + std::move(stage);
    return fixture;
}

// Compares neighbours only, which is enough in a table already in ranking order. Equal goals for
// and against imply an equal difference.
bool twoRowsLevel(const std::vector<StandingRow>& table) {
    // Written as i + 1 < size because size - 1 would wrap round for an empty table.
    for (std::size_t i = 0; i + 1 < table.size(); ++i) {
        const StandingRow& a = table[i];
        const StandingRow& b = table[i + 1];
        if (a.points == b.points && a.goals == b.goals && a.goalsAgainst == b.goalsAgainst) {
            return true;
        }
    }
    return false;
}

std::vector<Fixture> groupFixtures(std::size_t group, int startYear) {
    std::vector<Fixture> fixtures;
    for (std::size_t md = 0; md < kMatchdays.size(); ++md) {
        const Day tuesday =
            onOrAfter(dateOf(startYear, kMatchdayStarts[md][0], kMatchdayStarts[md][1]), Tuesday);
        // The first four groups play on Tuesday on even indexes of md and on Wednesday on odd
        // ones, the other four the other way round. Group 5 with md = 1, for example, makes both
        // comparisons false, which are equal, so it plays on Tuesday.
        const bool onTuesday = (group < 4) == (md % 2 == 0);
        const Day day = onTuesday ? tuesday : tuesday + days{1};
        for (std::size_t m = 0; m < 2; ++m) {
            // One early match on each matchday evening, the rest at the usual hour.
            const bool early = group % 4 == md % 4 && m == 0;
            const auto [home, away] = kMatchdays[md][m];
            fixtures.push_back(cupFixture(std::string(kCupGroups[group][std::size_t(home)]),
                                          std::string(kCupGroups[group][std::size_t(away)]),
                                          early ? at(day, 17, 55) : at(day, 20, 0),
                                          "Fase de Grupos - Jornada " + std::to_string(md + 1)));
        }
    }
    return fixtures;
}

bool allFinished(const std::vector<Fixture>& fixtures) {
    // True for an empty list as well, which cupSeason has to allow for.
    return std::ranges::all_of(fixtures, [](const Fixture& f) { return countsForTable(f); });
}

// Settles a two-legged tie (or the final) once its deciding match is over: the aggregate, away
// goals, then a shoot-out whose result is only reported in the message.
void decideTie(Tie& tie, std::vector<Fixture>& legs, Random& random) {
    Fixture& last = legs.back();
    // Until the last leg is over the winner stays 0 and the summary empty.
    if (!countsForTable(last)) {
        return;
    }
    int first = 0;
    int second = 0;
    int firstAway = 0;
    int secondAway = 0;
    // The clubs swap grounds between legs, so goals are assigned by who is at home. If first wins
    // 2-1 at home and then loses 0-1 away, the aggregate is 2-2, firstAway is 0 and secondAway is
    // 1, so second goes through on away goals.
    for (const Fixture& leg : legs) {
        const bool firstAtHome = leg.home == tie.first;
        first += firstAtHome ? leg.result->home : leg.result->away;
        second += firstAtHome ? leg.result->away : leg.result->home;
        (firstAtHome ? secondAway : firstAway) += leg.result->away;
    }
    std::string how;
    if (first != second) {
        // Away goals count only over two legs; a level final goes straight to the even draw for
        // the shoot-out.
        tie.winner = first > second ? 1 : 2;
    } else if (legs.size() == 2 && firstAway != secondAway) {
        tie.winner = firstAway > secondAway ? 1 : 2;
        how = ", gol de visitante";
    } else {
        tie.winner = random.chance(0.5) ? 1 : 2;
        how = ", penales";
    }
    tie.summary = std::to_string(first) + "-" + std::to_string(second);
    if (legs.size() == 2) {
        const std::string& through = tie.winner == 1 ? tie.first : tie.second;
        // This counts sides of the last match, not of the tie: 1 is its home club, even where that
        // club is the tie's second.
        last.nextRound = last.home == through ? 1 : 2;
        // The message reads from the deciding match's home side, as its score does.
        const bool secondAtHome = last.home == tie.second;
        last.message = "Global " + std::to_string(secondAtHome ? second : first) + "-" +
                       std::to_string(secondAtHome ? first : second) + how;
    }
}

} // namespace

CupSeason cupSeason(Instant now, Rosters& rosters, Random& random) {
    const int startYear = seasonStartYear(now);
    CupSeason cup;
    std::vector<std::array<std::string, 2>> qualified; // winner, runner-up per group
    for (std::size_t g = 0; g < kCupGroups.size(); ++g) {
        const std::vector<std::string> clubs(kCupGroups[g].begin(), kCupGroups[g].end());
        std::vector<Fixture> fixtures;
        std::vector<StandingRow> table;
        // The first group is replayed until two of its clubs stand level on points, difference
        // and goals, so that the document's order has to decide between them.
        for (int attempt = 0; attempt < (g == 0 ? 200 : 1); ++attempt) {
            // Attempts stay below 1000, so each group and attempt has its own key and a replay
            // draws different results from the one before.
            Random groupRandom = random.fork(g * 1000 + std::uint64_t(attempt));
            fixtures = groupFixtures(g, startYear);
            for (Fixture& fixture : fixtures) {
                settleFixture(fixture, regularState(fixture.kickoff, now), kChannels, rosters,
                              groupRandom);
            }
            table = tableOf(clubs, fixtures);
            // Each attempt overwrites the fixtures and the table, so what remains is the first
            // level one or, after 200 tries, the last.
            if (twoRowsLevel(table)) {
                break;
            }
        }
        // Taken even while the group is still being played; the names are cleared below if the
        // stage is not over. It must come before the table is moved away.
        qualified.push_back({table[0].team, table[1].team});
        cup.groups.push_back(std::move(table));
        cup.fixtures.insert(cup.fixtures.end(), fixtures.begin(), fixtures.end());
    }

    // Winners meet runners-up of the neighbouring group; later rounds pair neighbouring ties.
    std::vector<Tie> ties;
    for (std::size_t g = 0; g < kCupGroups.size(); ++g) {
        // g ^ 1 swaps the members of a pair: 0 with 1, 2 with 3 and so on. The runner-up is put
        // first and so hosts the first leg, leaving the second leg at the group winner's ground.
        ties.push_back({"Octavos de Final", qualified[g ^ 1][1], qualified[g][0], "", 0});
    }
    bool previousOver = allFinished(cup.fixtures);
    for (std::size_t r = 0; r < kKnockoutRounds.size(); ++r) {
        const KnockoutRound& round = kKnockoutRounds[r];
        const Day start = onOrAfter(dateOf(startYear + 1, round.month, round.day),
                                    round.daysToSecondLeg == 0 ? Saturday : Tuesday);
        std::vector<Fixture> roundFixtures;
        // The tie's number sets its evening: 0 and 1 play on the start day, 2 and 3 one day later,
        // 4 and 5 after 7 days, 6 and 7 after 8.
        for (int t = 0; t < round.ties; ++t) {
            Tie& tie = ties[std::size_t(t)];
            tie.round = std::string(round.name);
            // A round not yet reached keeps its place and round name in the bracket, with both
            // clubs blank and no fixtures.
            if (!previousOver) {
                tie.first.clear();
                tie.second.clear();
                continue;
            }
            // Two ties a night, Tuesday then Wednesday, then the same a week later.
            const Day day = start + days{(t / 2) % 2 + 7 * (t / 4)};
            std::vector<Fixture> legs;
            if (round.daysToSecondLeg == 0) {
                legs.push_back(cupFixture(tie.first, tie.second, at(start, 19, 0), "Final"));
            } else {
                legs.push_back(cupFixture(tie.first, tie.second, at(day, 20, 0),
                                          std::string(round.name) + " - Ida"));
                legs.push_back(cupFixture(tie.second, tie.first,
                                          at(day + days{round.daysToSecondLeg}, 20, 0),
                                          std::string(round.name) + " - Vuelta"));
            }
            // The legs need their results before decideTie can add them up.
            for (Fixture& leg : legs) {
                settleFixture(leg, regularState(leg.kickoff, now), kChannels, rosters, random);
            }
            decideTie(tie, legs, random);
            roundFixtures.insert(roundFixtures.end(), legs.begin(), legs.end());
        }
        // Added whether or not the round has been reached, so the bracket holds 8 + 4 + 2 + 1 = 15
        // ties in the order bracketImage reads them.
        for (int t = 0; t < round.ties; ++t) {
            cup.bracket.push_back(ties[std::size_t(t)]);
        }
        std::vector<Tie> next;
        // Ties 0 and 1 feed tie 0 of the next round, 2 and 3 feed tie 1. After the final the loop
        // does not run. An undecided tie passes on an empty name.
        for (int t = 0; t + 1 < round.ties; t += 2) {
            auto winnerOf = [](const Tie& tie) {
                return tie.winner == 1 ? tie.first : tie.winner == 2 ? tie.second : "";
            };
            next.push_back(
                {"", winnerOf(ties[std::size_t(t)]), winnerOf(ties[std::size_t(t + 1)]), "", 0});
        }
        // Once false this stays false for all later rounds. The check for an empty list is there
        // because allFinished would accept one.
        previousOver = previousOver && !roundFixtures.empty() && allFinished(roundFixtures);
        cup.fixtures.insert(cup.fixtures.end(), roundFixtures.begin(), roundFixtures.end());
        ties = std::move(next);
    }
    return cup;
}

std::vector<Fixture> otherCompetitionFixtures(Instant now, Rosters& rosters, Random& random) {
    static constexpr std::array<std::string_view, 3> kMexicanChannels{"SKY México", "TUDN",
                                                                      "Fox Sports México"};
    // Kickoffs are offsets from the current time, cut to a whole minute, so whenever this runs
    // there are two matches from about a day ago, one that began 40 minutes ago and one 3 hours
    // ahead. Their state is still judged against the exact time.
    const Instant minuteNow = now - now % 60;
    const std::array<std::tuple<std::string, std::string, Instant>, 4> matches{{
        {"América", "Tigres", minuteNow - 26 * 3600},
        {"Querétaro", "Cruz Azul", minuteNow - 22 * 3600},
        {"León", "Monterrey", minuteNow - 40 * 60},
        {"Tigres", "Querétaro", minuteNow + 3 * 3600},
    }};
    std::vector<Fixture> fixtures;
    for (const auto& [home, away, kickoff] : matches) {
        Fixture fixture;
        fixture.home = home;
        fixture.away = away;
        fixture.kickoff = kickoff;
        fixture.stage = "Liga MX | Jornada 14";
        settleFixture(fixture, regularState(kickoff, now), kMexicanChannels, rosters, random);
        fixtures.push_back(std::move(fixture));
    }
    return fixtures;
}

} // namespace velmora::feedgen
