// SPDX-License-Identifier: MIT
#include "platform/display/fonts.h"
#include "screens/matches/fitted_name.h"

#include <QFontMetricsF>
#include <QStringList>
#include <gtest/gtest.h>

namespace velmora::matches {
namespace {

const platform::TextStyle kStyle{"Helvetica", 21, 0, platform::TextAlign::Center, {1, 1, 1, 1}};
constexpr double kSmallest = 14;

// Whole keeps text and size, Smaller keeps the text at a size from 14 to below 21, and Shortened
// cuts the text at exactly 14.
enum class Outcome { Whole, Smaller, Shortened };

TEST(FittedName, WrapsThenShrinksThenEndsInAnEllipsis) {
    const struct {
        const char* name;
        double width;
        Outcome outcome;
    } cases[] = {
        {"Alisson", 170, Outcome::Whole},
        {"Thomas Gündoğan", 125, Outcome::Whole}, // two lines at the usual size
        {"Aubameyang", 90, Outcome::Smaller},     // one word wider than the box
        {"Pierre-Emerick Aubameyang Oxlade-Chamberlain", 80, Outcome::Shortened},
        {"Wolverhamptonwanderersfootballclub", 80, Outcome::Shortened},
    };
    for (const auto& c : cases) {
        const FittedName fitted = fitName(c.name, kStyle, c.width, 2, kSmallest);
        // Uses the fitted size, as the usual 21 would measure shrunken names too wide.
        const QFontMetricsF metrics(platform::fontFor(kStyle.font, fitted.size));
        const QStringList lines = QString::fromStdString(fitted.text).split('\n');
        switch (c.outcome) {
        case Outcome::Whole:
            EXPECT_EQ(fitted.text, c.name);
            EXPECT_EQ(fitted.size, kStyle.size) << c.name;
            break;
        case Outcome::Smaller:
            EXPECT_EQ(fitted.text, c.name);
            EXPECT_LT(fitted.size, kStyle.size) << c.name;
            EXPECT_GE(fitted.size, kSmallest) << c.name;
            break;
        case Outcome::Shortened:
            EXPECT_EQ(fitted.size, kSmallest) << c.name;
            EXPECT_TRUE(fitted.text.ends_with("…")) << fitted.text;
            EXPECT_LE(lines.size(), 2) << fitted.text;
            break;
        }
        // Whatever the outcome, the drawn text stays inside its box in at most two lines.
        const QRectF laidOut = metrics.boundingRect(QRectF(0, 0, c.width, 1e6), Qt::TextWordWrap,
                                                    QString::fromStdString(fitted.text));
        EXPECT_LE(laidOut.width(), c.width) << c.name;
        EXPECT_LE(laidOut.height(), 2 * metrics.lineSpacing() + 0.5) << c.name;
    }
}

} // namespace
} // namespace velmora::matches
