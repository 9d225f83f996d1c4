// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"

#include <string>

namespace velmora::standings {

// What the scorer card writes for one scorer. A figure that cannot be worked out from the feed's
// values (no goals, no shots, a minutes text that is not a number) reads "-"; no shots at all
// read "0%" with an empty bar. The card never shows "inf", "nan" or a bar outside its track.
struct ScorerFigures {
    std::string goals;
    std::string minutos_por_gol;
    std::string asistencias;
    std::string minutes;    // the first space-separated piece of `minutos_jugados`
    std::string percentage; // shots on target as a share of shots, "35%"
    std::string aciertos;   // "7 / 20"
    double fill = 0;        // the part of the track the bar covers, 0 to 1
};

inline constexpr const char* kNoFigure = "-";

ScorerFigures scorerFigures(const feed::Goleador& scorer);

// Nearest whole number, a half rounding up (22.5 gives 23).
double roundHalfUp(double value);

} // namespace velmora::standings
