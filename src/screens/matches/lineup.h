// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the players of a line-up stand on the pitch of the line-up view. Horizontal places are
// canvas units; vertical ones are offsets below a reference name already written.
namespace velmora::matches {

// A line-up text: the goalkeeper, then the outfield lines from the back, "/" between parts and
// "," between names. Five parts have two midfield lines; any other count of four or more is
// read as four parts (the parts after the fourth are not drawn).
struct Lineup {
    std::string goalkeeper;
    std::vector<std::vector<std::string>> lines; // 3 lines, or 4 for a five-part line-up
    bool hasFiveParts() const { return lines.size() == 4; }
};

// Fewer than four parts cannot be drawn. Empty names (",," in a line) are left out.
std::optional<Lineup> readLineup(std::string_view caption);

// The number of names in each outfield line joined by "-", such as "4-4-2" or "4-2-3-1".
std::string formationText(const Lineup& lineup);

enum class Line { Defence, Midfield, FirstMidfield, SecondMidfield, Attack };

// The kind of each outfield line of the line-up, from the back.
std::vector<Line> lineKinds(const Lineup& lineup);

// Which earlier line a line is placed under: -1 for the goalkeeper, else the line's index.
int referenceLine(const Lineup& lineup, std::size_t line);

// Player i (from 1) of a line of n. Sizes without a place of their own are spread evenly across
// the pitch's width.
double centreX(Line line, int n, int i, double pitchWidth);

// How far below its reference name the shirt of player i of line `line` stands; the away
// team's midfield of four stands a little higher than the home team's.
double offsetY(const Lineup& lineup, std::size_t line, int i, bool local);

// The horizontal room a name may take on screen, between `left` and `right`.
struct NameRoom {
    double left = 0;
    double right = 0;
    double widest = 0; // no name box is wider, whatever room there is
    double gap = 0;    // between neighbouring name boxes
};

// The width of each name box of a line whose shirts stand at `centres` (left to right): centred
// under its shirt, so that the shirts keep their places, clear of its neighbours' boxes and
// inside the room.
std::vector<double> nameWidths(const std::vector<double>& centres, const NameRoom& room);

} // namespace velmora::matches
