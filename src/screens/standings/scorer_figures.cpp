// SPDX-License-Identifier: MIT
#include "screens/standings/scorer_figures.h"

#include "text/split.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace velmora::standings {
namespace {

// Larger results would print in exponent form; no real season comes near.
constexpr double kLargestShown = 1e15;

// The minutes as the feed writes them, "810" or "810.5"; anything else has no value.
std::optional<double> minutesValue(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The number must take up the whole text, so "810x" is refused. from_chars also accepts "inf"
    // and "nan", which the finite check turns away.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value) || value < 0) {
        return std::nullopt;
    }
    return value;
}

std::string wholeNumber(double value) {
    // The range is checked before the cast, since converting a double that does not fit the
    // integer type is undefined.
    if (!std::isfinite(value) || value < 0 || value > kLargestShown) {
        return kNoFigure;
    }
    return std::to_string(static_cast<std::int64_t>(value));
}

} // namespace

double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

ScorerFigures scorerFigures(const feed::Goleador& scorer) {
    ScorerFigures figures;
    figures.goals = std::to_string(scorer.cantidad_goles);
    figures.asistencias = std::to_string(scorer.asistencias);

    const std::string minutesText = text::split(scorer.minutos_jugados, " ").front();
    const std::optional<double> minutes = minutesValue(minutesText);
    figures.minutes = minutes ? minutesText : kNoFigure;
    // 810 minutes and 7 goals give 115.71, shown as "116".
    figures.minutos_por_gol = minutes && scorer.cantidad_goles > 0
                                  ? wholeNumber(roundHalfUp(*minutes / scorer.cantidad_goles))
                                  : kNoFigure;

    const std::int64_t tiros = scorer.tiros;
    const std::int64_t aciertos = scorer.aciertos;
    figures.aciertos = std::to_string(aciertos) + " / " + std::to_string(tiros);
    if (tiros > 0 && aciertos >= 0) {
        // In whole numbers, so that 1 of 8 gives exactly 12.5 and rounds up to 13.
        figures.percentage = std::to_string((200 * aciertos + tiros) / (2 * tiros)) + "%";
        // The bar stops at a full track even when the feed counts more shots on target than shots.
        figures.fill = std::min(1.0, static_cast<double>(aciertos) / static_cast<double>(tiros));
    } else {
        // Reached with no shots or with a negative count; the latter shows a dash. The fill keeps
        // its default of 0 in both cases.
        figures.percentage = tiros == 0 ? "0%" : kNoFigure;
    }
    return figures;
}

} // namespace velmora::standings
