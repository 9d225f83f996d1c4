// SPDX-License-Identifier: MIT
#include "screens/matches/lineup.h"

#include "text/split.h"

#include <algorithm>

namespace velmora::matches {
namespace {

constexpr double kCentre = 384;

// Centres each player in one of n equal slices of the pitch. With six players on a width of 560
// the slices are about 93 wide, so the first stands near 151 and the last near 617. n must be at
// least 1.
double spreadEvenly(int n, int i, double pitchWidth) {
    return kCentre + pitchWidth * ((i - 0.5) / n - 0.5);
}

// These row formulas expect i from 1: three players stand at 235, 385 and 535, four run from 190
// to 580, five from 173 to 593, and two stand at 290 and 477.
double rowOfThree(int i) {
    return 85 + 150.0 * i;
}
double rowOfFour(int i) {
    return 60 + 130.0 * i;
}
double rowOfFive(int i) {
    return 68 + 105.0 * i;
}
double rowOfTwo(int i) {
    return 103 + 187.0 * i;
}

// The rule most lines of three to five share.
std::optional<double> rowOfThreeToFive(int n, int i) {
    switch (n) {
    case 3:
        return rowOfThree(i);
    case 4:
        return rowOfFour(i);
    case 5:
        return rowOfFive(i);
    default:
        return std::nullopt;
    }
}

int lineSize(const Lineup& a, std::size_t line) {
    return static_cast<int>(a.lines[line].size());
}

bool isOuter(int n, int i) {
    return i == 1 || i == n;
}

} // namespace

std::optional<Lineup> readLineup(std::string_view caption) {
    const auto parts = text::split(caption, "/");
    if (parts.size() < 4) {
        return std::nullopt;
    }
    Lineup lineup;
    lineup.goalkeeper = parts[0];
    // Only exactly five parts give four outfield lines. Six parts give three, taken from parts 1
    // to 3, so the index stays within the four parts checked above.
    const std::size_t lines = parts.size() == 5 ? 4 : 3;
    for (std::size_t k = 1; k <= lines; ++k) {
        std::vector<std::string> names;
        for (std::string& nombre : text::split(parts[k], ",")) {
            if (!nombre.empty()) {
                names.push_back(std::move(nombre));
            }
        }
        lineup.lines.push_back(std::move(names));
    }
    return lineup;
}

std::string formationText(const Lineup& lineup) {
    std::string caption;
    for (const auto& line : lineup.lines) {
        if (!caption.empty()) {
            caption += "-";
        }
        caption += std::to_string(line.size());
    }
    return caption;
}

std::vector<Line> lineKinds(const Lineup& lineup) {
    if (lineup.hasFiveParts()) {
        return {Line::Defence, Line::FirstMidfield, Line::SecondMidfield, Line::Attack};
    }
    return {Line::Defence, Line::Midfield, Line::Attack};
}

// Gives -1, 0, 0, 2 for the lines of a five-part line-up and -1, 0, 1 for a four-part one.
int referenceLine(const Lineup& lineup, std::size_t line) {
    if (line == 0) {
        return -1;
    }
    // Both midfield lines of a five-part line-up hang from the defence; the forwards from the
    // line just before them.
    if (lineup.hasFiveParts() && line == 2) {
        return 0;
    }
    return static_cast<int>(line) - 1;
}

double centreX(Line line, int n, int i, double pitchWidth) {
    std::optional<double> x;
    switch (line) {
    case Line::Defence:
    case Line::Midfield:
        x = rowOfThreeToFive(n, i);
        break;
    case Line::FirstMidfield:
        x = n == 1 ? kCentre : n == 2 ? std::optional(rowOfTwo(i)) : rowOfThreeToFive(n, i);
        break;
    case Line::SecondMidfield:
        if (n == 1) {
            x = kCentre;
        } else if (n == 2) {
            x = i == 1 ? 250 : 520;
        } else if (n == 3) {
            x = i == 1 ? 200 : i == 2 ? kCentre : 570;
        } else {
            x = rowOfThreeToFive(n, i);
        }
        break;
    case Line::Attack:
        if (n == 1) {
            x = kCentre;
        } else if (n == 2) {
            x = rowOfTwo(i);
        } else if (n == 3) {
            x = rowOfThree(i);
        } else if (n == 4) {
            x = rowOfFive(i);
        }
        break;
    }
    // A size that no table above covers leaves x empty and takes the even spread, such as a
    // defence of six or of two.
    return x.value_or(spreadEvenly(n, i, pitchWidth));
}

// Each offset counts from the line's own reference, so values of different lines compare only when
// they share one. In a five-part line-up both midfields hang from the defence: with two players
// each they get 50 and 170, which puts them 120 apart.
double offsetY(const Lineup& a, std::size_t line, int i, bool local) {
    const int n = lineSize(a, line);
    const bool fiveParts = a.hasFiveParts();
    switch (lineKinds(a)[line]) {
    case Line::Defence:
        // The outer two of a back four stand a little deeper.
        if (n == 4 && isOuter(n, i)) {
            return fiveParts ? 55 : 70;
        }
        return fiveParts ? 45 : 60;
    case Line::FirstMidfield:
        if (n == 3) {
            return i == 2 ? 45 : 60;
        }
        return 50;
    case Line::SecondMidfield:
        return n == 3 && isOuter(n, i) ? 160 : 170;
    case Line::Midfield:
        if (n == 3 && i == 2) {
            return 75;
        }
        if (n == 4) {
            if (local) {
                return isOuter(n, i) ? 105 : 90;
            }
            return isOuter(n, i) ? 95 : 80;
        }
        if (n == 5 && isOuter(n, i)) {
            return 105;
        }
        return 90;
    case Line::Attack:
        if (fiveParts) {
            return lineSize(a, 2) == 3 ? 60 : 50;
        }
        return lineSize(a, 1) == 4 ? 85 : lineSize(a, 1) == 5 ? 80 : 100;
    }
    return 0;
}

// Each box gets twice the smallest half-width allowed by the maximum, the room's edges and its
// neighbours. Shirts at 290 and 477 with a gap of 10 leave (187 - 10) / 2 = 88.5 on each side, so
// both boxes are 177 wide if nothing else is tighter. The centres must be in ascending order.
std::vector<double> nameWidths(const std::vector<double>& centres, const NameRoom& room) {
    std::vector<double> widths;
    widths.reserve(centres.size());
    for (std::size_t k = 0; k < centres.size(); ++k) {
        const double x = centres[k];
        double half = std::min({room.widest / 2, x - room.left, room.right - x});
        if (k > 0) {
            half = std::min(half, (x - centres[k - 1] - room.gap) / 2);
        }
        if (k + 1 < centres.size()) {
            half = std::min(half, (centres[k + 1] - x - room.gap) / 2);
        }
        // A shirt outside the room, or closer to its neighbour than the gap, would give a negative
        // width; it gets zero.
        widths.push_back(std::max(half, 0.0) * 2);
    }
    return widths;
}

} // namespace velmora::matches
