// SPDX-License-Identifier: MIT
#include "platform/display/renderer.h"
#include "platform/widgets/on_off_switch.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget_theme.h"
#include "widget_fixture.h"

namespace velmora::testing {
namespace {

class WidgetRenderTest : public WidgetTest {
protected:
    // Takes canvas units: on the fixture's 1080 x 1920 screen, (384, 190) becomes pixel (540,
    // 356).
    QColor pixelAt(const QImage& screen, QPointF canvasPoint) const {
        return screen.pixelColor(display.canvas().toScreen().map(canvasPoint).toPoint());
    }
};

bool near(const QColor& actual, const Color& expected) {
    const auto close = [](float a, float b) { return std::abs(a - b) < 0.02f; };
    return close(actual.redF(), expected.r) && close(actual.greenF(), expected.g) &&
           close(actual.blueF(), expected.b);
}

// Each drawn node is painted inside its own clip; nodes painted before it must not shift it.
TEST_F(WidgetRenderTest, ScrolledContentIsPaintedOnlyInsideTheFrame) {
    const Color backdrop{0.3f, 0.3f, 0.3f, 1};
    const Color frame{0.1f, 0.12f, 0.15f, 1};
    const Color row{0.8f, 0.1f, 0.1f, 1};
    display.newRect(&display.root(), 384, 512, 768, 1024)->setFill(backdrop);
    ScrollViewOptions options;
    options.left = 96;
    options.top = 200;
    options.width = 576;
    options.height = 300;
    options.background = frame;
    auto view = ScrollView::create(context, &display.root(), options);
    display.newRect(&view->content(), 288, 50, 576, 100)->setFill(row);
    // Lengthens the content to 1005, well past the 300-high frame, so that there is room to
    // scroll.
    display.newRect(&view->content(), 288, 1000, 576, 10)->setFill(row);
    // Moves the first row from y 200..300 to 150..250: at 190 the frame's top cuts it off, at 230
    // it shows.
    view->scrollTo(50, 0);
    auto toggle = OnOffSwitch::create(context, &display.root(), {"reminders", 384, 700, true, {}});

    const QImage screen = renderScreen(display);
    EXPECT_TRUE(near(pixelAt(screen, {384, 190}), backdrop)) << "the row scrolled out is cut off";
    EXPECT_TRUE(near(pixelAt(screen, {384, 230}), row));
    EXPECT_TRUE(near(pixelAt(screen, {384, 400}), frame));
    EXPECT_TRUE(near(pixelAt(screen, {354, 700}), theme::kAccentGreen)) << "the track, on";
    EXPECT_TRUE(near(pixelAt(screen, {384, 800}), backdrop));
}

} // namespace
} // namespace velmora::testing
