// SPDX-License-Identifier: MIT
#pragma once

#include "platform/widgets/press_tracker.h"
#include "platform/widgets/widget_context.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora::platform {

class RadioSwitch;

// The switches that exclude each other: at most one of them is on.
class RadioGroup : public std::enable_shared_from_this<RadioGroup> {
public:
    // Called when a tap turns a switch on, with that switch's id.
    static std::shared_ptr<RadioGroup> create(std::function<void(const std::string&)> onChange);

    // The id of the switch that is on; empty when none is.
    std::string selected() const;
    // Turns on the switch with this id and the others off, without calling back. An unknown id
    // turns every switch off.
    void select(const std::string& id);

private:
    friend class RadioSwitch;
    explicit RadioGroup(std::function<void(const std::string&)> onChange)
        : onChange_(std::move(onChange)) {}
    void add(const std::shared_ptr<RadioSwitch>& radio);
    void turnOn(RadioSwitch& chosen);
    void chosenByTap(RadioSwitch& chosen);

    std::function<void(const std::string&)> onChange_;
    std::vector<std::weak_ptr<RadioSwitch>> members_;
};

struct RadioSwitchOptions {
    std::string id;
    double x = 0, y = 0; // centre in the parent
    bool on = false;     // turning one on at creation turns the group's others off
    // What a screen reader calls the choice.
    std::string accessibleName = {};
};

// A drawn radio button: a ring, and a green dot inside it when on. A tap on a switch that is off
// turns it on and the rest of its group off; a tap on the one that is on changes nothing.
class RadioSwitch : public std::enable_shared_from_this<RadioSwitch> {
public:
    static constexpr double kRadius = 18;

    static std::shared_ptr<RadioSwitch> create(WidgetContext context, Group* parent,
                                               std::shared_ptr<RadioGroup> radioGroup,
                                               RadioSwitchOptions options);

    const std::string& id() const { return options_.id; }
    Group& group() { return *group_; }
    const std::shared_ptr<Group>& node() const { return group_; }
    bool isOn() const { return on_; }
    // What a tap on the switch does, for a control that stands for it (its row): turns it on and
    // tells its group, or nothing when it is on already.
    void choose();

private:
    friend class RadioGroup;
    RadioSwitch(WidgetContext context, std::shared_ptr<RadioGroup> radioGroup,
                RadioSwitchOptions options);
    bool onTouch(const TouchEvent& event);
    void show(bool on);

    WidgetContext context_;
    std::shared_ptr<RadioGroup> radioGroup_;
    RadioSwitchOptions options_;
    std::shared_ptr<Group> group_;
    std::shared_ptr<CircleNode> ring_;
    std::shared_ptr<CircleNode> dot_;
    PressTracker tracker_;
    bool on_ = false;
};

} // namespace velmora::platform
