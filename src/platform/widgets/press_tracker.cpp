// SPDX-License-Identifier: MIT
#include "platform/widgets/press_tracker.h"

namespace velmora::platform {

PressTracker::Step PressTracker::handle(Input& input, Node& area, const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        // A second finger is ignored while the first is still down; a held id that is no longer
        // active gives way to the new touch.
        if (held_ && input.touchActive(*held_)) {
            return Step::Ignored;
        }
        held_ = event.id;
        inside_ = true;
        input.setFocus(&area, event.id);
        return Step::Pressed;
    }
    if (!held_ || *held_ != event.id) {
        return Step::Ignored;
    }
    switch (event.phase) {
    case TouchPhase::Moved:
        inside_ = area.canvasBounds().contains(event.pos);
        return Step::Moved;
    case TouchPhase::Ended: {
        const bool inside = area.canvasBounds().contains(event.pos);
        if (input.focus(event.id) == &area) {
            input.setFocus(nullptr, event.id);
        }
        reset();
        return inside ? Step::Released : Step::Abandoned;
    }
    case TouchPhase::Cancelled:
    case TouchPhase::Began:
        break;
    }
    // The focus has already gone to whoever took the touch; leave it there.
    reset();
    return Step::Abandoned;
}

void PressTracker::reset() {
    held_.reset();
    inside_ = false;
}

} // namespace velmora::platform
