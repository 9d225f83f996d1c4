// SPDX-License-Identifier: MIT
#include "platform/display/decoded_images.h"
#include "platform/display/display.h"
#include "platform/display/paint_cache.h"
#include "platform/display/renderer.h"
#include "platform/log/console_log.h"
#include "support/temp_dir.h"

#include <QPainter>
#include <filesystem>
#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

// A phone-shaped screen with the background and a text over it, as the screens draw them.
struct Stage {
    Display display{VELMORA_RESOURCES_DIR, "", QSize(1080, 1920)};
    std::shared_ptr<TextNode> text;

    explicit Stage(const std::string& label, double textY = 300, double wrap = 0) {
        display.newImage(&display.root(), "images/background.jpg")->setPosition(384, 512);
        display.newImage(&display.root(), "images/star.png")->setPosition(200, 200);
        text = display.newText(&display.root(), label, 384, textY,
                               {"Helvetica-Bold", 30, wrap, TextAlign::Center, {1, 1, 1, 1}});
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

// Blocks of 8 x 8 pixels of `cached` that match no block of `direct` (shifted left by `offset`)
// at the same place or one pixel away in any direction. Painting on whole pixels, and scaling a
// picture once instead of at paint time, move and soften edges by up to a pixel; a glyph or
// picture missing, cut off, out of place or at the wrong size leaves whole blocks unmatched.
int blocksApart(const QImage& cachedImage, const QImage& directImage, int offset) {
    constexpr int kBlock = 8;
    const QImage cached = cachedImage.convertToFormat(QImage::Format_RGB32);
    const QImage direct = directImage.convertToFormat(QImage::Format_RGB32);
    const auto meanDistance = [&](int bx, int by, int dx, int dy) {
        int sum[3] = {0, 0, 0};
        for (int y = by; y < by + kBlock; ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(cached.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(direct.constScanLine(y + dy));
            for (int x = bx; x < bx + kBlock; ++x) {
                const QRgb p = a[x];
                const QRgb q = b[x + offset + dx];
                sum[0] += qRed(p) - qRed(q);
                sum[1] += qGreen(p) - qGreen(q);
                sum[2] += qBlue(p) - qBlue(q);
            }
        }
        return (std::abs(sum[0]) + std::abs(sum[1]) + std::abs(sum[2])) / (kBlock * kBlock);
    };
    int differing = 0;
    for (int by = kBlock; by + 2 * kBlock <= cached.height(); by += kBlock) {
        for (int bx = kBlock; bx + 2 * kBlock <= cached.width(); bx += kBlock) {
            int nearest = 3 * 255;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    nearest = std::min(nearest, meanDistance(bx, by, dx, dy));
                }
            }
            if (nearest > 24) {
                ++differing;
            }
        }
    }
    return differing;
}

// The same tree painted without the cache, through the group capture, which starts at the
// tree's left edge: the screen shows the canvas from x = 96 units on, `offset` pixels in.
struct Both {
    QImage cached;
    QImage direct;
    int offset;
};

Both paintBoth(const Stage& stage) {
    const double scale = stage.display.canvas().scale();
    const double left = stage.display.root().localBounds().left();
    return {renderScreen(stage.display), renderGroup(stage.display.root(), scale),
            qRound((96 - left) * scale)};
}

TEST(PaintCache, CachedPaintingMatchesPaintingDirectly) {
    const Stage stage("Horario a definir", 300, 110);
    const Both both = paintBoth(stage);
    EXPECT_LE(blocksApart(both.cached, both.direct, both.offset), 5);
}

// The leftmost and rightmost white pixel of the rows from `top` to `bottom`.
std::pair<int, int> inkAcross(const QImage& image, int top, int bottom, int offset) {
    int left = image.width();
    int right = -1;
    for (int y = top; y < bottom; ++y) {
        for (int x = offset; x < image.width(); ++x) {
            if (image.pixelColor(x, y).lightness() > 200) {
                left = std::min(left, x - offset);
                right = std::max(right, x - offset);
            }
        }
    }
    return {left, right};
}

TEST(PaintCache, WordLongerThanItsWrappingWidthIsPaintedWhole) {
    const Stage stage("WOLVERHAMPTONWANDERERS", 300, 137);
    const Both both = paintBoth(stage);
    // The text's band on the device, clear of the star above it.
    const int top = qRound((300 - 30) * stage.display.canvas().scale());
    const int bottom = qRound((300 + 30) * stage.display.canvas().scale());
    const auto [cachedLeft, cachedRight] = inkAcross(both.cached, top, bottom, 0);
    const auto [directLeft, directRight] = inkAcross(both.direct, top, bottom, both.offset);
    EXPECT_NEAR(cachedLeft, directLeft, 2);
    EXPECT_NEAR(cachedRight, directRight, 2);
    // Far wider than the 137 units it wraps at, centred on its place.
    EXPECT_GT(cachedRight - cachedLeft, 137 * stage.display.canvas().scale() * 2);
    EXPECT_NEAR((cachedLeft + cachedRight) / 2.0, (384 - 96) * stage.display.canvas().scale(), 4);
}

// A text far wider than the screen is painted only where its clip shows it; the parts must land
// where painting the whole text directly puts its glyphs, also once the text has moved.
TEST(PaintCache, TextWiderThanTheScreenIsPaintedInPlace) {
    std::string line;
    while (line.size() < 200) {
        line += "WOLVERHAMPTON WANDERERS ";
    }
    Stage stage(line);
    Both both = paintBoth(stage);
    EXPECT_LE(blocksApart(both.cached, both.direct, both.offset), 5);
    stage.text->setX(250);
    both = paintBoth(stage);
    EXPECT_LE(blocksApart(both.cached, both.direct, both.offset), 5) << "moved";
}

// A megabyte in one word: the picture the cache keeps for it is no larger than the screen.
TEST(PaintCache, MegabyteTextTakesNoMoreThanAScreen) {
    const std::string runaway(1 << 20, 'W');
    for (const double wrap : {0.0, 137.0}) {
        Stage stage(runaway, 300, wrap);
        renderScreen(stage.display);
        const std::size_t screenBytes = 1080u * 1920u * 4u;
        // The background, the star and the text.
        EXPECT_EQ(stage.display.paintCache().size(), 3u) << "wrap " << wrap;
        EXPECT_LE(stage.display.paintCache().bytes(), 2 * screenBytes + 64 * 1024)
            << "wrap " << wrap;
    }
}

// A picture that lives only in memory, as a file decoded once and held.
Picture inMemory(const QImage& image) {
    return Picture(
        "", "in memory",
        std::make_shared<const QImage>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)),
        true);
}

TEST(PaintCache, StaysWithinItsBudgetDroppingTheLeastRecentlyPainted) {
    constexpr std::size_t kBudget = 20u * 1000 * 1000;
    PaintCache cache(kBudget);
    QImage red(64, 64, QImage::Format_ARGB32_Premultiplied);
    red.fill(Qt::red);
    const Picture source = inMemory(red);
    const QPoint at(0, 0);
    // 1000 x 1000 pixels are 4 MB each; far more than the budget holds.
    for (int i = 0; i < 15; ++i) {
        cache.scaled(source, QSize(1000, 1000 + i), at);
        cache.scaled(source, QSize(10, 10), at); // painted every time, so never the oldest
        EXPECT_LE(cache.bytes(), kBudget);
    }
    const std::size_t before = cache.size();
    cache.scaled(source, QSize(10, 10), at);
    EXPECT_EQ(cache.size(), before) << "the small picture in use is still cached";
    EXPECT_EQ(cache.scaled(source, QSize(10, 10), at).size(), QSize(10, 10));
}

// Screen after screen of new pictures, as a walk through the app paints them: the cache keeps
// about what one frame needs, a few full-screen pictures of the device it paints for, however
// many screens went before.
TEST(PaintCache, ManyScreensLeaveNoMoreThanAFewScreensCached) {
    for (const QSize screen : {QSize(768, 1024), QSize(1080, 1920)}) {
        Display display(VELMORA_RESOURCES_DIR, "", screen);
        display.newImage(&display.root(), "images/background.jpg")->setPosition(384, 512);
        auto star = display.newImage(&display.root(), "images/star.png");
        const std::size_t screenBytes = static_cast<std::size_t>(screen.width()) *
                                        static_cast<std::size_t>(screen.height()) * 4u;
        for (int i = 0; i < 40; ++i) {
            star->setScale(4 + i * 0.25, 4 + i * 0.25);
            star->setPosition(384, 300 + i * 10);
            renderScreen(display);
            EXPECT_LE(display.paintCache().bytes(), (PaintCache::kScreensKept + 1) * screenBytes)
                << screen.width() << "x" << screen.height() << " screen " << i;
        }
    }
}

// A picture whose pixels are let go is decoded for a miss only: scaled, it is the picture its
// pixels give, and painted again it comes from the cache, even with its file gone.
TEST(PaintCache, PictureNotHeldIsDecodedOnlyWhenNotCached) {
    testing::TempDir dir;
    const auto file = dir.path() / "gradient.png";
    QImage gradient(50, 30, QImage::Format_ARGB32);
    for (int y = 0; y < gradient.height(); ++y) {
        for (int x = 0; x < gradient.width(); ++x) {
            gradient.setPixelColor(x, y, QColor(x * 5, y * 8, 90, 120 + x));
        }
    }
    ASSERT_TRUE(gradient.save(QString::fromStdString(file.string())));
    DecodedImages images;
    images.holdPixels(false);
    const auto picture = images.load(file, "gradient.png");
    ASSERT_NE(picture, nullptr);
    PaintCache cache(1u << 20);
    const QImage expected =
        picture->pixels()->scaled(QSize(77, 41), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    EXPECT_EQ(cache.scaled(*picture, QSize(77, 41), QPoint(0, 0)), expected);
    EXPECT_FALSE(picture->decoded());
    std::filesystem::remove(file);
    LogCapture log;
    EXPECT_EQ(cache.scaled(*picture, QSize(77, 41), QPoint(0, 0)), expected);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

// Where nothing moves between paints, a picture reaching past the screen is kept only where the
// screen shows it: those pixels exactly as the whole scaled picture has them, the offset saying
// where they begin, and only they counted.
TEST(PaintCache, KeepingOnlyWhatShowsKeepsTheShownPartOfAPicture) {
    testing::TempDir dir;
    const auto file = dir.path() / "gradient.png";
    QImage gradient(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < gradient.height(); ++y) {
        for (int x = 0; x < gradient.width(); ++x) {
            gradient.setPixelColor(x, y, QColor(x * 4, y * 5, (x * y) % 256));
        }
    }
    ASSERT_TRUE(gradient.save(QString::fromStdString(file.string())));
    DecodedImages images;
    const auto picture = images.load(file, "gradient.png");
    ASSERT_NE(picture, nullptr);
    const QSize size(300, 200);
    PaintCache whole(8u << 20);
    const QImage full = whole.scaled(*picture, size, QPoint(0, 0));
    ASSERT_EQ(full.size(), size);

    const QSize screen(240, 160);
    const struct {
        QPoint at;
        QRect kept;
    } cases[] = {
        {{-30, -20}, {30, 20, 240, 160}}, // past every edge, as the cropped background
        {{-50, 0}, {50, 0, 240, 160}},    // past the left and the foot
        {{100, 90}, {0, 0, 140, 70}},     // past the right and the foot
        {{-400, 0}, {0, 0, 300, 200}},    // off the screen: nothing to crop to, kept whole
    };
    for (const auto& c : cases) {
        PaintCache cache(8u << 20);
        cache.keepOnlyWhatShows(screen);
        const QImage& kept = cache.scaled(*picture, size, c.at);
        EXPECT_EQ(QRect(kept.offset(), kept.size()), c.kept) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(kept.copy(), full.copy(c.kept)) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(cache.bytes(), static_cast<std::size_t>(c.kept.width() * c.kept.height() * 4));
        EXPECT_EQ(&cache.scaled(*picture, size, c.at), &kept) << "painted again from the cache";
    }
    PaintCache inside(8u << 20);
    inside.keepOnlyWhatShows(QSize(400, 400));
    EXPECT_EQ(inside.scaled(*picture, size, QPoint(10, 10)).size(), size);
}

TEST(PaintCache, OpaquePicturesAreKeptOpaque) {
    PaintCache cache(1u << 20);
    QImage opaque(32, 32, QImage::Format_ARGB32);
    opaque.fill(Qt::blue);
    QImage seeThrough = opaque;
    seeThrough.setPixelColor(3, 3, QColor(0, 0, 255, 100));
    EXPECT_FALSE(cache.scaled(inMemory(opaque), QSize(48, 48), QPoint(0, 0)).hasAlphaChannel());
    EXPECT_TRUE(cache.scaled(inMemory(seeThrough), QSize(48, 48), QPoint(0, 0)).hasAlphaChannel());
}

} // namespace
} // namespace velmora::platform
