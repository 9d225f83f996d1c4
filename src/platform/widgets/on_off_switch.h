// SPDX-License-Identifier: MIT
#pragma once

#include "platform/widgets/press_tracker.h"
#include "platform/widgets/widget_context.h"

#include <functional>
#include <memory>
#include <string>

namespace velmora::platform {

struct OnOffSwitchOptions {
    std::string id;
    double x = 0, y = 0; // centre in the parent
    bool on = false;
    // Called after a tap has flipped the switch, with its new state.
    std::function<void(bool on)> onChange;
    // What a screen reader calls the setting it turns on and off.
    std::string accessibleName = {};
};

// A drawn on/off switch: a rounded track, green when on, and a knob that slides across when a
// tap flips it.
class OnOffSwitch : public std::enable_shared_from_this<OnOffSwitch> {
public:
    static constexpr double kWidth = 92;
    static constexpr double kHeight = 50;
    static constexpr int kSlideMs = 150;

    static std::shared_ptr<OnOffSwitch> create(WidgetContext context, Group* parent,
                                               OnOffSwitchOptions options);

    const std::string& id() const { return options_.id; }
    Group& group() { return *group_; }
    const std::shared_ptr<Group>& node() const { return group_; }

    bool isOn() const { return on_; }
    // Sets the state from the program: the knob jumps there and no callback runs.
    void setOn(bool on);

private:
    OnOffSwitch(WidgetContext context, OnOffSwitchOptions options);
    bool onTouch(const TouchEvent& event);
    double knobX(bool on) const;
    void show(int timeMs);

    WidgetContext context_;
    OnOffSwitchOptions options_;
    std::shared_ptr<Group> group_;
    std::shared_ptr<RectNode> onTrack_;
    std::shared_ptr<Group> knob_;
    PressTracker tracker_;
    bool on_;
};

} // namespace velmora::platform
