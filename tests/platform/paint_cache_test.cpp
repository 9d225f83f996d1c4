#include "platform/display/display.h"
#include "platform/display/paint_cache.h"
#include "platform/display/renderer.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

// A phone-shaped screen with the background and a text over it, as the screens draw them.
struct Stage {
    Display display{VELMORA_RESOURCES_DIR, "", QSize(1080, 1920)};
    std::shared_ptr<TextNode> text;

    explicit Stage(const std::string& label, double textY = 300) {
        display.newImage(&display.root(), "images/background.jpg")->setPosition(384, 512);
        display.newImage(&display.root(), "images/star.png")->setPosition(200, 200);
        text = display.newText(&display.root(), label, 384, textY,
                               {"Helvetica-Bold", 30, 0, TextAlign::Center, {1, 1, 1, 1}});
    }
};

TEST(PaintCache, ChangedTextAndMovedNodesPaintAsOnAFreshScreen) {
    Stage ticking("31:01");
    renderScreen(ticking.display);
    ticking.text->setText("31:02");
    ticking.text->setY(340);
    EXPECT_EQ(renderScreen(ticking.display), renderScreen(Stage("31:02", 340).display));
}

TEST(PaintCache, RepaintsFromTheCacheWithoutScalingAgain) {
    Stage stage("20:00");
    const QImage first = renderScreen(stage.display);
    const std::size_t entries = stage.display.paintCache().size();
    EXPECT_EQ(entries, 3u) << "background, star and text";
    EXPECT_EQ(renderScreen(stage.display), first);
    EXPECT_EQ(stage.display.paintCache().size(), entries);
}

TEST(PaintCache, CachedPaintingMatchesPaintingDirectly) {
    // The same tree painted without the cache, through the group capture.
    Stage stage("Horario a definir");
    const QImage cached = renderScreen(stage.display);
    const QImage direct = renderGroup(stage.display.root(), stage.display.canvas().scale());
    // The capture starts at the group's content, the canvas origin here; the screen shows the
    // canvas from x = 96 units on.
    const int offset = qRound(96 * stage.display.canvas().scale());
    int differing = 0;
    for (int y = 0; y < cached.height(); y += 3) {
        for (int x = 0; x < cached.width(); x += 3) {
            const QColor a = cached.pixelColor(x, y);
            const QColor b = direct.pixelColor(x + offset, y);
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                    std::abs(a.blue() - b.blue()) >
                48) {
                ++differing;
            }
        }
    }
    // Whole-pixel placement moves edges by at most a pixel, a few dozen of the sampled points;
    // a text or picture out of place or at the wrong size differs in many hundreds.
    EXPECT_LT(differing, 200);
}

TEST(PaintCache, StaysWithinItsBudgetDroppingTheLeastRecentlyPainted) {
    PaintCache cache;
    QImage source(64, 64, QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::red);
    // 1000 x 1000 pixels are 4 MB each; far more than the budget holds.
    const int count = static_cast<int>(PaintCache::kBudgetBytes / (4u * 1000 * 1000)) + 10;
    for (int i = 0; i < count; ++i) {
        cache.scaled(source, QSize(1000, 1000 + i));
        cache.scaled(source, QSize(10, 10)); // painted every time, so never the oldest
        EXPECT_LE(cache.bytes(), PaintCache::kBudgetBytes);
    }
    const std::size_t before = cache.size();
    cache.scaled(source, QSize(10, 10));
    EXPECT_EQ(cache.size(), before) << "the small picture in use is still cached";
    EXPECT_EQ(cache.scaled(source, QSize(10, 10)).size(), QSize(10, 10));
}

TEST(PaintCache, OpaquePicturesAreKeptOpaque) {
    PaintCache cache;
    QImage opaque(32, 32, QImage::Format_ARGB32);
    opaque.fill(Qt::blue);
    QImage seeThrough = opaque;
    seeThrough.setPixelColor(3, 3, QColor(0, 0, 255, 100));
    EXPECT_FALSE(cache.scaled(opaque, QSize(48, 48)).hasAlphaChannel());
    EXPECT_TRUE(cache.scaled(seeThrough, QSize(48, 48)).hasAlphaChannel());
}

} // namespace
} // namespace velmora::platform
