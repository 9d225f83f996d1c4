// SPDX-License-Identifier: MIT
#include "platform/display/damage_tracker.h"
#include "platform/display/renderer.h"

#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

// A list screen in small: the background, a row band with a picture, and a ticking clock.
struct Screen {
    // Declared first, so the display exists before the constructor adds nodes to it and outlives
    // the handles below.
    Display display{VELMORA_RESOURCES_DIR, "", QSize(1080, 1920)};
    std::shared_ptr<ImageNode> star;
    std::shared_ptr<TextNode> clock;
    std::shared_ptr<Group> row;

    Screen() {
        display.newImage(&display.root(), "images/background.jpg")->setPosition(384, 512);
        row = display.newGroup(&display.root());
        row->setPosition(0, 400);
        display.newRect(row.get(), 384, 40, 500, 80)->setFill({0.2, 0.3, 0.4, 1});
        star = display.newImage(row.get(), "images/star.png");
        star->setPosition(200, 40);
        clock = display.newText(&display.root(), "31:01", 384, 700,
                                {"Helvetica-Bold", 30, 0, TextAlign::Center, {1, 1, 1, 1}});
    }
};

int pixels(const QRegion& region) {
    int sum = 0;
    // The rectangles of a QRegion do not overlap, so their areas add up without counting a pixel
    // twice. An empty region gives 0.
    for (const QRect& r : region) {
        sum += r.width() * r.height();
    }
    return sum;
}

// A clock half under an opaque picture (a cropped background tile), and a label whose one word
// is longer than its wrapping width, so that its letters spill past its box on both sides.
void addCoverAndSpill(Screen& s) {
    auto cover = s.display.newImage(&s.display.root(), "images/background.jpg");
    // At 60x60 around (400, 700) the tile covers x 370 to 430, which hides only part of the clock
    // centred at x 384.
    cover->setSize(60, 60);
    cover->setPosition(400, 700);
    s.display.newText(&s.display.root(), "Supercalifragilistico", 384, 1000,
                      {"Helvetica", 40, 120, TextAlign::Center, {1, 1, 0, 1}});
}

TextNode& spill(Screen& s) {
    // Takes the last child of the root without checking its type. It is the label only after
    // addCoverAndSpill(), and only while nothing has been added later.
    return static_cast<TextNode&>(*s.display.root().children().back());
}

// Repainting only the changed pixels over the last frame must give exactly the frame a whole
// repaint gives, whatever changed.
TEST(DamageTracker, RepaintingTheChangedPixelsGivesTheWholeNewFrame) {
    // `prepare` runs before the first look and so belongs to the old frame; `apply` is the change
    // to be detected. It comes last with an empty default so that most cases can leave it out.
    const struct {
        const char* change;
        std::function<void(Screen&)> apply;
        std::function<void(Screen&)> prepare = {};
    } cases[] = {
        {"the clock ticks", [](Screen& s) { s.clock->setText("31:02"); }},
        {"the clock grows wider", [](Screen& s) { s.clock->setText("Entretiempo 45+2'"); }},
        {"the clock narrows", [](Screen& s) { s.clock->setText("1'"); }},
        {"accents over capitals", [](Screen& s) { s.clock->setText("ÁÉÍÓÚ ÑÜ"); }},
        {"a picture moves", [](Screen& s) { s.star->setPosition(420, 30); }},
        {"a row scrolls", [](Screen& s) { s.row->setY(300); }},
        {"a picture fades", [](Screen& s) { s.star->setAlpha(0.4); }},
        {"a row hides", [](Screen& s) { s.row->setVisible(false); }},
        {"a node is added",
         [](Screen& s) {
             s.display.newRect(&s.display.root(), 100, 900, 60, 60)->setFill({1, 0, 0, 1});
         }},
        {"a node is added beneath the rest",
         [](Screen& s) {
             auto rect = s.display.newRect(nullptr, 384, 700, 300, 40);
             rect->setFill({0, 1, 0, 1});
             // Index 1 is just above the background and below the row and the clock. The clock at
             // y 700 must be painted again over the new rectangle, which spans 680 to 720.
             s.display.root().insertAt(1, rect);
         }},
        {"a node goes", [](Screen& s) { s.row->remove(s.star.get()); }},
        {"the row is raised over the clock",
         [](Screen& s) {
             auto row = s.row;
             s.display.root().remove(row.get());
             // Inserting again puts the row last and so in front. At y 660 its band spans 660 to
             // 740 and covers the clock, so the changed stacking order can be seen.
             s.display.root().insert(row);
             row->setY(660);
         }},
        {"the clock half under an opaque picture ticks",
         [](Screen& s) { s.clock->setText("88:88"); }, addCoverAndSpill},
        {"the opaque picture over the clock moves off it",
         [](Screen& s) {
             // addCoverAndSpill() adds the tile and then the label, so the tile is second from the
             // end. Moving it has to bring back the part of the clock that it hid.
             s.display.root().children()[s.display.root().size() - 2]->setPosition(700, 700);
         },
         addCoverAndSpill},
        {"a word spilling past its wrapping width changes",
         [](Screen& s) { spill(s).setText("Antidisestablishmentarianism"); }, addCoverAndSpill},
        {"a turned label ticks", [](Screen& s) { s.clock->setText("31:59"); },
         [](Screen& s) { s.clock->setRotation(30); }},
    };
    for (const auto& c : cases) {
        Screen screen;
        if (c.prepare) {
            c.prepare(screen);
        }
        DamageTracker tracker;
        // The old frame and the tracker's first look must both come before the change: one is the
        // picture painted over, the other the state compared against.
        QImage frame = renderScreen(screen.display);
        EXPECT_EQ(pixels(tracker.changedPixels(screen.display)), 1080 * 1920)
            << "the first look marks everything";
        c.apply(screen);
        const QRegion changed = tracker.changedPixels(screen.display);
        EXPECT_FALSE(changed.isEmpty()) << c.change;
        QPainter painter(&frame);
        paintStage(painter, screen.display, changed);
        // Painting has to be finished before the image is compared.
        painter.end();
        EXPECT_EQ(frame, renderScreen(screen.display)) << c.change;
    }
}

// The window paints the changed pixels from what the tracker saw, without walking the tree again.
TEST(DamageTracker, PaintingFromTheLastLookGivesTheWholeNewFrame) {
    Screen screen;
    addCoverAndSpill(screen);
    DamageTracker tracker;
    QImage frame = renderScreen(screen.display);
    // Called only to set the starting point; the region it returns is not needed.
    tracker.changedPixels(screen.display);
    screen.clock->setText("45+3'");
    spill(screen).setText("Pneumonoultramicroscopic");
    const QRegion changed = tracker.changedPixels(screen.display);
    QPainter painter(&frame);
    // lastLook() is what the second changedPixels() call saw. It matches the display only because
    // nothing has changed since that call.
    paintStage(painter, screen.display, tracker.lastLook(), changed);
    painter.end();
    EXPECT_EQ(frame, renderScreen(screen.display));
}

TEST(DamageTracker, AClockTickMarksItsBandAndNothingChangedMarksNothing) {
    Screen screen;
    DamageTracker tracker;
    tracker.changedPixels(screen.display);
    EXPECT_TRUE(tracker.changedPixels(screen.display).isEmpty());
    screen.clock->setText("31:02");
    const QRegion changed = tracker.changedPixels(screen.display);
    EXPECT_LT(pixels(changed), 1080 * 1920 / 10);
    // The text's own picture, not a band across the screen: the rows around it stay as painted.
    EXPECT_LT(changed.boundingRect().width(), 1080 / 4);
    EXPECT_TRUE(
        changed.contains(screen.display.canvas().toScreen().map(QPointF(384, 700)).toPoint()));
    // The previous call already took the new text as its starting point, so a change is reported
    // once only.
    EXPECT_TRUE(tracker.changedPixels(screen.display).isEmpty());
}

TEST(DamageTracker, ANewScreenSizeMarksEverything) {
    Screen screen;
    DamageTracker tracker;
    tracker.changedPixels(screen.display);
    // The new size has the same 9:16 shape, so the scene looks the same, yet the whole new area of
    // 720 * 1280 = 921600 pixels must be painted.
    screen.display.canvas().setScreen(QSize(720, 1280));
    EXPECT_EQ(pixels(tracker.changedPixels(screen.display)), 720 * 1280);
}

} // namespace
} // namespace velmora::platform
