// SPDX-License-Identifier: MIT
#include "platform/display/renderer.h"
#include "platform/host/window_painter.h"

#include <QBackingStore>
#include <QPainter>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

constexpr QSize kWindow(518, 922);

// A list in small on the phone's screen, shown in a window of the default size: the background,
// a clipped list of opaque row pictures with a text and a see-through band on each, a ticking
// clock beneath the list and a banner over its foot.
struct Screen {
    Display display{VELMORA_RESOURCES_DIR, "", QSize(1080, 1920)};
    std::shared_ptr<Group> content;
    std::shared_ptr<TextNode> clock;

    Screen() {
        display.newImage(&display.root(), "images/background.jpg")->setPosition(384, 512);
        clock = display.newText(&display.root(), "31:01", 384, 260,
                                {"Helvetica-Bold", 30, 0, TextAlign::Center, {1, 1, 1, 1}});
        auto frame = display.newGroup(&display.root());
        frame->setPosition(96, 200);
        frame->setClip(QRectF(0, 0, 576, 700));
        content = display.newGroup(frame.get());
        for (int row = 0; row < 30; ++row) {
            auto line = display.newGroup(content.get());
            line->setPosition(0, 90.0 * row);
            auto band = display.newImage(line.get(), "images/fondo_partido.png");
            band->setSize(576, 88);
            band->setPosition(288, 44);
            display.newText(line.get(), "FC PORTO " + std::to_string(row), 150, 44,
                            {"Helvetica", 22, 0, TextAlign::Left, {1, 1, 1, 1}});
            display.newRect(line.get(), 450, 44, 80, 30)->setFill({0.1, 0.8, 0.4, 0.5});
        }
        display.newRect(&display.root(), 384, 860, 576, 60)->setFill({0.2, 0.2, 0.3, 0.8});
    }

    // Canvas units a window pixel spans.
    double unitsPerPixel() const {
        return 1 / (WindowPainter::deviceToWindow(display.canvas().screen(), kWindow).m11() *
                    display.canvas().scale());
    }
};

struct OffscreenWindow {
    QWindow window;
    QBackingStore store{&window};

    OffscreenWindow() {
        window.setSurfaceType(QSurface::RasterSurface);
        window.resize(kWindow);
        window.create();
        store.resize(kWindow);
    }

    QImage shown() { return static_cast<QImage*>(store.paintDevice())->copy(); }
};

// The window as painting the whole of it afresh gives.
QImage wholeWindow(const Display& display) {
    const QTransform toWindow = display.canvas().toScreen() *
                                WindowPainter::deviceToWindow(display.canvas().screen(), kWindow);
    QImage image(kWindow, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    PaintCache cache(PaintCache::budgetFor(kWindow));
    paintSurface(painter, drawnFrame(display, toWindow), toWindow, cache,
                 QRegion(QRect(QPoint(0, 0), kWindow)));
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

int pixels(const QRegion& region) {
    int sum = 0;
    for (const QRect& r : region) {
        sum += r.width() * r.height();
    }
    return sum;
}

// Whatever changed, moving the pixels a scroll moved and painting the rest gives the window
// a whole repaint gives.
TEST(WindowPainter, PaintingTheChangesGivesTheWholeNewWindow) {
    const struct {
        const char* change;
        std::function<void(Screen&)> apply;
    } cases[] = {
        {"the list scrolls up by whole pixels",
         [](Screen& s) { s.content->setY(s.content->y() - 7 * s.unitsPerPixel()); }},
        {"the list scrolls down by whole pixels",
         [](Screen& s) { s.content->setY(s.content->y() + 40 * s.unitsPerPixel()); }},
        {"the list scrolls by part of a pixel",
         [](Screen& s) { s.content->setY(s.content->y() - 3.4 * s.unitsPerPixel()); }},
        {"the list scrolls while the clock ticks",
         [](Screen& s) {
             s.content->setY(s.content->y() - 12 * s.unitsPerPixel());
             s.clock->setText("31:02");
         }},
        {"the list scrolls and a row comes in",
         [](Screen& s) {
             s.content->setY(s.content->y() - 20 * s.unitsPerPixel());
             s.display.newRect(s.content.get(), 288, 700, 576, 40)->setFill({1, 0, 0, 1});
         }},
        {"the list scrolls while the clock moves apart from it",
         [](Screen& s) {
             s.content->setY(s.content->y() - 7 * s.unitsPerPixel());
             s.clock->setY(s.clock->y() + 3 * s.unitsPerPixel());
         }},
        {"the list scrolls while a row fades",
         [](Screen& s) {
             s.content->setY(s.content->y() - 7 * s.unitsPerPixel());
             s.content->children()[3]->setAlpha(0.5);
         }},
        {"the list scrolls past the whole view",
         [](Screen& s) { s.content->setY(s.content->y() - 900 * s.unitsPerPixel()); }},
    };
    for (const auto& c : cases) {
        Screen screen;
        OffscreenWindow window;
        WindowPainter painter(screen.display);
        EXPECT_EQ(pixels(painter.paintChanges(window.store)), kWindow.width() * kWindow.height())
            << "the first paint covers the window";
        // Twice, so that the second starts from a window the painter already brought up to date.
        for (int round = 0; round < 2; ++round) {
            c.apply(screen);
            EXPECT_FALSE(painter.paintChanges(window.store).isEmpty()) << c.change;
            EXPECT_EQ(window.shown().convertToFormat(QImage::Format_RGB32),
                      wholeWindow(screen.display))
                << c.change << ", round " << round;
        }
    }
}

TEST(WindowPainter, AScrollByWholePixelsPaintsOnlyTheStripThatComesIn) {
    Screen screen;
    OffscreenWindow window;
    WindowPainter painter(screen.display);
    painter.paintChanges(window.store);
    DamageTracker tracker;
    const QTransform toWindow =
        screen.display.canvas().toScreen() *
        WindowPainter::deviceToWindow(screen.display.canvas().screen(), kWindow);
    PaintCache cache(PaintCache::budgetFor(kWindow));
    tracker.look(screen.display, toWindow, kWindow, cache);
    screen.content->setY(screen.content->y() - 7 * screen.unitsPerPixel());
    const DamageTracker::Damage damage = tracker.look(screen.display, toWindow, kWindow, cache);
    ASSERT_TRUE(damage.shift);
    EXPECT_EQ(damage.shift->by, QPoint(0, -7));
    // The strip, the banner over the list where it is and where the shift took it, and the
    // see-through bands of the rows, which show the background: a small part of the list.
    EXPECT_LT(pixels(damage.repaint), pixels(QRegion(damage.shift->area)) / 3);

    screen.content->setY(screen.content->y() - 2.5 * screen.unitsPerPixel());
    EXPECT_FALSE(tracker.look(screen.display, toWindow, kWindow, cache).shift)
        << "a shift by part of a pixel is painted";
}

TEST(WindowPainter, NothingChangedPaintsNothing) {
    Screen screen;
    OffscreenWindow window;
    WindowPainter painter(screen.display);
    painter.paintChanges(window.store);
    EXPECT_TRUE(painter.paintChanges(window.store).isEmpty());
}

TEST(WindowPainter, ABiggerWindowIsPaintedWholeWithBarsBesideTheScreen) {
    Screen screen;
    OffscreenWindow window;
    WindowPainter painter(screen.display);
    painter.paintChanges(window.store);
    window.store.resize(QSize(900, 900));
    EXPECT_EQ(pixels(painter.paintChanges(window.store)), 900 * 900);
    const QImage shown = window.shown();
    EXPECT_EQ(shown.pixelColor(5, 450), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(894, 450), QColor(Qt::black));
    EXPECT_NE(shown.pixelColor(450, 450), QColor(Qt::black));
}

} // namespace
} // namespace velmora::platform
