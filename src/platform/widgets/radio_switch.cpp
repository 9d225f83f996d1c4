// SPDX-License-Identifier: MIT
#include "platform/widgets/radio_switch.h"

#include "platform/widgets/forward_to.h"
#include "platform/widgets/widget_theme.h"

namespace velmora::platform {
namespace {

constexpr double kRingWidth = 3;
constexpr double kDotRadius = 9;
// A margin of empty space around the ring still counts as the switch, for a thumb.
constexpr double kTouchRadius = RadioSwitch::kRadius + 12;

} // namespace

std::shared_ptr<RadioGroup> RadioGroup::create(std::function<void(const std::string&)> onChange) {
    return std::shared_ptr<RadioGroup>(new RadioGroup(std::move(onChange)));
}

std::string RadioGroup::selected() const {
    for (const auto& weak : members_) {
        auto radio = weak.lock();
        if (radio && radio->isOn()) {
            return radio->id();
        }
    }
    return {};
}

void RadioGroup::select(const std::string& id) {
    for (const auto& weak : members_) {
        if (auto radio = weak.lock()) {
            radio->show(radio->id() == id);
        }
    }
}

void RadioGroup::add(const std::shared_ptr<RadioSwitch>& radio) {
    // Dropped switches are cleared out here, so the list does not keep growing as screens come and
    // go; the other loops just skip them.
    std::erase_if(members_, [](const auto& weak) { return weak.expired(); });
    members_.push_back(radio);
}

void RadioGroup::turnOn(RadioSwitch& chosen) {
    for (const auto& weak : members_) {
        if (auto radio = weak.lock()) {
            // Compares addresses, not ids, so that two switches sharing an id are still told
            // apart.
            radio->show(radio.get() == &chosen);
        }
    }
}

void RadioGroup::chosenByTap(RadioSwitch& chosen) {
    if (chosen.isOn()) {
        return;
    }
    // The callback may drop the switches that own this group, so the group holds itself until the
    // call is over.
    auto keep = shared_from_this();
    // The members change before the callback runs, so selected() already gives the new id inside
    // it.
    turnOn(chosen);
    if (onChange_) {
        onChange_(chosen.id());
    }
}

std::shared_ptr<RadioSwitch> RadioSwitch::create(WidgetContext context, Group* parent,
                                                 std::shared_ptr<RadioGroup> radioGroup,
                                                 RadioSwitchOptions options) {
    std::shared_ptr<RadioSwitch> radio(
        new RadioSwitch(context, std::move(radioGroup), std::move(options)));
    radio->group_->setTouchHandler(forwardTo(radio, &RadioSwitch::onTouch));
    // Joining comes before turning on, because turnOn reaches only the members in the list, and
    // this switch must be among them to light up.
    radio->radioGroup_->add(radio);
    if (radio->options_.on) {
        radio->radioGroup_->turnOn(*radio);
    }
    if (parent) {
        parent->insert(radio->group_);
    }
    return radio;
}

RadioSwitch::RadioSwitch(WidgetContext context, std::shared_ptr<RadioGroup> radioGroup,
                         RadioSwitchOptions options)
    : context_(context), radioGroup_(std::move(radioGroup)), options_(std::move(options)),
      group_(std::make_shared<Group>()) {
    Display& display = context_.display;
    group_->setName("radio:" + options_.id);
    group_->setPosition(options_.x, options_.y);
    // An invisible pad widens the touch target beyond the drawn ring.
    display.newCircle(group_.get(), 0, 0, kTouchRadius)->setFill(theme::kTransparent);
    ring_ = display.newCircle(group_.get(), 0, 0, kRadius);
    ring_->setFill(theme::kTransparent);
    dot_ = display.newCircle(group_.get(), 0, 0, kDotRadius);
    dot_->setFill(theme::kAccentGreen);
    show(false);
}

void RadioSwitch::show(bool on) {
    on_ = on;
    AccessibleInfo spoken;
    spoken.role = AccessibleRole::Button;
    spoken.name = options_.accessibleName;
    spoken.checked = on;
    group_->setAccessible(std::move(spoken));
    ring_->setStroke(on ? theme::kAccentGreen : theme::kOutline, kRingWidth);
    dot_->setVisible(on);
}

bool RadioSwitch::onTouch(const TouchEvent& event) {
    const PressTracker::Step step = tracker_.handle(context_.input, *group_, event);
    if (step == PressTracker::Step::Ignored) {
        return false;
    }
    if (step == PressTracker::Step::Released) {
        choose();
    }
    return true;
}

void RadioSwitch::choose() {
    // Keeps the switch alive through the group's callback, which is handed a reference to this
    // switch's own id.
    auto keep = shared_from_this();
    radioGroup_->chosenByTap(*this);
}

} // namespace velmora::platform
