// SPDX-License-Identifier: MIT
#pragma once

#include "platform/input/input.h"

#include <optional>

namespace velmora::platform {

// Follows one touch on a control the way a phone button does: the control holds the touch from
// its start, looks pressed while the finger is over it and acts only when the finger is lifted
// over it. A touch taken away (a scroll view taking over the drag) ends with nothing done.
class PressTracker {
public:
    enum class Step {
        Ignored,   // not the touch this control holds
        Pressed,   // the finger came down on the control
        Moved,     // the held finger moved, in or out of the control
        Released,  // lifted over the control: act now
        Abandoned, // lifted elsewhere, or the touch was taken away
    };

    // `area` is the control's touch node; the finger counts as over it when it lies within its
    // bounds on the canvas, edges included.
    Step handle(Input& input, Node& area, const TouchEvent& event);

    // Whether the control holds a touch now.
    bool holding() const { return held_.has_value(); }
    // Whether the control should look pressed now.
    bool pressed() const { return held_.has_value() && inside_; }
    // Forgets the touch, as when the control is turned off mid-press.
    void reset();

private:
    std::optional<int> held_;
    bool inside_ = false;
};

} // namespace velmora::platform
