// SPDX-License-Identifier: MIT
#include "platform/widgets/on_off_switch.h"

#include "platform/widgets/forward_to.h"
#include "platform/widgets/widget_theme.h"

namespace velmora::platform {
namespace {

constexpr double kKnobRadius = 21;
constexpr double kKnobInset = 4;

} // namespace

std::shared_ptr<OnOffSwitch> OnOffSwitch::create(WidgetContext context, Group* parent,
                                                 OnOffSwitchOptions options) {
    std::shared_ptr<OnOffSwitch> toggle(new OnOffSwitch(context, std::move(options)));
    // Hooked up here and not in the constructor, because forwardTo needs a shared_ptr that already
    // owns the switch.
    toggle->group_->setTouchHandler(forwardTo(toggle, &OnOffSwitch::onTouch));
    if (parent) {
        parent->insert(toggle->group_);
    }
    return toggle;
}

OnOffSwitch::OnOffSwitch(WidgetContext context, OnOffSwitchOptions options)
    : context_(context), options_(std::move(options)), group_(std::make_shared<Group>()),
      knob_(std::make_shared<Group>()), on_(options_.on) {
    Display& display = context_.display;
    group_->setName("switch:" + options_.id);
    group_->setPosition(options_.x, options_.y);
    auto offTrack = display.newRect(group_.get(), 0, 0, kWidth, kHeight);
    offTrack->setCornerRadius(kHeight / 2);
    offTrack->setFill(theme::kTrackOff);
    offTrack->setStroke(theme::kOutline, 1.5);
    // The green track lies over the grey one and fades in, so the colour follows the knob.
    onTrack_ = display.newRect(group_.get(), 0, 0, kWidth, kHeight);
    onTrack_->setCornerRadius(kHeight / 2);
    onTrack_->setFill(theme::kAccentGreen);
    onTrack_->setStroke(theme::kAccentGreen, 1.5);
    display.newCircle(knob_.get(), 0, 2, kKnobRadius)->setFill(theme::kShadow);
    display.newCircle(knob_.get(), 0, 0, kKnobRadius)->setFill(theme::kKnob);
    group_->insert(knob_);
    show(0);
}

double OnOffSwitch::knobX(bool on) const {
    // Half the track less the knob and its inset: 92 / 2 - 21 - 4 = 21, so the knob's centre rests
    // at 21 or -21, with 4 units left to the track's end.
    const double travel = kWidth / 2 - kKnobRadius - kKnobInset;
    return on ? travel : -travel;
}

void OnOffSwitch::setOn(bool on) {
    on_ = on;
    show(0);
}

void OnOffSwitch::show(int timeMs) {
    Runtime& runtime = context_.runtime;
    runtime.cancelTweensOf(knob_.get());
    runtime.cancelTweensOf(onTrack_.get());
    AccessibleInfo spoken;
    spoken.role = AccessibleRole::Button;
    spoken.name = options_.accessibleName;
    spoken.checked = on_;
    group_->setAccessible(std::move(spoken));
    const double x = knobX(on_);
    const double alpha = on_ ? 1 : 0;
    if (timeMs <= 0) {
        knob_->setPosition(x, 0);
        onTrack_->setAlpha(alpha);
        return;
    }
    TweenOptions slide;
    slide.to.x = x;
    slide.timeMs = timeMs;
    slide.easing = QEasingCurve::OutQuad;
    runtime.tween(knob_, slide);
    TweenOptions fade;
    fade.to.alpha = alpha;
    fade.timeMs = timeMs;
    runtime.tween(onTrack_, fade);
}

bool OnOffSwitch::onTouch(const TouchEvent& event) {
    const PressTracker::Step step = tracker_.handle(context_.input, *group_, event);
    if (step == PressTracker::Step::Ignored) {
        return false;
    }
    if (step == PressTracker::Step::Released) {
        // The callback may drop the last outside reference to the switch; this one lasts until the
        // handler returns.
        auto keep = shared_from_this();
        on_ = !on_;
        show(kSlideMs);
        if (options_.onChange) {
            options_.onChange(on_);
        }
    }
    return true;
}

} // namespace velmora::platform
