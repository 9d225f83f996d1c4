// SPDX-License-Identifier: MIT
#include "platform/host/dump.h"
#include "platform/platform.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

class AlertTest : public ::testing::Test {
protected:
    Platform platform{PlatformConfig{}};
    std::vector<AlertEvent> events;
    int appTouches = 0;

    void SetUp() override {
        auto app = platform.display().newRect(&platform.display().root(), 384, 512, 768, 1024);
        app->setTouchHandler([this](const TouchEvent&) {
            ++appTouches;
            return true;
        });
    }

    AlertId show(std::vector<std::string> buttons) {
        return platform.alerts().show({"Velmora", "Network error!", std::move(buttons)},
                                      [this](const AlertEvent& e) { events.push_back(e); });
    }

    // The alert must be up when this is called: the result is dereferenced without a check, and a
    // label that is not drawn has no position.
    QPointF button(const std::string& label) { return *findDrawnText(platform, label); }
    void touch(TouchPhase phase, QPointF at) { platform.input().touch(phase, at); }
};

TEST_F(AlertTest, TappingAButtonClosesTheAlertAndReportsItsNumber) {
    show({"OK", "Try again"});
    const QPointF retry = button("Try again");
    touch(TouchPhase::Began, retry);
    touch(TouchPhase::Ended, retry);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].action, "clicked");
    // Buttons are numbered from 1, so "Try again", second in the list, reports 2.
    EXPECT_EQ(events[0].index, 2);
    EXPECT_FALSE(platform.alerts().showing());
    EXPECT_FALSE(findDrawnText(platform, "Try again"));
}

TEST_F(AlertTest, NothingBeneathGetsATouchWhileItShows) {
    show({"OK"});
    touch(TouchPhase::Began, {110, 100});
    touch(TouchPhase::Ended, {110, 100});
    EXPECT_EQ(appTouches, 0);
    EXPECT_TRUE(platform.alerts().showing());
    for (const auto& object : dumpState(platform)["objects"].toArray()) {
        // Picks the app's rectangle out of the dumped objects by its kind, its size of 768 and its
        // opaque fill. Besides not getting the touch, it must be reported as not listening while
        // the alert is up.
        if (object.toObject()["kind"] == "rect" &&
            object.toObject()["bounds"].toArray()[2] == 768 &&
            object.toObject()["fill"].toArray()[3].toDouble() == 1) {
            EXPECT_FALSE(object.toObject()["listening"].toBool()) << "the app beneath is not live";
        }
    }
}

TEST_F(AlertTest, SlidingOffAButtonBeforeLettingGoPressesNothing) {
    show({"Si", "No"});
    touch(TouchPhase::Began, button("Si"));
    // The finger goes down on one button and comes up on the other. Neither counts as pressed, and
    // the alert stays up for another try.
    touch(TouchPhase::Moved, button("No"));
    touch(TouchPhase::Ended, button("No"));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(platform.alerts().showing());
}

TEST_F(AlertTest, NewerAlertLiesAboveAndAnswersFirst) {
    show({"First"});
    show({"Second"});
    // current() is the newest alert still open, and press() answers that one, so the first alert
    // comes back only after the second is closed.
    EXPECT_EQ(platform.alerts().current()->buttons[0], "Second");
    EXPECT_TRUE(platform.alerts().press(1));
    EXPECT_EQ(platform.alerts().current()->buttons[0], "First");
    // A number beyond the last button is refused and leaves the alert open, as the successful
    // press that follows shows.
    EXPECT_FALSE(platform.alerts().press(2)) << "no such button";
    EXPECT_TRUE(platform.alerts().press(1));
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(dumpState(platform)["alert"].isNull());
}

TEST_F(AlertTest, CancelledAlertCallsNoListener) {
    const AlertId id = show({"OK"});
    // Cancelling takes the alert down at once but is not an answer, so the listener hears nothing.
    platform.alerts().cancel(id);
    EXPECT_FALSE(platform.alerts().showing());
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace velmora::platform
