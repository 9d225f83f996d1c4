// SPDX-License-Identifier: MIT
#include "tools/feed/real_season.h"

#include "tools/feed/cup.h"
#include "tools/feed/fixture_setup.h"
#include "tools/feed/league.h"
#include "tools/feed/real_match_play.h"
#include "tools/feed/real_matches.h"
#include "tools/feed/season_shift.h"
#include "tools/feed/standings.h"
#include "tools/teams/teams.h"

#include <algorithm>
#include <array>
#include <map>

namespace velmora::feedgen {
namespace {

constexpr std::array<std::string_view, 3> kLeagueChannels{"Sky Sports", "BT Sport",
                                                          "Amazon Prime Video"};
constexpr std::array<std::string_view, 3> kCupChannels{"BT Sport", "ESPN", "beIN Sports"};

// Kick-off hours of league matches further ahead than this are not fixed yet: the broadcasters
// pick their matches about six weeks before.
constexpr Instant kFixedHoursAhead = 42 * 86400;
// A postponement is announced within the fortnight before the match.
constexpr Instant kPostponedWithin = 14 * 86400;
constexpr int kMostPostponed = 2;

struct KnockoutRound {
    std::string_view file; // the file's round
    std::string_view stage;
    bool twoLegs;
};
constexpr std::array<KnockoutRound, 4> kKnockoutRounds{{
    {"Round of 16", "Octavos de Final", true},
    {"Quarterfinals", "Cuartos de Final", true},
    {"Semifinals", "Semifinales", true},
    {"Final", "Final", false},
}};

struct Played {
    const RealMatch* match;
    Fixture fixture;
};

std::uint64_t matchSeed(std::uint64_t seed, std::size_t index) {
    return (seed + 1) * 0x9E3779B97F4A7C15ULL ^ (std::uint64_t(index) + 1) * 0xC2B2AE3D27D4EB4FULL;
}

// The cup's group matchday of each group match: the n-th pair of a group's matches by date.
std::map<const RealMatch*, int> groupMatchdays(const std::vector<RealMatch>& matches) {
    std::map<std::string, std::vector<const RealMatch*>> byGroup;
    for (const RealMatch& match : matches) {
        if (!match.league && match.round.starts_with("Group ")) {
            byGroup[match.round].push_back(&match);
        }
    }
    std::map<const RealMatch*, int> matchdays;
    for (auto& [group, list] : byGroup) {
        std::ranges::stable_sort(list, {}, &RealMatch::kickoff);
        for (std::size_t i = 0; i < list.size(); ++i) {
            matchdays[list[i]] = int(i / 2) + 1;
        }
    }
    return matchdays;
}

const KnockoutRound* knockoutRoundOf(const RealMatch& match) {
    const auto* round = std::ranges::find(kKnockoutRounds, match.round, &KnockoutRound::file);
    return match.league || round == kKnockoutRounds.end() ? nullptr : round;
}

bool isFirstLeg(const RealMatch& match, const std::vector<RealMatch>& matches) {
    return std::ranges::none_of(matches, [&match](const RealMatch& other) {
        return other.round == match.round && other.home == match.away && other.away == match.home &&
               other.kickoff < match.kickoff;
    });
}

std::string stageOf(const RealMatch& match, const std::vector<RealMatch>& matches,
                    const std::map<const RealMatch*, int>& matchdays) {
    if (match.league) {
        // "Matchday 17" is the league's round 17.
        return std::string(kLeagueLabel) + " | Jornada " +
               match.round.substr(match.round.find(' ') + 1);
    }
    if (const KnockoutRound* round = knockoutRoundOf(match)) {
        std::string stage = std::string(kCupLabel) + " | " + std::string(round->stage);
        if (round->twoLegs) {
            stage += isFirstLeg(match, matches) ? " - Ida" : " - Vuelta";
        }
        return stage;
    }
    return std::string(kCupLabel) + " | Fase de Grupos - Jornada " +
           std::to_string(matchdays.at(&match));
}

void dress(Fixture& fixture, std::span<const std::string_view> channels, std::uint64_t seed) {
    if (const teams::Team* host = teams::findTeam(fixture.home)) {
        fixture.stadium = std::string(host->stadium);
    }
    Random random{seed ^ 0x7e1e7e1eULL};
    fixture.tv = std::string(random.pick(channels));
}

// Upcoming league matches without a fixed hour are TBD; one match in a few rounds, chosen by
// the seed, is postponed while it is near and still to come.
void markUnsettled(std::vector<Played>& league, Instant now, std::uint64_t seed) {
    int postponed = 0;
    for (std::size_t i = 0; i < league.size(); ++i) {
        Fixture& fixture = league[i].fixture;
        if (fixture.status != "TIMED") {
            continue;
        }
        Random pick{matchSeed(seed ^ 0x9057ULL, i)};
        if (fixture.kickoff - now <= kPostponedWithin && postponed < kMostPostponed &&
            pick.chance(0.01)) {
            fixture.status = "POSTPONED";
            ++postponed;
        } else if (fixture.kickoff - now > kFixedHoursAhead) {
            fixture.status = "TBD";
        }
    }
}

struct TieLegs {
    Tie tie;
    std::vector<Fixture*> legs;
};

// Settles a tie once its last match is over: aggregate, then away goals over both legs (extra
// time included); the final on its own score.
void decide(TieLegs& entry) {
    Tie& tie = entry.tie;
    Fixture& last = *entry.legs.back();
    if (last.status != "FINISHED" || !last.result) {
        return;
    }
    int first = 0;
    int second = 0;
    int firstAway = 0;
    int secondAway = 0;
    for (const Fixture* leg : entry.legs) {
        const bool firstAtHome = leg->home == tie.first;
        first += firstAtHome ? leg->result->home : leg->result->away;
        second += firstAtHome ? leg->result->away : leg->result->home;
        (firstAtHome ? secondAway : firstAway) += leg->result->away;
    }
    std::string how;
    if (first != second) {
        tie.winner = first > second ? 1 : 2;
    } else if (entry.legs.size() == 2 && firstAway != secondAway) {
        tie.winner = firstAway > secondAway ? 1 : 2;
        how = ", gol de visitante";
    } else {
        return; // a shoot-out, which the bundled season never needed
    }
    tie.summary = std::to_string(first) + "-" + std::to_string(second);
    if (entry.legs.size() == 2) {
        const std::string& through = tie.winner == 1 ? tie.first : tie.second;
        last.nextRound = last.home == through ? 1 : 2;
        const bool secondAtHome = last.home == tie.second;
        last.message = "Global " + std::to_string(secondAtHome ? second : first) + "-" +
                       std::to_string(secondAtHome ? first : second) + how;
    }
}

bool sameTie(const Tie& tie, const Fixture& fixture) {
    return (tie.first == fixture.home && tie.second == fixture.away) ||
           (tie.first == fixture.away && tie.second == fixture.home);
}

// Each round's ties in bracket order: the two ties that fed a later tie stand next to each other,
// its first team's above, as the real rounds went.
std::vector<std::vector<TieLegs>> bracketRounds(std::vector<Played>& cup) {
    std::vector<std::vector<TieLegs>> rounds(kKnockoutRounds.size());
    for (Played& played : cup) {
        const KnockoutRound* round = knockoutRoundOf(*played.match);
        if (round == nullptr) {
            continue;
        }
        auto& ties = rounds[std::size_t(round - kKnockoutRounds.begin())];
        auto found = std::ranges::find_if(
            ties, [&played](const TieLegs& entry) { return sameTie(entry.tie, played.fixture); });
        if (found == ties.end()) {
            ties.push_back(
                {{std::string(round->stage), played.fixture.home, played.fixture.away, "", 0}, {}});
            found = ties.end() - 1;
        }
        found->legs.push_back(&played.fixture);
    }
    for (std::size_t r = rounds.size() - 1; r > 0; --r) {
        std::vector<TieLegs> ordered;
        for (const TieLegs& later : rounds[r]) {
            for (const std::string* team : {&later.tie.first, &later.tie.second}) {
                auto feeder = std::ranges::find_if(rounds[r - 1], [team](const TieLegs& entry) {
                    return entry.tie.first == *team || entry.tie.second == *team;
                });
                if (feeder != rounds[r - 1].end()) {
                    ordered.push_back(std::move(*feeder));
                    rounds[r - 1].erase(feeder);
                }
            }
        }
        for (TieLegs& rest : rounds[r - 1]) {
            ordered.push_back(std::move(rest));
        }
        rounds[r - 1] = std::move(ordered);
    }
    return rounds;
}

bool allFinished(const std::vector<TieLegs>& ties) {
    return std::ranges::all_of(ties, [](const TieLegs& entry) {
        return std::ranges::all_of(entry.legs,
                                   [](const Fixture* leg) { return leg->status == "FINISHED"; });
    });
}

// The cup's knock-out: the bracket from the real ties, and each round's matches once the round
// before it is over, as a real feed publishes them after the draw.
void addKnockout(Season& season, std::vector<Played>& cup, bool groupsOver) {
    std::vector<std::vector<TieLegs>> rounds = bracketRounds(cup);
    bool published = groupsOver;
    for (std::vector<TieLegs>& ties : rounds) {
        for (TieLegs& entry : ties) {
            if (published) {
                decide(entry);
                std::ranges::stable_sort(entry.legs, {}, &Fixture::kickoff);
                for (const Fixture* leg : entry.legs) {
                    season.cupFixtures.push_back(*leg);
                }
            } else {
                entry.tie.first.clear();
                entry.tie.second.clear();
            }
            season.bracket.push_back(entry.tie);
        }
        published = published && allFinished(ties);
    }
}

// Drops a match of a team that played less than two days before it: the other competitions'
// sample round is laid around now without regard to rest.
std::vector<Fixture> rested(std::vector<Fixture> fixtures) {
    std::ranges::stable_sort(fixtures, {}, &Fixture::kickoff);
    std::map<std::string, Instant> lastPlayed;
    std::vector<Fixture> kept;
    for (Fixture& fixture : fixtures) {
        const auto tired = [&](const std::string& team) {
            const auto last = lastPlayed.find(team);
            return last != lastPlayed.end() && fixture.kickoff - last->second < 2 * 86400;
        };
        if (!tired(fixture.home) && !tired(fixture.away)) {
            lastPlayed[fixture.home] = lastPlayed[fixture.away] = fixture.kickoff;
            kept.push_back(std::move(fixture));
        }
    }
    return kept;
}

} // namespace

Season realSeason(const SeasonOptions& options) {
    const std::vector<RealMatch>& matches = realMatches();
    const int weeks = seasonShiftWeeks(options.todayAnchor ? options.todayAnchor : options.now);
    const std::map<const RealMatch*, int> matchdays = groupMatchdays(matches);
    Rosters rosters{options.seed, inventedRosterFor};
    Season season;
    Random others{options.seed ^ 0x07e5ULL};
    season.cupFixtures = rested(otherCompetitionFixtures(options.now, rosters, others));

    std::vector<Played> league;
    std::vector<Played> cup;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const RealMatch& match = matches[i];
        Played played{&match, {}};
        Fixture& fixture = played.fixture;
        fixture.home = match.home;
        fixture.away = match.away;
        fixture.kickoff = shiftedKickoff(match.kickoff, weeks, match.zone);
        fixture.stage = stageOf(match, matches, matchdays);
        const std::uint64_t seed = matchSeed(options.seed, i);
        dress(fixture, match.league ? std::span(kLeagueChannels) : std::span(kCupChannels), seed);
        playRealMatch(fixture, match, rosters.of(match.home), rosters.of(match.away),
                      options.now - fixture.kickoff, seed);
        (match.league ? league : cup).push_back(std::move(played));
    }
    markUnsettled(league, options.now, options.seed);
    for (const Played& played : league) {
        season.leagueFixtures.push_back(played.fixture);
    }

    // Groups in the cup's order, each with its clubs as the file first names them.
    std::map<std::string, std::vector<std::string>> groupClubs;
    std::map<std::string, std::vector<Fixture>> groupFixtures;
    bool groupsOver = true;
    for (const Played& played : cup) {
        const std::string& round = played.match->round;
        if (!round.starts_with("Group ")) {
            continue;
        }
        auto& clubs = groupClubs[round];
        for (const std::string& team : {played.fixture.home, played.fixture.away}) {
            if (std::ranges::find(clubs, team) == clubs.end()) {
                clubs.push_back(team);
            }
        }
        groupFixtures[round].push_back(played.fixture);
        season.cupFixtures.push_back(played.fixture);
        groupsOver = groupsOver && played.fixture.status == "FINISHED";
    }
    for (const auto& [group, clubs] : groupClubs) {
        season.cupGroups.push_back(groupTableOf(clubs, groupFixtures[group]));
    }
    addKnockout(season, cup, groupsOver);
    finishSeason(season, options, rosters);
    return season;
}

} // namespace velmora::feedgen
