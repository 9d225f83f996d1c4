// SPDX-License-Identifier: MIT
#include "platform/display/fonts.h"
#include "screens/matches/lineup_view.h"
#include "screens/matches/match_detail_support.h"

#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

// The longest names of the sample season and long real ones.
constexpr std::array kLongNames{
    "Pierre-Emerick Aubameyang", "Alex Oxlade-Chamberlain", "Trent Alexander-Arnold",
    "Marc-André ter Stegen",     "Aleksandr Henderson",     "Aleksandr Hernández",
    "Lorenzo Çalhanoğlu",        "Joaquín Milinković",      "Matthijs Guerreiro",
    "Bernardo Gutiérrez",
};

// A line-up text with the given number of players in each part after the goalkeeper, every
// place taken by a long name.
std::string longLineup(std::initializer_list<int> lines) {
    // Shared by all calls of the lambda, so names run on from one part to the next and start again
    // after the tenth. For {4, 4, 2} that makes 1 + 4 + 4 + 2 = 11 names, the last of them the
    // first name again.
    std::size_t next = 0;
    auto name = [&next] { return std::string(kLongNames[next++ % kLongNames.size()]); };
    std::string caption = name();
    for (const int n : lines) {
        caption += "/";
        for (int i = 0; i < n; ++i) {
            // None of the names holds a comma or a slash, so counting those in the finished text
            // gives the number of players.
            caption += (i ? "," : "") + name();
        }
    }
    return caption;
}

struct DrawnName {
    std::string text;
    QRectF box;
    double ink; // the widest line as the renderer lays the text out in its box
};

// The player names of the home formation: its wrapped texts (the formation label is not).
std::vector<DrawnName> homeNames(DetailHarness& h) {
    // Needs the line-ups to be showing already, as it walks the nodes that the view has drawn.
    const platform::Group* lineup = h.app().velmora().matchDetail().lineupView()->formacionGroup();
    std::vector<DrawnName> names;
    for (const auto& child : lineup->children()) {
        // Leaves out the other children of the group, so the names checked against each other all
        // belong to one team.
        if (child->name() != "formacionLocalGroup") {
            continue;
        }
        for (const auto& node : static_cast<const platform::Group&>(*child).children()) {
            if (node->kind() != platform::NodeKind::Text) {
                continue;
            }
            const auto& text = static_cast<const platform::TextNode&>(*node);
            const platform::TextStyle& style = text.style();
            if (style.wrapWidth <= 0) {
                continue;
            }
            // Measures with each text's own style, so a name that was drawn smaller is measured at
            // that smaller size.
            const QFontMetricsF metrics(platform::fontFor(style.font, style.size));
            const double ink = metrics
                                   .boundingRect(QRectF(0, 0, style.wrapWidth, 1e6),
                                                 Qt::TextWordWrap | Qt::AlignHCenter,
                                                 QString::fromStdString(text.text()))
                                   .width();
            // The box is in canvas units, as the visible area is, so the two can be compared
            // directly.
            names.push_back({text.text(), text.canvasBounds(), ink});
        }
    }
    return names;
}

TEST(LineupNames, EveryNameKeepsToItsOwnSlotInsideTheVisibleArea) {
    const std::pair<const char*, std::string> cases[] = {
        {"back five, midfield of five, five forwards", longLineup({5, 5, 5})},
        {"back four, front two", longLineup({4, 4, 2})},
        {"back three, front three", longLineup({3, 4, 3})},
        {"two defenders, lone forward", longLineup({2, 3, 1})},
        {"one defender, front four", longLineup({1, 5, 4})},
        {"five parts 4-2-3-1", longLineup({4, 2, 3, 1})},
        {"five parts 5-3-1-1", longLineup({5, 3, 1, 1})},
        {"five parts 3-1-5-2", longLineup({3, 1, 5, 2})},
        {"five parts 4-5-4-5", longLineup({4, 5, 4, 5})},
    };
    // One screen is 9:16 and the other 3:4, so the side limits are tried on a narrow and on a
    // wider shape.
    for (const QSize screen : {QSize(1080, 1920), QSize(1536, 2048)}) {
        for (const auto& [label, caption] : cases) {
            HarnessOptions options;
            options.screen = screen;
            DetailHarness h(options);
            // The match number counts from 1 and the list from 0. The text has to be in place
            // before open(), so that the screen is built from it.
            h.app().velmora().feed().retornarPartidos().partido[kLiveLineups - 1].write(
                {.formacion_local = caption});
            h.open(kLiveLineups);
            h.showLineups();
            const std::string where = std::to_string(screen.width()) + "x" +
                                      std::to_string(screen.height()) + " " + label;
            const QRectF visible = h.app().platform().display().canvas().visibleArea();
            // For the formation 4-4-2 the text has 3 slashes and 7 commas, so 11 names are
            // expected. A different number ends the test, as a missing name could hide an overlap.
            const auto names = homeNames(h);
            // Every player is drawn: one name per "," or "/" and one more.
            ASSERT_EQ(names.size(),
                      std::ranges::count(caption, ',') + std::ranges::count(caption, '/') + 1u)
                << where;
            for (std::size_t a = 0; a < names.size(); ++a) {
                const DrawnName& name = names[a];
                // Compares the laid-out text with its box, since a word too long to wrap would
                // spill over even where the boxes keep apart. The 0.01 allows for rounding.
                EXPECT_LE(name.ink, name.box.width() + 0.01) << where << ": " << name.text;
                EXPECT_GE(name.box.left(), visible.left()) << where << ": " << name.text;
                EXPECT_LE(name.box.right(), visible.right()) << where << ": " << name.text;
                // Starts after a, so each pair is looked at once and no name is compared with
                // itself. Boxes that merely share an edge do not count as intersecting.
                for (std::size_t b = a + 1; b < names.size(); ++b) {
                    EXPECT_FALSE(name.box.intersects(names[b].box))
                        << where << ": " << name.text << " and " << names[b].text;
                }
            }
        }
    }
}

} // namespace
} // namespace velmora::testing
