// SPDX-License-Identifier: MIT
#include "tools/feed/league.h"

#include "tools/teams/teams.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>

namespace velmora::feedgen {
namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 5> kChannels{"Sky Sports", "BT Sport", "Amazon Prime Video",
                                                    "ESPN", "SKY HD"};

// Positions in the shuffled club list, not the clubs themselves.
struct Pairing {
    std::size_t home;
    std::size_t away;
};

// Circle method: the first club stays, the others turn one place each round; the second half of
// the season repeats the first with home and away swapped.
std::vector<std::vector<Pairing>> roundRobin(std::size_t clubs) {
    // Needs an even number of clubs, or one stays unpaired. With four, the ring 0 1 2 3 gives 0-3
    // and 2-1; it then turns to 0 3 1 2 and gives 2-0 and 1-3.
    std::vector<std::size_t> ring(clubs);
    for (std::size_t i = 0; i < clubs; ++i) {
        ring[i] = i;
    }
    std::vector<std::vector<Pairing>> rounds;
    for (std::size_t round = 0; round + 1 < clubs; ++round) {
        std::vector<Pairing> pairings;
        for (std::size_t i = 0; i < clubs / 2; ++i) {
            const std::size_t a = ring[i];
            const std::size_t b = ring[clubs - 1 - i];
            // The first club never leaves position 0, so it changes between home and away by
            // round. The other pairs alternate by position, and their clubs move through the
            // positions.
            const bool swap = i == 0 ? round % 2 == 1 : i % 2 == 1;
            pairings.push_back(swap ? Pairing{b, a} : Pairing{a, b});
        }
        rounds.push_back(std::move(pairings));
        // Moves the last club to position 1 and shifts the rest by one, leaving position 0 alone.
        std::rotate(ring.begin() + 1, ring.end() - 1, ring.end());
    }
    // Stored before the loop because rounds grows inside it.
    const std::size_t firstHalf = rounds.size();
    for (std::size_t round = 0; round < firstHalf; ++round) {
        std::vector<Pairing> returns;
        for (const Pairing& p : rounds[round]) {
            returns.push_back({p.away, p.home});
        }
        rounds.push_back(std::move(returns));
    }
    return rounds;
}

// Kick-offs in UTC of a round's ten matches, as days after the round day and time of day.
struct Slot {
    int dayOffset;
    int hour;
    int minute;
};
constexpr std::array<Slot, 10> kWeekendSlots{{{0, 11, 30},
                                              {0, 14, 0},
                                              {0, 14, 0},
                                              {0, 14, 0},
                                              {0, 14, 0},
                                              {0, 14, 0},
                                              {0, 16, 30},
                                              {1, 13, 30},
                                              {1, 16, 0},
                                              {2, 20, 0}}};
constexpr std::array<Slot, 10> kMidweekSlots{{{0, 19, 45},
                                              {0, 19, 45},
                                              {0, 19, 45},
                                              {0, 20, 0},
                                              {0, 20, 0},
                                              {1, 19, 45},
                                              {1, 19, 45},
                                              {1, 19, 45},
                                              {1, 20, 0},
                                              {1, 20, 0}}};

// How the ten matches of the day's round stand: minutes from now to kick-off, and their state.
struct TodayPlan {
    // Negative when the match has already kicked off.
    int minutesFromNow;
    std::string_view status;
    // Passed on as levelAfter90 in the play state.
    bool level;
    bool shootout;
    bool onToday; // kept on the calendar day of now even when now is close to midnight
};
// Row m belongs to match m of the round. Kicked off 20 minutes ago, a match is in minute 21; at 75
// minutes it is in minute 58, because of the break. The extra-time and penalty rows do not take
// their minute from the clock but from playToday and progressedState.
constexpr std::array<TodayPlan, 10> kToday{{
    {-300, "FINISHED", true, true, false},
    {-180, "FINISHED", false, false, false},
    {-20, "LIVE", false, false, false},
    {-75, "LIVE", false, false, false},
    {-125, "EXTRATIME", true, false, false},
    {-155, "PENALTIES", true, false, false},
    {60, "POSTPONED", false, false, true},
    {90, "TBD", false, false, true},
    {120, "TIMED", false, false, false},
    {240, "TIMED", false, false, false},
}};

// On a tie the earlier round wins, as when today lies seven days from the Saturdays on both sides
// of a free week. Before or after the season, the first or last round is chosen.
std::size_t nearestRound(const std::vector<Day>& days, Day today) {
    std::size_t best = 0;
    for (std::size_t r = 1; r < days.size(); ++r) {
        if (std::abs((days[r] - today).count()) < std::abs((days[best] - today).count())) {
            best = r;
        }
    }
    return best;
}

// Where a planned match stands once the clock has run on past the moment the plan was laid
// out: extra time runs into the shoot-out and both end; everything else follows its kick-off.
PlayState progressedState(const Fixture& fixture, const TodayPlan& plan, Instant anchor,
                          Instant now, std::string& status) {
    const int minutesOn = int((now - anchor) / 60);
    if (plan.status == "EXTRATIME" || plan.status == "PENALTIES") {
        // Extra time starts at minute 99 and the shoot-out at 120. From extra time, 10 minutes on
        // gives 109, still extra time; 25 gives 124, penalties; 32 gives 131, finished. From
        // penalties, the match is finished after 11 minutes.
        const int minute = (plan.status == "EXTRATIME" ? 99 : 120) + minutesOn;
        if (minute <= 120 && plan.status == "EXTRATIME") {
            status = "EXTRATIME";
            return {PlayState::Phase::InPlay, minute, true, false};
        }
        if (minute <= 130) {
            status = "PENALTIES";
            return {PlayState::Phase::InPlay, 120, true, false};
        }
        status = "FINISHED";
        return {PlayState::Phase::Finished, 120, true, true};
    }
    // Cleared so that settleFixture derives the status from the new state.
    status.clear();
    PlayState state = regularState(fixture.kickoff, now);
    state.levelAfter90 = plan.level;
    return state;
}

void playToday(Fixture& fixture, const TodayPlan& plan, Instant now, Instant anchor,
               Rosters& rosters, Random& random) {
    // Drops the seconds, so kick-offs fall on whole minutes.
    const Instant minuteAnchor = anchor - anchor % 60;
    fixture.kickoff = minuteAnchor + plan.minutesFromNow * 60;
    if (plan.onToday) {
        const Instant dayStart = startOf(dayOf(anchor));
        // Keeps the kick-off between 00:00 and 23:59 of the anchor's day: at 23:30, a match
        // planned 60 minutes ahead moves back to 23:59.
        fixture.kickoff = std::clamp(fixture.kickoff, dayStart, dayStart + 86400 - 60);
    }
    fixture.status = std::string(plan.status);
    PlayState state = regularState(fixture.kickoff, now);
    state.levelAfter90 = plan.level;
    state.shootout = plan.shootout;
    // The order of these cases matters. Postponed and undated matches come first, so they never
    // start even when the clock passes their kick-off. Once now is past the anchor,
    // progressedState takes over from the fixed minutes below.
    if (plan.status == "POSTPONED" || plan.status == "TBD") {
        state = {};
    } else if (plan.status == "FINISHED") {
        state.phase = PlayState::Phase::Finished;
    } else if (now > anchor) {
        state = progressedState(fixture, plan, anchor, now, fixture.status);
    } else if (plan.status == "EXTRATIME") {
        state = {PlayState::Phase::InPlay, 99, true, false};
    } else if (plan.status == "PENALTIES") {
        state = {PlayState::Phase::InPlay, 120, true, false};
    }
    settleFixture(fixture, state, kChannels, rosters, random);
    // Done after settleFixture, so this score is the one that stays.
    if (plan.status == "TBD") {
        // Feeds sometimes keep a placeholder score on a match without a date; the app must not
        // show it.
        fixture.result = Score{0, 0};
    }
}

} // namespace

std::vector<std::string> leagueClubs() {
    std::vector<std::string> clubs;
    for (const teams::Team& team : teams::allTeams()) {
        if (team.kind == teams::Kind::LeagueClub) {
            clubs.emplace_back(team.name);
        }
    }
    return clubs;
}

std::vector<Day> leagueRoundDays(int startYear) {
    // Weeks counted from the opening Saturday: international breaks and cup weekends have no
    // round; the busy winter weeks and one spring week add a Tuesday round.
    static const std::set<int> kFreeWeeks{4, 9, 13, 21, 28, 32};
    static const std::set<int> kMidweekWeeks{16, 18, 20, 26};
    std::vector<Day> result;
    // For 2018 the opening is Saturday 11 August; week 4, 8 September, is free, and week 16 has
    // rounds on 1 and 4 December.
    const Day opening = onOrAfter(dateOf(startYear, 8, 8), Saturday);
    for (int week = 0; int(result.size()) < kLeagueRounds; ++week) {
        const Day saturday = opening + weeks{week};
        if (kFreeWeeks.contains(week)) {
            continue;
        }
        result.push_back(saturday);
        // Checks the count again, because the Saturday just added may have been the last round
        // needed. The days come out in ascending order, which leagueSeason relies on.
        if (kMidweekWeeks.contains(week) && int(result.size()) < kLeagueRounds) {
            result.push_back(saturday + days{3});
        }
    }
    return result;
}

std::vector<Fixture> leagueSeason(Instant now, Instant anchor, Rosters& rosters, Random& random) {
    std::vector<std::string> clubs = leagueClubs();
    // Shuffles from the end, swapping each club with one at or before its place. The list must not
    // be empty, since its size is unsigned.
    for (std::size_t i = clubs.size() - 1; i > 0; --i) {
        std::swap(clubs[i], clubs[std::size_t(random.below(int(i + 1)))]);
    }
    const auto rounds = roundRobin(clubs.size());
    const std::vector<Day> roundDays = leagueRoundDays(seasonStartYear(anchor));
    const Day today = dayOf(anchor);
    const std::size_t todayRound = nearestRound(roundDays, today);

    std::vector<Fixture> fixtures;
    // There must be a day for every round and no more than ten matches in one, the size of the
    // slot and plan tables. Twenty clubs give 38 rounds of ten.
    for (std::size_t r = 0; r < rounds.size(); ++r) {
        const bool midweek = weekday{roundDays[r]} == Tuesday;
        const auto& slots = midweek ? kMidweekSlots : kWeekendSlots;
        for (std::size_t m = 0; m < rounds[r].size(); ++m) {
            Fixture fixture;
            fixture.home = clubs[rounds[r][m].home];
            fixture.away = clubs[rounds[r][m].away];
            fixture.stage = std::string(kLeagueLabel) + " | Jornada " + std::to_string(r + 1);
            if (r == todayRound) {
                playToday(fixture, kToday[m], now, anchor, rosters, random);
            } else {
                Day day = roundDays[r] + days{slots[m].dayOffset};
                // A round before today's never spills over onto today.
                if (r < todayRound && day >= today) {
                    // Suppose today is a Monday and a Tuesday round is nearest: the Monday match
                    // of the Saturday before would land on today, so it moves back to that
                    // Saturday at the same hour. The round day itself is before today, or that
                    // round would have been the nearest.
                    day = roundDays[r];
                }
                fixture.kickoff = at(day, slots[m].hour, slots[m].minute);
                // Decided by the round's place alone, not by comparing the kick-off with the
                // clock.
                const PlayState state =
                    r < todayRound ? PlayState{PlayState::Phase::Finished, 90, false, false}
                                   : PlayState{};
                settleFixture(fixture, state, kChannels, rosters, random);
            }
            fixtures.push_back(std::move(fixture));
        }
    }
    return fixtures;
}

} // namespace velmora::feedgen
