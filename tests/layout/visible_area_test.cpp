// SPDX-License-Identifier: MIT
// Which part of the 768 x 1024 canvas a screen shows, and at what zoom, from 3:4 tablets to
// 21:9 phones and a landscape window.

#include "platform/display/canvas.h"

#include <QRectF>
#include <QSize>
#include <gtest/gtest.h>
#include <ostream>

namespace velmora::platform {
namespace {

struct Shape {
    const char* name;
    QSize screen;
    double scale;
    QRectF visible;
};

// ctest names a case by its parameter: by what it is, not by its bytes.
void PrintTo(const Shape& shape, std::ostream* os) {
    *os << shape.name;
}

class VisibleArea : public ::testing::TestWithParam<Shape> {};

TEST_P(VisibleArea, CornersAndZoomFollowTheScreenShape) {
    const Shape& shape = GetParam();
    const Canvas canvas(shape.screen);
    EXPECT_DOUBLE_EQ(canvas.scale(), shape.scale);
    EXPECT_NEAR(canvas.topLeft().x(), shape.visible.left(), 1e-9);
    EXPECT_NEAR(canvas.topLeft().y(), shape.visible.top(), 1e-9);
    EXPECT_NEAR(canvas.bottomRight().x(), shape.visible.right(), 1e-9);
    EXPECT_NEAR(canvas.bottomRight().y(), shape.visible.bottom(), 1e-9);
    // The visible corners land on the screen's corners: nothing is cut and nothing is left blank.
    const QPointF screenTopLeft = canvas.toScreen().map(canvas.topLeft());
    const QPointF screenBottomRight = canvas.toScreen().map(canvas.bottomRight());
    EXPECT_NEAR(screenTopLeft.x(), 0, 1e-6);
    EXPECT_NEAR(screenTopLeft.y(), 0, 1e-6);
    EXPECT_NEAR(screenBottomRight.x(), shape.screen.width(), 1e-6);
    EXPECT_NEAR(screenBottomRight.y(), shape.screen.height(), 1e-6);
    EXPECT_NEAR(canvas.toCanvas({0, 0}).x(), shape.visible.left(), 1e-9);
    EXPECT_NEAR(canvas.toCanvas({0, 0}).y(), shape.visible.top(), 1e-9);
}

TEST_P(VisibleArea, WholeAreaIsTheCanvasGrownToTheVisibleBottom) {
    const Shape& shape = GetParam();
    const Canvas canvas(shape.screen);
    const QRectF whole = canvas.wholeArea();
    EXPECT_TRUE(whole.contains(canvas.visibleArea()));
    EXPECT_DOUBLE_EQ(whole.top(), 0);
    EXPECT_DOUBLE_EQ(whole.width(), Canvas::kWidth);
    EXPECT_DOUBLE_EQ(whole.height(), std::max(Canvas::kHeight, shape.visible.bottom()));
}

// Up to 9:16 the canvas is zoomed evenly to fill and centred; past it the width stays at 576 and
// the area grows downwards from the canvas top.
INSTANTIATE_TEST_SUITE_P(
    Shapes, VisibleArea,
    ::testing::Values(Shape{"tablet_3x4", {1536, 2048}, 2.0, {0, 0, 768, 1024}},
                      Shape{"tablet_10x16", {1600, 2560}, 2.5, {64, 0, 640, 1024}},
                      Shape{"phone_9x16", {1080, 1920}, 1.875, {96, 0, 576, 1024}},
                      Shape{"small_9x16", {720, 1280}, 1.25, {96, 0, 576, 1024}},
                      Shape{"phone_19_5x9", {1080, 2340}, 1.875, {96, 0, 576, 1248}},
                      Shape{"phone_20x9", {1440, 3200}, 2.5, {96, 0, 576, 1280}},
                      Shape{"phone_21x9", {1080, 2520}, 1.875, {96, 0, 576, 1344}},
                      Shape{"landscape_window", {1920, 1080}, 2.5, {0, 296, 768, 432}}),
    [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

TEST(VisibleAreaAtNineSixteen, EveryScreenOfThatShapeShowsTheSameCanvasPart) {
    // The old even zoom and the new rule meet exactly at 9:16, whatever the pixel count.
    for (const QSize screen : {QSize(720, 1280), QSize(1080, 1920), QSize(1440, 2560)}) {
        const Canvas canvas(screen);
        EXPECT_EQ(canvas.visibleArea(), QRectF(96, 0, 576, 1024)) << screen.width();
        EXPECT_EQ(canvas.wholeArea(), QRectF(0, 0, 768, 1024)) << screen.width();
    }
}

} // namespace
} // namespace velmora::platform
