// SPDX-License-Identifier: MIT
#include "feed/standings.h"

#include "text/ascii_case.h"

#include <algorithm>

namespace velmora::feed {
namespace {

std::optional<FilaPosicion> decodeRow(simdjson::dom::element row, int posicion,
                                      const Allocator& allocator, SkipCount& notes) {
    simdjson::dom::object object;
    if (row.get_object().get(object) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    std::optional<std::string_view> team;
    std::optional<int> played;
    std::optional<int> goals;
    std::optional<int> against;
    std::optional<int> points;
    for (const auto field : object) {
        if (field.key == "teamName") {
            team = textValue(field.value, kNameLimit, notes);
        } else if (field.key == "playedGames") {
            played = intValue(field.value);
        } else if (field.key == "goals") {
            goals = intValue(field.value);
        } else if (field.key == "goalsAgainst") {
            against = intValue(field.value);
        } else if (field.key == "points") {
            points = intValue(field.value);
        }
    }
    if (!team || !played || !goals || !against || !points) {
        return std::nullopt;
    }
    std::optional<FilaPosicion> entry(std::in_place, allocator);
    entry->posicion = posicion;
    entry->equipos = text::toLowerAscii(*team);
    entry->partidos_jugados = *played;
    entry->goles_favor = *goals;
    entry->goles_contra = *against;
    entry->puntos = *points;
    return entry;
}

} // namespace

// A strict ordering, as std::stable_sort requires: rows equal in everything compared give false
// both ways. With 10 points each, 8-3 and 7-2 both differ by 5, so the row with 8 goals goes
// first.
bool ranksAbove(const FilaPosicion& a, const FilaPosicion& b, TieBreak tieBreak) {
    if (a.puntos != b.puntos) {
        return a.puntos > b.puntos;
    }
    // Widened before subtracting, because the difference of two extreme int values can overflow an
    // int.
    const long long differenceA = static_cast<long long>(a.goles_favor) - a.goles_contra;
    const long long differenceB = static_cast<long long>(b.goles_favor) - b.goles_contra;
    if (differenceA != differenceB) {
        return differenceA > differenceB;
    }
    if (a.goles_favor != b.goles_favor) {
        return a.goles_favor > b.goles_favor;
    }
    if (tieBreak == TieBreak::DocumentOrder) {
        return a.posicion < b.posicion;
    }
    // decodeRow has already lowered ASCII letters, so their case does not affect the order. The
    // comparison is by bytes, which puts a UTF-8 accented letter after "z".
    return a.equipos < b.equipos;
}

void sortGroup(GroupTable& group, TieBreak tieBreak) {
    // Stability keeps rows with equal figures and the same team name in document order.
    std::stable_sort(group.begin(), group.end(),
                     [tieBreak](const FilaPosicion& a, const FilaPosicion& b) {
                         return ranksAbove(a, b, tieBreak);
                     });
}

void buildGroups(simdjson::dom::array groups, TieBreak tieBreak, std::pmr::vector<GroupTable>& into,
                 SkipCount& skipped) {
    for (simdjson::dom::element value : groups) {
        simdjson::dom::array rows;
        if (value.get_array().get(rows) != simdjson::SUCCESS) {
            // Nothing is appended for such a group, so later groups move up one index in `into`.
            skipped.skip("standings groups", "a group is not an array");
            continue;
        }
        GroupTable group(into.get_allocator());
        group.reserve(rows.size());
        int place = 0;
        for (simdjson::dom::element row : rows) {
            ++place;
            if (auto entry = decodeRow(row, place, group.get_allocator(), skipped)) {
                group.push_back(std::move(*entry));
            } else {
                skipped.skip("standings rows",
                             "row " + std::to_string(place) + " lacks a team or a number");
            }
        }
        sortGroup(group, tieBreak);
        // A group left with no rows is still appended, empty, and keeps its index.
        into.push_back(std::move(group));
    }
}

} // namespace velmora::feed
