// SPDX-License-Identifier: MIT
#include "tools/feed/standings.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace velmora::feedgen {

bool countsForTable(const Fixture& fixture) {
    return fixture.status == "FINISHED" && fixture.result.has_value();
}

std::vector<StandingRow> tableOf(std::span<const std::string> teams,
                                 std::span<const Fixture> fixtures) {
    // Keyed by name, so a team listed twice in the input still gets a single row.
    std::map<std::string, StandingRow, std::less<>> rows;
    for (const std::string& team : teams) {
        rows[team].team = team;
    }
    auto record = [](StandingRow& row, int scored, int conceded) {
        row.played += 1;
        row.goals += scored;
        row.goalsAgainst += conceded;
        if (scored > conceded) {
            row.won += 1;
        } else if (scored == conceded) {
            row.drawn += 1;
        } else {
            row.lost += 1;
        }
        // Recomputed from the running totals on each call: 2 wins and 1 draw give 7.
        row.points = 3 * row.won + row.drawn;
        row.statedDifference = row.goals - row.goalsAgainst;
    };
    for (const Fixture& fixture : fixtures) {
        const auto home = rows.find(fixture.home);
        const auto away = rows.find(fixture.away);
        // Both sides must belong to this table; a match against an outsider counts for neither.
        if (!countsForTable(fixture) || home == rows.end() || away == rows.end()) {
            continue;
        }
        record(home->second, fixture.result->home, fixture.result->away);
        // The score is swapped so that the away side's goals count as scored.
        record(away->second, fixture.result->away, fixture.result->home);
    }
    std::vector<StandingRow> table;
    for (auto& [name, row] : rows) {
        table.push_back(std::move(row));
    }
    std::ranges::stable_sort(table, [](const StandingRow& a, const StandingRow& b) {
        // Negated numbers make larger values sort first while names stay ascending: 10 points at
        // +3 precede 10 at +1.
        return std::tuple{-a.points, -(a.goals - a.goalsAgainst), -a.goals, a.team} <
               std::tuple{-b.points, -(b.goals - b.goalsAgainst), -b.goals, b.team};
    });
    return table;
}

std::vector<StandingRow> groupTableOf(std::span<const std::string> teams,
                                      std::span<const Fixture> fixtures) {
    std::vector<StandingRow> table = tableOf(teams, fixtures);
    for (std::size_t start = 0; start < table.size();) {
        std::size_t end = start + 1;
        while (end < table.size() && table[end].points == table[start].points) {
            ++end;
        }
        if (end - start > 1) {
            std::vector<std::string> level;
            for (std::size_t i = start; i < end; ++i) {
                level.push_back(table[i].team);
            }
            const auto among = [&level](const std::string& team) {
                return std::ranges::find(level, team) != level.end();
            };
            std::vector<Fixture> between;
            std::map<std::string, int> awayGoals;
            for (const Fixture& fixture : fixtures) {
                if (countsForTable(fixture) && among(fixture.home) && among(fixture.away)) {
                    between.push_back(fixture);
                    awayGoals[fixture.away] += fixture.result->away;
                }
            }
            const std::vector<StandingRow> mini = tableOf(level, between);
            const auto key = [&](const StandingRow& row) {
                const auto own = std::ranges::find(mini, row.team, &StandingRow::team);
                return std::tuple{-own->points,
                                  -(own->goals - own->goalsAgainst),
                                  -own->goals,
                                  -awayGoals[row.team],
                                  -(row.goals - row.goalsAgainst),
                                  -row.goals,
                                  row.team};
            };
            std::stable_sort(
                table.begin() + std::ptrdiff_t(start), table.begin() + std::ptrdiff_t(end),
                [&key](const StandingRow& a, const StandingRow& b) { return key(a) < key(b); });
        }
        start = end;
    }
    return table;
}

} // namespace velmora::feedgen
