// SPDX-License-Identifier: MIT
#include "platform/dialogs/dialog_button.h"

#include "platform/input/touch_event.h"
#include "platform/widgets/press_tracker.h"

#include <memory>

namespace velmora::platform {
namespace {

constexpr Color kDivider{0.3f, 0.36f, 0.42f, 1};
constexpr Color kPressed{0.22f, 0.28f, 0.34f, 1};
// The panel's colour at zero alpha, so a button at rest is invisible against the panel.
constexpr Color kRest{kDialogPanel.r, kDialogPanel.g, kDialogPanel.b, 0};

} // namespace

void addDialogButton(Display& display, Input& input, Group& parent, DialogButton button) {
    const double x = button.centre.x();
    const double y = button.centre.y();
    // One group, so that a screen reader finds one button named by its label.
    const auto group = display.newGroup(&parent);
    AccessibleInfo spoken;
    spoken.role = AccessibleRole::Button;
    spoken.name = button.label;
    group->setAccessible(std::move(spoken));
    auto divider = display.newRect(group.get(), x, y - button.height / 2, button.width, 2);
    divider->setFill(kDivider);
    auto area = display.newRect(group.get(), x, y, button.width - 4, button.height - 6);
    area->setFill(kRest);
    area->setCornerRadius(12);
    display.newText(group.get(), button.label, x, y,
                    TextStyle{"Helvetica-Bold", 26, 0, TextAlign::Center, button.labelColour});
    std::weak_ptr<RectNode> weakArea = area;
    auto tracker = std::make_shared<PressTracker>();
    area->setTouchHandler(
        [&input, weakArea, tracker, onPress = std::move(button.onPress)](const TouchEvent& event) {
            auto self = weakArea.lock();
            if (!self) {
                return true;
            }
            const PressTracker::Step step = tracker->handle(input, *self, event);
            self->setFill(tracker->pressed() ? kPressed : kRest);
            if (step == PressTracker::Step::Released && onPress) {
                onPress();
            }
            return true;
        });
}

} // namespace velmora::platform
