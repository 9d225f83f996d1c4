// SPDX-License-Identifier: MIT
#include "screens/standings/scorer_figures.h"

#include <gtest/gtest.h>

namespace velmora::standings {
namespace {

// The default shots let the minutes table vary goals and minutes alone.
feed::Goleador scorer(int goals, std::string minutes, int tiros = 10, int aciertos = 5) {
    return {"Jugador", "club", goals, 3, std::move(minutes), tiros, aciertos};
}

struct MinutesCase {
    int goals;
    const char* minutesText;
    const char* minutes;        // lower right cell
    const char* minutesPerGoal; // upper right cell
};

TEST(ScorerFigures, MinutesPerGoalRoundsHalfUpAndHasNoValueWithoutGoalsOrMinutes) {
    // The text is cut at its first space and the piece before it must be a number as a whole: "810
    // min" gives 810, and 810 / 4 = 202.5 becomes 203, while "810'" gives a dash. Zero minutes are
    // a value, so 0 / 3 shows "0"; zero or negative goals leave only the upper cell without one.
    const MinutesCase cases[] = {
        {9, "810", "810", "90"},
        {3, "100", "100", "33"},
        {2, "45", "45", "23"},        // 22.5
        {4, "810 min", "810", "203"}, // 202.5; the unit word after the space is left out
        {9, "810 minutos jugados", "810", "90"},
        {2, "90.5", "90.5", "45"}, // 45.25
        {0, "810", "810", "-"},
        {0, "0", "0", "-"},
        {3, "0", "0", "0"},
        {-1, "810", "810", "-"},
        {9, "", "-", "-"},
        {9, "abc", "-", "-"},
        {9, "810'", "-", "-"},
        {9, " 810", "-", "-"}, // the first piece is empty
        {9, "-810", "-", "-"},
        {9, "inf", "-", "-"},
        {9, "nan", "-", "-"},
        {1, "1e300", "1e300", "-"},
    };
    for (const MinutesCase& c : cases) {
        const ScorerFigures figures = scorerFigures(scorer(c.goals, c.minutesText));
        EXPECT_EQ(figures.minutes, c.minutes) << c.goals << " / \"" << c.minutesText << '"';
        EXPECT_EQ(figures.minutos_por_gol, c.minutesPerGoal)
            << c.goals << " / \"" << c.minutesText << '"';
    }
}

struct ShotsCase {
    int tiros;
    int aciertos;
    const char* percentage;
    const char* count;
    double fill;
};

TEST(ScorerFigures, ShareOfShotsOnTargetNeverLeavesTheTrack) {
    // The percentage may pass 100 but the fill is held between 0 and 1: 6 of 4 reads "150%" over a
    // full bar. No shots read "0%", a negative count gives a dash and an empty bar. In the last
    // row, 1999999999 times 100 would not fit a 32-bit int.
    const ShotsCase cases[] = {
        {20, 7, "35%", "7 / 20", 0.35},
        {3, 2, "67%", "2 / 3", 2.0 / 3.0},
        {8, 1, "13%", "1 / 8", 0.125},    // 12.5 rounds up
        {200, 1, "1%", "1 / 200", 0.005}, // 0.5 rounds up
        {10, 0, "0%", "0 / 10", 0},
        {10, 10, "100%", "10 / 10", 1},
        {0, 0, "0%", "0 / 0", 0},
        {0, 3, "0%", "3 / 0", 0},
        {4, 6, "150%", "6 / 4", 1},
        {-5, 2, "-", "2 / -5", 0},
        {5, -2, "-", "-2 / 5", 0},
        {2000000000, 1999999999, "100%", "1999999999 / 2000000000", 0.9999999995},
    };
    for (const ShotsCase& c : cases) {
        const ScorerFigures figures = scorerFigures(scorer(5, "450", c.tiros, c.aciertos));
        EXPECT_EQ(figures.percentage, c.percentage) << c.aciertos << " / " << c.tiros;
        EXPECT_EQ(figures.aciertos, c.count) << c.aciertos << " / " << c.tiros;
        EXPECT_DOUBLE_EQ(figures.fill, c.fill) << c.aciertos << " / " << c.tiros;
    }
}

TEST(ScorerFigures, GoalsAndAssistsAreShownAsTheFeedGivesThem) {
    // No assists must read "0"; the dash is kept for figures that have no value.
    const ScorerFigures figures = scorerFigures({"Jugador", "club", 12, 0, "1080", 40, 20});
    EXPECT_EQ(figures.goals, "12");
    EXPECT_EQ(figures.asistencias, "0");
}

} // namespace
} // namespace velmora::standings
