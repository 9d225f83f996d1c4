// SPDX-License-Identifier: MIT
#include "shell/ui_button.h"

#include "platform/log/console_log.h"
#include "platform/widgets/forward_to.h"
#include "shell/accessible_as.h"

namespace velmora::shell {

using platform::TouchEvent;

UiButton::UiButton(platform::Platform& platform, ButtonOptions options)
    : platform_(platform), options_(std::move(options)) {}

std::shared_ptr<UiButton> UiButton::create(platform::Platform& platform, platform::Group* parent,
                                           ButtonOptions options) {
    std::shared_ptr<UiButton> button(new UiButton(platform, std::move(options)));
    auto& display = platform.display();
    button->group_ = display.newGroup(parent);
    button->default_ = display.newImage(button->group_.get(), button->options_.defaultImage);
    if (!button->default_) {
        platform::logLine("Button image missing: " + button->options_.defaultImage);
    }
    if (!button->options_.accessibleName.empty()) {
        button->group_->setAccessible(
            accessibleAs(platform::AccessibleRole::Button, button->options_.accessibleName));
    }
    button->addListener();
    return button;
}

void UiButton::removeListener() {
    group_->clearTouchHandler();
}

void UiButton::addListener() {
    group_->setTouchHandler(platform::forwardTo(shared_from_this(), &UiButton::onTouch));
}

void UiButton::showPressed(bool pressed) {
    if (pressed && !over_ && !overMissing_) {
        // Most buttons are never pressed: the pressed image is made only while the finger is
        // down, just above the default image. The decoded pictures keep it for the next press.
        over_ = platform_.display().newImage(nullptr, options_.overImage);
        if (over_) {
            group_->insertAt(default_ ? 1 : 0, over_);
        } else {
            overMissing_ = true;
            platform::logLine("Button image missing: " + options_.overImage);
        }
    } else if (!pressed && over_) {
        group_->remove(over_.get());
        over_.reset();
    }
    if (default_) {
        default_->setVisible(!pressed);
    }
}

bool UiButton::onTouch(const TouchEvent& event) {
    using Step = platform::PressTracker::Step;
    const Step step = tracker_.handle(platform_.input(), *group_, event);
    showPressed(tracker_.pressed());
    if (step != Step::Released || !options_.onRelease) {
        // Every event of the touch counts as handled, also one the button does not hold.
        return true;
    }
    // The handler may turn this button off or remove it; keep it alive until done.
    auto keep = shared_from_this();
    return options_.onRelease(
        TouchEvent{event.phase, event.pos, event.start, group_.get(), event.id});
}

} // namespace velmora::shell
