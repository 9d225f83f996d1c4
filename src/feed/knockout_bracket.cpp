// SPDX-License-Identifier: MIT
#include "feed/knockout_bracket.h"

#include <algorithm>
#include <map>

namespace velmora::feed {
namespace {

// Goals count only in one of these states; a leg with both goals but another state adds nothing to
// the tie.
bool scored(const Partido& leg) {
    return leg.resul_local && leg.resul_visit &&
           (leg.estado == "FINISHED" || leg.estado == "LIVE" || leg.estado == "EXTRATIME" ||
            leg.estado == "PENALTIES");
}

// The round a cup stage belongs to: "Champions League | Cuartos de Final - Vuelta" → 1.
std::optional<std::size_t> roundOf(const Partido& partido, std::string_view cup) {
    const std::string_view stage = partido.fase;
    const auto cut = stage.find(" | ");
    if (cut == std::string_view::npos || stage.substr(0, cut).find(cup) == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view name = stage.substr(cut + 3);
    // A stage without " - " keeps its whole name, since `find` then answers `npos`.
    name = name.substr(0, name.find(" - "));
    for (std::size_t r = 0; r < kKnockoutRounds.size(); ++r) {
        if (name == kKnockoutRounds[r]) {
            return r;
        }
    }
    return std::nullopt;
}

void settle(BracketTie& tie, std::span<const Partido> matches) {
    int first = 0;
    int second = 0;
    int firstAway = 0;
    int secondAway = 0;
    bool anyScore = false;
    bool allOver = !tie.legs.empty();
    for (std::size_t position : tie.legs) {
        const Partido& leg = matches[position];
        // One leg that is not finished, or lacks a goal count, keeps the tie without a winner,
        // though the goals so far are still shown.
        allOver = allOver && leg.estado == "FINISHED" && scored(leg);
        if (!scored(leg)) {
            continue;
        }
        anyScore = true;
        // Goals are summed by team, not by side, as the teams swap grounds. If `first` wins 2-1 at
        // home and then loses 0-1 away, the sums are 2-2 and the away goals 0 for `first` and 1
        // for `second`, who goes through on them.
        const bool firstAtHome = std::string_view(leg.eq_local) == tie.first;
        const int home = *leg.resul_local;
        const int away = *leg.resul_visit;
        first += firstAtHome ? home : away;
        second += firstAtHome ? away : home;
        (firstAtHome ? secondAway : firstAway) += away;
    }
    if (anyScore) {
        tie.firstGoals = first;
        tie.secondGoals = second;
    }
    if (!allOver) {
        return;
    }
    if (first != second) {
        tie.winner = first > second ? 1 : 2;
        return;
    }
    // A single match has no return leg to balance it: at 1-1 the visitors alone would have an away
    // goal and would win by it.
    if (tie.legs.size() > 1 && firstAway != secondAway) {
        tie.winner = firstAway > secondAway ? 1 : 2;
        tie.onAwayGoals = true;
        return;
    }
    // Level after everything the score shows: the feed says who went through on the last leg.
    const Partido& last = matches[tie.legs.back()];
    // The value names a side of this leg, 1 for the home team and anything else for the visitors,
    // so it is turned into a team before it is compared with `first`. Without it the tie stays
    // undecided.
    if (last.siguiente_ronda) {
        const std::string_view through =
            *last.siguiente_ronda == 1 ? last.eq_local : last.eq_visitante;
        tie.winner = through == tie.first ? 1 : 2;
    }
}

std::string winnerOf(const BracketTie& tie) {
    return tie.winner == 1 ? tie.first : tie.winner == 2 ? tie.second : std::string{};
}

} // namespace

std::vector<BracketRound> knockoutBracket(std::span<const Partido> matches, std::string_view cup) {
    std::vector<BracketRound> rounds;
    std::vector<std::vector<std::size_t>> legsByRound(kKnockoutRounds.size());
    for (std::size_t i = 0; i < matches.size(); ++i) {
        if (const auto round = roundOf(matches[i], cup)) {
            legsByRound[*round].push_back(i);
        }
    }
    for (std::size_t r = 0; r < kKnockoutRounds.size(); ++r) {
        auto& legs = legsByRound[r];
        // A leg without a kick-off time sorts as 0, and equal times keep their list order. The
        // order matters twice: the earliest leg decides who is `first`, and `settle` asks the last
        // one who went through.
        std::stable_sort(legs.begin(), legs.end(), [&matches](std::size_t a, std::size_t b) {
            return matches[a].kickoffUtc.value_or(0) < matches[b].kickoffUtc.value_or(0);
        });
        // One tie per pair of teams, first met at home by `first`.
        std::vector<BracketTie> ties;
        std::map<std::pair<std::string, std::string>, std::size_t> byTeams;
        for (std::size_t position : legs) {
            const Partido& leg = matches[position];
            const std::string home(leg.eq_local);
            const std::string away(leg.eq_visitante);
            // `std::minmax` puts the two names in a fixed order, so A-B and its return B-A share
            // one key. The value is the index the new tie is about to get in `ties`.
            const auto [it, added] = byTeams.try_emplace(std::minmax(home, away), ties.size());
            if (added) {
                ties.push_back({home, away, {}, {}, {}, 0, false});
            }
            ties[it->second].legs.push_back(position);
        }
        for (BracketTie& tie : ties) {
            settle(tie, matches);
        }
        const std::size_t places = std::size_t{8} >> r;
        if (r > 0) {
            // Place each tie where its teams came from: the earliest earlier tie either won.
            const BracketRound& previous = rounds.back();
            // Answers the index of that earlier tie, or one past the last when neither team has
            // won one, so that such ties sort to the end. `previous` refers into `rounds` and must
            // not be used after the `push_back` below.
            const auto from = [&previous](const BracketTie& tie) {
                for (std::size_t t = 0; t < previous.ties.size(); ++t) {
                    const std::string went = winnerOf(previous.ties[t]);
                    if (!went.empty() && (went == tie.first || went == tie.second)) {
                        return t;
                    }
                }
                return previous.ties.size();
            };
            std::stable_sort(ties.begin(), ties.end(),
                             [&from](const auto& a, const auto& b) { return from(a) < from(b); });
        }
        // The rounds have 8, 4, 2 and 1 places in turn. Missing ties are filled in at the end as
        // blank ones, while ties beyond that number are kept rather than dropped.
        ties.resize(std::max(places, ties.size()));
        rounds.push_back({std::string(kKnockoutRounds[r]), std::move(ties)});
    }
    return rounds;
}

} // namespace velmora::feed
