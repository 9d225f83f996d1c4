// SPDX-License-Identifier: MIT
#include "platform/display/drawn.h"
#include "platform/log/console_log.h"
#include "support/app_harness.h"

#include <gtest/gtest.h>

namespace velmora::shell {
namespace {

// Nodes directly under the named group go into rects; deeper ones are merged into spinnerBounds.
struct Drawn {
    std::vector<QRectF> rects;
    QRectF spinnerBounds;
};

Drawn drawnUnder(platform::Platform& platform, const std::string& groupName) {
    Drawn found;
    platform::forEachDrawn(
        platform.display().root(), QRectF(-1e6, -1e6, 2e6, 2e6), [&](const platform::DrawnNode& d) {
            bool inside = false;
            // The walk starts at the parent, so the group node itself does not count as being
            // inside. It also means parent() is not null further down.
            for (auto* p = d.node.parent(); p; p = p->parent()) {
                inside = inside || p->name() == groupName;
            }
            if (!inside) {
                return;
            }
            if (d.node.parent()->name() == groupName) {
                found.rects.push_back(d.bounds);
            } else {
                found.spinnerBounds =
                    found.spinnerBounds.isNull() ? d.bounds : found.spinnerBounds.united(d.bounds);
            }
        });
    return found;
}

TEST(BusyOverlay, DimsTheWholeCanvasAndSpinsAboveTheCentreUntilTakenAway) {
    testing::AppHarness harness;
    Spin& spin = harness.velmora().spin();
    platform::LogCapture log;
    spin.crearSpin();
    EXPECT_TRUE(log.contains("Entro a crear el spin"));
    const Drawn drawn = drawnUnder(harness.platform(), "spin");
    ASSERT_EQ(drawn.rects.size(), 1u);
    EXPECT_EQ(drawn.rects[0], QRectF(0, 0, 768, 1024));
    EXPECT_NEAR(drawn.spinnerBounds.center().x(), 384, 1);
    // 412 is 100 units above the canvas centre, 1024 / 2 = 512.
    EXPECT_NEAR(drawn.spinnerBounds.center().y(), 412, 1);
    // The diagonal of an 80-unit square is about 113.1, and 80 * 1.42 = 113.6 leaves a little room
    // for rounding.
    EXPECT_LE(drawn.spinnerBounds.width(), 80 * 1.42); // at most the diagonal while it turns

    const QImage before = harness.screenshot();
    harness.advance(250);
    EXPECT_NE(harness.screenshot(), before) << "the spinner turns";

    spin.exitSpin();
    EXPECT_FALSE(spin.showing());
    EXPECT_EQ(harness.platform().device().statusBar(), "translucent");
    EXPECT_TRUE(drawnUnder(harness.platform(), "spin").rects.empty());
    const QImage after = harness.screenshot();
    harness.advance(500);
    EXPECT_EQ(harness.screenshot(), after) << "nothing turns once it is gone";
}

TEST(BusyOverlay, SecondOverlayReplacesTheFirst) {
    testing::AppHarness harness;
    Spin& spin = harness.velmora().spin();
    spin.crearSpin();
    spin.crearSpin();
    EXPECT_EQ(drawnUnder(harness.platform(), "spin").rects.size(), 1u);
    spin.exitSpin();
    EXPECT_TRUE(drawnUnder(harness.platform(), "spin").rects.empty());
}

TEST(VisibleCorners, FollowTheScreenShape) {
    struct Case {
        QSize screen;
        QPointF topLeft, bottomRight;
    };
    // The 768 x 1024 canvas is scaled until it covers the screen, and the overhang is cut equally
    // on both sides. For 1080 x 1920 the scale is 1920 / 1024 = 1.875, so 576 units of width are
    // visible, from 96 to 672. For 2048 x 1536 the height is cut to 576 units, from 224 to 800.
    const Case cases[] = {
        {{768, 1024}, {0, 0}, {768, 1024}},
        {{1080, 1920}, {96, 0}, {672, 1024}},
        {{1536, 2048}, {0, 0}, {768, 1024}},
        {{2048, 1536}, {0, 224}, {768, 800}},
    };
    for (const Case& c : cases) {
        testing::HarnessOptions options;
        options.screen = c.screen;
        testing::AppHarness harness(options);
        EXPECT_EQ(harness.app().limites().topLeft(), c.topLeft) << c.screen.width();
        EXPECT_EQ(harness.app().limites().bottomRight(), c.bottomRight) << c.screen.width();
    }
}

} // namespace
} // namespace velmora::shell
