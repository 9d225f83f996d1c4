// SPDX-License-Identifier: MIT
#include "tools/feed/match_play.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velmora::feedgen {
namespace {

// Keeps the minute and stoppage as numbers beside the finished text, because sorting and cutting
// need them.
struct TimedEvent {
    int minute;
    int stoppage;
    Event event;
};

std::string minuteText(int minute, int stoppage) {
    return stoppage > 0 ? std::to_string(minute) + "+" + std::to_string(stoppage)
                        : std::to_string(minute);
}

std::string sidePrefix(bool home) {
    return home ? "L-" : "V-";
}

// Later entries are forwards, so taking the larger of two draws favours them as scorers.
const std::string& attacker(const LineUp& lineUp, Random& random) {
    const int count = int(lineUp.outfield.size());
    // With ten outfield players the last is picked 19 times in 100 and the first once in 100.
    return lineUp.outfield[std::size_t(std::max(random.below(count), random.below(count)))];
}

int goalsFor(double own, double other, bool atHome, Random& random) {
    // Goals are hits out of twelve chances. For strengths 1.0 against 0.15, the stronger side at
    // home gets 0.07 + 0.09 - 0.006 + 0.02 = 0.174 a chance, about 2.1 goals; the visitors get
    // 0.0435, about 0.5.
    const double perChance = 0.07 + 0.09 * own - 0.04 * other + (atHome ? 0.02 : 0.0);
    int goals = 0;
    for (int chance = 0; chance < 12; ++chance) {
        goals += random.chance(perChance) ? 1 : 0;
    }
    return goals;
}

std::string shootoutKicks(const std::vector<std::string>& takers, const std::vector<bool>& scored) {
    std::string text;
    for (std::size_t i = 0; i < scored.size(); ++i) {
        // The takers start again from the first once all have kicked, so with ten of them the
        // eleventh kick is the first player's.
        text += (i == 0 ? "" : ",") + takers[i % takers.size()] + (scored[i] ? "/G" : "/F");
    }
    return text;
}

Shootout playShootout(const LineUp& home, const LineUp& away, Random& random) {
    std::vector<bool> homeKicks;
    std::vector<bool> awayKicks;
    auto goalsOf = [](const std::vector<bool>& kicks) { return std::ranges::count(kicks, true); };
    // Five pairs are taken in full even if the result is settled sooner; after that, pairs go on
    // only while the totals are level. The twelfth pair is thus reached only when level, and
    // giving the visitors the opposite of the home kick must part them.
    for (int round = 0; round < 5 || goalsOf(homeKicks) == goalsOf(awayKicks); ++round) {
        homeKicks.push_back(random.chance(0.75));
        // Sudden death cannot go on for ever in a document: the twelfth pair settles it.
        awayKicks.push_back(round >= 11 ? !homeKicks.back() : random.chance(0.75));
    }
    return {shootoutKicks(home.outfield, homeKicks), shootoutKicks(away.outfield, awayKicks)};
}

} // namespace

double strengthOf(std::string_view team) {
    static constexpr std::array<std::pair<std::string_view, double>, 24> kStrengths{{
        {"Manchester City", 1.0}, {"Liverpool", 0.95},         {"Tottenham Hotspur", 0.85},
        {"Chelsea", 0.8},         {"Arsenal", 0.78},           {"Manchester United", 0.75},
        {"Wolverhampton", 0.55},  {"Everton", 0.55},           {"Leicester City", 0.55},
        {"Watford", 0.5},         {"West Ham United", 0.5},    {"Crystal Palace", 0.45},
        {"Bournemouth", 0.42},    {"Newcastle", 0.4},          {"Brighton and Hove", 0.38},
        {"Burnley", 0.35},        {"Southampton", 0.35},       {"Cardiff City", 0.25},
        {"Fulham", 0.22},         {"Huddersfield Town", 0.15}, {"FC Barcelona", 0.95},
        {"Real Madrid", 0.9},     {"Bayern München", 0.9},     {"Juventus", 0.9},
    }};
    const auto* found =
        std::ranges::find(kStrengths, team, [](const auto& row) { return row.first; });
    // Names are matched exactly, so a team outside the table, or one spelt differently, plays at
    // 0.6.
    return found == kStrengths.end() ? 0.6 : found->second;
}

// Expects fixture.goals to be empty on entry, since the score counts whatever is in it. The
// shoot-out does not look at the score, so a caller that sets shootout needs levelAfter90 as well
// to get a draw.
void playMatch(Fixture& fixture, const Roster& home, const Roster& away, const PlayState& state,
               Random& random) {
    if (state.phase == PlayState::Phase::NotStarted) {
        return;
    }
    const LineUp homeLineUp = startingLineUp(home, random);
    const LineUp awayLineUp = startingLineUp(away, random);
    // About one match in twelve goes without squads; the line-ups are drawn regardless, because
    // scorers and changes come from them.
    if (!random.chance(0.08)) {
        fixture.localSquad = homeLineUp.text;
        fixture.visitorSquad = awayLineUp.text;
    }
    const int homePossession = random.between(35, 65);
    fixture.possession =
        std::to_string(homePossession) + "-" + std::to_string(100 - homePossession);

    const double homeStrength = strengthOf(home.team);
    const double awayStrength = strengthOf(away.team);
    const int homeGoals = goalsFor(homeStrength, awayStrength, true, random);
    // Goals fall only in minutes 1 to 90, so equal totals stay equal through extra time.
    const int awayGoals =
        state.levelAfter90 ? homeGoals : goalsFor(awayStrength, homeStrength, false, random);

    std::vector<TimedEvent> timeline;
    auto addGoal = [&](bool forHome) {
        const int minute = random.between(1, 90);
        const int stoppage = (minute == 45 || minute == 90) ? random.between(0, 4) : 0;
        const LineUp& scorers = forHome ? homeLineUp : awayLineUp;
        const LineUp& defenders = forHome ? awayLineUp : homeLineUp;
        Goal goal{forHome, minute, attacker(scorers, random), false, false};
        std::string suffix;
        if (random.chance(0.04)) {
            goal.ownGoal = true;
            // An own goal counts for the side in forHome but names an opponent from the first four
            // outfield places: defenders, or one midfielder behind a back three.
            goal.player = defenders.outfield[std::size_t(random.below(4))];
            suffix = " (OG)";
        } else if (random.chance(0.1)) {
            goal.penalty = true;
            suffix = " (P)";
        }
        timeline.push_back({minute,
                            stoppage,
                            {"goal", sidePrefix(forHome) + minuteText(minute, stoppage) + "' " +
                                         goal.player + suffix}});
        // Moved only after the timeline text has been built, since that reads goal.player.
        fixture.goals.push_back(std::move(goal));
    };
    for (int i = 0; i < homeGoals; ++i) {
        addGoal(true);
    }
    for (int i = 0; i < awayGoals; ++i) {
        addGoal(false);
    }
    auto addChanges = [&](bool forHome, const LineUp& lineUp) {
        // Places in the outfield list, which must hold ten players. Each pick is erased, so nobody
        // is taken off twice.
        std::vector<std::size_t> out{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        for (int change = 0; change < 3; ++change) {
            const std::size_t pick = std::size_t(random.below(int(out.size())));
            const std::string& leaving = lineUp.outfield[out[pick]];
            out.erase(out.begin() + std::ptrdiff_t(pick));
            // Steps through the bench by threes to mix positions: a bench of eleven gives places
            // 0, 3 and 6, and one of five wraps to 0, 3 and 1.
            const std::string& coming = lineUp.bench[std::size_t(change * 3) % lineUp.bench.size()];
            const int minute = random.between(55, 88);
            timeline.push_back({minute,
                                0,
                                {"change", sidePrefix(forHome) + std::to_string(minute) + "' " +
                                               coming + "," + leaving}});
        }
    };
    addChanges(true, homeLineUp);
    addChanges(false, awayLineUp);
    if (random.chance(0.08)) {
        const bool homeSide = random.chance(0.5);
        const LineUp& lineUp = homeSide ? homeLineUp : awayLineUp;
        const int minute = random.between(20, 89);
        timeline.push_back(
            {minute,
             0,
             {"red", sidePrefix(homeSide) + std::to_string(minute) + "' " +
                         lineUp.outfield[std::size_t(random.below(int(lineUp.outfield.size())))]}});
    }
    // Comparing pairs puts 45+2 before 46; events at an equal time keep the order they were added
    // in.
    std::ranges::stable_sort(timeline, [](const TimedEvent& a, const TimedEvent& b) {
        return std::pair{a.minute, a.stoppage} < std::pair{b.minute, b.stoppage};
    });

    const bool inPlay = state.phase == PlayState::Phase::InPlay;
    // No event is drawn later than 90, so 120 keeps everything in a finished match. Only the
    // minute is compared: at 45, a goal at 45+3 is kept.
    const int reached = inPlay ? state.minute : 120;
    std::erase_if(timeline, [reached](const TimedEvent& e) { return e.minute > reached; });
    // Cut at the same limit as the timeline, so the score and the listed goals agree.
    std::erase_if(fixture.goals, [reached](const Goal& g) { return g.minute > reached; });

    Score score;
    for (const Goal& goal : fixture.goals) {
        (goal.forHome ? score.home : score.away) += 1;
    }
    fixture.result = score;
    const bool goalless = score.home == 0 && score.away == 0;
    const bool hasRed =
        std::ranges::any_of(timeline, [](const TimedEvent& e) { return e.event.kind == "red"; });
    // A goalless match without a sending-off is published without a timeline.
    if (!timeline.empty() && !(goalless && !hasRed)) {
        std::vector<Event> events;
        for (TimedEvent& timed : timeline) {
            events.push_back(std::move(timed.event));
        }
        fixture.events = std::move(events);
    }
    // Drawn last, so asking for a shoot-out leaves the other draws of the match as they were.
    if (state.shootout && !inPlay) {
        fixture.penalties = playShootout(homeLineUp, awayLineUp, random);
    }
}

} // namespace velmora::feedgen
