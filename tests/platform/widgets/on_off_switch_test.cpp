// SPDX-License-Identifier: MIT
#include "platform/widgets/on_off_switch.h"
#include "platform/widgets/widget_theme.h"
#include "widget_fixture.h"

namespace velmora::testing {
namespace {

constexpr QPointF kCentre{500, 400};

class OnOffSwitchTest : public WidgetTest {
protected:
    std::shared_ptr<OnOffSwitch> makeSwitch(bool on) {
        OnOffSwitchOptions options;
        options.id = "notificaciones";
        options.x = kCentre.x();
        options.y = kCentre.y();
        options.on = on;
        options.onChange = [this](bool state) { reported.push_back(state); };
        return OnOffSwitch::create(context, &display.root(), options);
    }

    // Where the knob's centre is drawn, and whether the green track shows.
    double knobX() const { return lastCircleCentreX(); }
    bool greenShows() const {
        bool green = false;
        forEachDrawn(display.root(), display.canvas().visibleArea(), [&](const DrawnNode& d) {
            if (d.node.kind() == NodeKind::Rect &&
                static_cast<const RectNode&>(d.node).fill() == theme::kAccentGreen) {
                // The last matching rectangle in drawing order decides. One still fading, say at
                // alpha 0.5, counts as not showing.
                green = d.alpha > 0.99;
            }
        });
        return green;
    }

    double lastCircleCentreX() const {
        double x = 0;
        forEachDrawn(display.root(), display.canvas().visibleArea(), [&](const DrawnNode& d) {
            if (d.node.kind() == NodeKind::Circle) {
                x = d.bounds.center().x();
            }
        });
        return x;
    }

    std::vector<bool> reported;
};

TEST_F(OnOffSwitchTest, StartsInTheGivenState) {
    for (bool on : {false, true}) {
        // From the second round on, the tree still holds the previous switch, whose track and
        // circle would also be visited by the checks.
        display.root().clear();
        auto toggle = makeSwitch(on);
        EXPECT_EQ(toggle->isOn(), on);
        EXPECT_EQ(greenShows(), on);
        EXPECT_EQ(knobX() > kCentre.x(), on) << "the knob sits right when on";
    }
}

TEST_F(OnOffSwitchTest, TapFlipsItReportsAndSlidesTheKnob) {
    auto toggle = makeSwitch(false);
    const double offX = knobX();
    tap(kCentre);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(reported, std::vector<bool>{true});
    runtime.advance(OnOffSwitch::kSlideMs / 2.0);
    EXPECT_GT(knobX(), offX) << "on its way";
    // The on position mirrors the off one about the centre: an off knob at 490 would end at 2 *
    // 500 - 490 = 510.
    EXPECT_LT(knobX(), 2 * kCentre.x() - offX);
    runtime.advance(OnOffSwitch::kSlideMs);
    EXPECT_DOUBLE_EQ(knobX(), 2 * kCentre.x() - offX);
    EXPECT_TRUE(greenShows());

    tap(kCentre);
    runtime.advance(OnOffSwitch::kSlideMs * 2.0);
    EXPECT_FALSE(toggle->isOn());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
    EXPECT_DOUBLE_EQ(knobX(), offX);
    EXPECT_FALSE(greenShows());
}

TEST_F(OnOffSwitchTest, ReleaseOffTheSwitchOrCancelLeavesItAlone) {
    auto toggle = makeSwitch(true);
    touch(TouchPhase::Began, kCentre);
    // 80 units below the centre is off the switch, so this lift must not count as a tap.
    touch(TouchPhase::Moved, {kCentre.x(), kCentre.y() + 80});
    touch(TouchPhase::Ended, {kCentre.x(), kCentre.y() + 80});
    touch(TouchPhase::Began, kCentre);
    touch(TouchPhase::Cancelled, kCentre);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(reported.empty());
}

TEST_F(OnOffSwitchTest, SettingTheStateFromTheProgramDoesNotReport) {
    auto toggle = makeSwitch(false);
    toggle->setOn(true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(greenShows());
    EXPECT_TRUE(reported.empty());
    EXPECT_FALSE(runtime.tweensRunning()) << "jumps there at once";
}

TEST_F(OnOffSwitchTest, SwitchGoneMidSlideTakesItsTweensWithIt) {
    auto toggle = makeSwitch(false);
    tap(kCentre);
    ASSERT_TRUE(runtime.tweensRunning());
    // Both the tree's reference and the test's own must go before the switch can be destroyed in
    // mid-slide.
    toggle->group().removeFromParent();
    toggle.reset();
    runtime.advance(OnOffSwitch::kSlideMs);
    EXPECT_FALSE(runtime.tweensRunning());
}

} // namespace
} // namespace velmora::testing
