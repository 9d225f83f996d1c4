// SPDX-License-Identifier: MIT
#include "tools/feed/real_match_play.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

namespace velmora::feedgen {
namespace {

// Minutes after kick-off at which each period of play starts, and the match minute it starts
// at: first half, second half after the break, then the two halves of extra time. The timetable
// is the one the app's live clock counts by, so that a goal never comes before its minute shows.
struct Period {
    int startsAfter;
    int firstMinute;
    int lastMinute;
};
constexpr std::array<Period, 4> kPeriods{
    {{0, 1, 45}, {63, 46, 90}, {116, 91, 105}, {134, 106, 120}}};
constexpr int kRegularLength = 111; // minutes after kick-off: 90 played, break and stoppage
constexpr int kExtraLength = 149;

const Period& periodOf(int minute) {
    return kPeriods[minute <= 45 ? 0 : minute <= 90 ? 1 : minute <= 105 ? 2 : 3];
}

struct Happening {
    int minute;
    int stoppage;
    Event event;
    std::optional<Goal> goal;
    // Seconds after kick-off at which it happens, in the middle of its minute.
    Instant at() const {
        const Period& period = periodOf(minute);
        return Instant(period.startsAfter + minute - period.firstMinute + stoppage) * 60 + 30;
    }
};

std::string side(bool home) {
    return home ? "L-" : "V-";
}

std::string minuteText(int minute, int stoppage) {
    return std::to_string(minute) + (stoppage > 0 ? "+" + std::to_string(stoppage) : "");
}

// The minutes of `count` goals scored between two minutes of play, in order; a goal in the last
// minute of a half may come in its stoppage time.
std::vector<std::pair<int, int>> goalMinutes(int count, int first, int last, Random& random) {
    std::vector<std::pair<int, int>> minutes;
    for (int i = 0; i < count; ++i) {
        const int minute = random.between(first, last);
        const int stoppage = (minute == 45 || minute == 90) ? random.between(0, 3) : 0;
        minutes.emplace_back(minute, stoppage);
    }
    std::ranges::sort(minutes);
    return minutes;
}

Score difference(const Score& later, const Score& earlier) {
    return {std::max(0, later.home - earlier.home), std::max(0, later.away - earlier.away)};
}

// The half-time score when the file gives none: a goalless match was goalless at the break, any
// other splits its goals between the halves.
Score halfTimeOf(const RealMatch& match, Random& random) {
    if (match.halfTime) {
        return *match.halfTime;
    }
    return {random.between(0, match.fullTime.home), random.between(0, match.fullTime.away)};
}

class Timeline {
public:
    Timeline(const LineUp& home, const LineUp& away, Random& random)
        : home_(home), away_(away), random_(random) {}

    // Three changes a side in the second half, each taking off a player who has not left.
    void addChanges(bool forHome) {
        const LineUp& lineUp = forHome ? home_ : away_;
        std::vector<std::size_t> onPitch(lineUp.outfield.size());
        for (std::size_t i = 0; i < onPitch.size(); ++i) {
            onPitch[i] = i;
        }
        for (int change = 0; change < 3; ++change) {
            const std::size_t pick = std::size_t(random_.below(int(onPitch.size())));
            const std::string& leaving = lineUp.outfield[onPitch[pick]];
            onPitch.erase(onPitch.begin() + std::ptrdiff_t(pick));
            const std::string& coming = lineUp.bench[std::size_t(change * 3) % lineUp.bench.size()];
            const int minute = random_.between(55, 88);
            leftAt_[leaving] = minute;
            happenings_.push_back(
                {minute,
                 0,
                 {"change", side(forHome) + std::to_string(minute) + "' " + coming + "," + leaving},
                 {}});
        }
    }

    void addGoal(bool forHome, int minute, int stoppage) {
        const LineUp& scorers = forHome ? home_ : away_;
        const LineUp& defenders = forHome ? away_ : home_;
        Goal goal{forHome, minute, onPitchAttacker(scorers, minute), false, false};
        std::string suffix;
        if (random_.chance(0.04)) {
            goal.ownGoal = true;
            goal.player = defenders.outfield[std::size_t(random_.below(4))];
            suffix = " (OG)";
        } else if (random_.chance(0.1)) {
            goal.penalty = true;
            suffix = " (P)";
        }
        happenings_.push_back(
            {minute,
             stoppage,
             {"goal", side(forHome) + minuteText(minute, stoppage) + "' " + goal.player + suffix},
             goal});
    }

    // A sending-off in about one match in twelve.
    void maybeAddRed() {
        if (!random_.chance(0.08)) {
            return;
        }
        const bool forHome = random_.chance(0.5);
        const LineUp& lineUp = forHome ? home_ : away_;
        const int minute = random_.between(20, 89);
        happenings_.push_back({minute,
                               0,
                               {"red", side(forHome) + std::to_string(minute) + "' " +
                                           lineUp.outfield[std::size_t(random_.below(4))]},
                               {}});
    }

    // What has happened `elapsed` seconds after kick-off, in order.
    std::vector<Happening> until(Instant elapsed) const {
        std::vector<Happening> happened;
        for (const Happening& happening : happenings_) {
            if (happening.at() <= elapsed) {
                happened.push_back(happening);
            }
        }
        std::ranges::stable_sort(happened, [](const Happening& a, const Happening& b) {
            return std::pair{a.minute, a.stoppage} < std::pair{b.minute, b.stoppage};
        });
        return happened;
    }

private:
    // Forwards more often than the others, and never a player already taken off.
    std::string onPitchAttacker(const LineUp& lineUp, int minute) {
        const int count = int(lineUp.outfield.size());
        for (int attempt = 0; attempt < 8; ++attempt) {
            const std::string& player =
                lineUp.outfield[std::size_t(std::max(random_.below(count), random_.below(count)))];
            const auto left = leftAt_.find(player);
            if (left == leftAt_.end() || left->second > minute) {
                return player;
            }
        }
        return lineUp.bench.front();
    }

    const LineUp& home_;
    const LineUp& away_;
    Random& random_;
    std::map<std::string, int> leftAt_;
    std::vector<Happening> happenings_;
};

std::string statusAt(const RealMatch& match, Instant elapsed) {
    if (elapsed < 0) {
        return "TIMED";
    }
    if (elapsed >= realMatchLength(match)) {
        return "FINISHED";
    }
    return elapsed >= Instant(kRegularLength) * 60 ? "EXTRATIME" : "LIVE";
}

} // namespace

Instant realMatchLength(const RealMatch& match) {
    return Instant(match.extraTime ? kExtraLength : kRegularLength) * 60;
}

void playRealMatch(Fixture& fixture, const RealMatch& match, const Roster& home, const Roster& away,
                   Instant elapsed, std::uint64_t seed) {
    fixture.status = statusAt(match, elapsed);
    if (elapsed < 0) {
        return;
    }
    Random random{seed};
    const LineUp homeLineUp = startingLineUp(home, random);
    const LineUp awayLineUp = startingLineUp(away, random);
    fixture.localSquad = homeLineUp.text;
    fixture.visitorSquad = awayLineUp.text;
    const int homePossession = random.between(35, 65);
    fixture.possession =
        std::to_string(homePossession) + "-" + std::to_string(100 - homePossession);

    Timeline timeline(homeLineUp, awayLineUp, random);
    timeline.addChanges(true);
    timeline.addChanges(false);
    const Score halfTime = halfTimeOf(match, random);
    const std::array<std::tuple<Score, int, int>, 3> spells{{
        {halfTime, 1, 45},
        {difference(match.fullTime, halfTime), 46, 90},
        {match.extraTime ? difference(*match.extraTime, match.fullTime) : Score{}, 91, 120},
    }};
    for (const auto& [goals, first, last] : spells) {
        for (const bool forHome : {true, false}) {
            for (const auto& [minute, stoppage] :
                 goalMinutes(forHome ? goals.home : goals.away, first, last, random)) {
                timeline.addGoal(forHome, minute, stoppage);
            }
        }
    }
    timeline.maybeAddRed();

    Score score;
    std::vector<Event> events;
    bool sendingOff = false;
    for (const Happening& happening : timeline.until(elapsed)) {
        if (happening.goal) {
            (happening.goal->forHome ? score.home : score.away) += 1;
            fixture.goals.push_back(*happening.goal);
        }
        sendingOff = sendingOff || happening.event.kind == "red";
        events.push_back(happening.event);
    }
    fixture.result = score;
    // A goalless match without a sending-off is published without a timeline, as real feeds do.
    if (!events.empty() && (score.home + score.away > 0 || sendingOff)) {
        fixture.events = std::move(events);
    }
}

} // namespace velmora::feedgen
