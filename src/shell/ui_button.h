// SPDX-License-Identifier: MIT
#pragma once

#include "platform/platform.h"
#include "platform/widgets/press_tracker.h"

#include <functional>
#include <memory>
#include <string>

namespace velmora::shell {

struct ButtonOptions {
    std::string defaultImage;
    std::string overImage;
    // Called when a touch that began on the button ends inside it; its result is reported to
    // the platform. None: the button only swallows touches.
    std::function<bool(const platform::TouchEvent&)> onRelease;
    // What the button does, for a screen reader, in the interface language; a picture's file
    // name means nothing to a listener. None: the button is left out of the reader's way.
    std::string accessibleName = {};
};

// The app's image button (`ui.newButton`): a group with the default image shown at rest and the
// pressed image shown while a touch that began on it stays inside it.
class UiButton : public std::enable_shared_from_this<UiButton> {
public:
    // The button listens from the start; an image that cannot be loaded is left out.
    static std::shared_ptr<UiButton> create(platform::Platform& platform, platform::Group* parent,
                                            ButtonOptions options);

    platform::Group& group() { return *group_; }
    std::shared_ptr<platform::Group> groupPtr() const { return group_; }

    // How owners turn the button off and on: its own touch listener comes off and back on.
    void removeListener();
    void addListener();
    bool listening() const { return group_->hasTouchHandler(); }
    bool hasFocus() const { return tracker_.holding(); }

private:
    UiButton(platform::Platform& platform, ButtonOptions options);
    bool onTouch(const platform::TouchEvent& event);
    void showPressed(bool pressed);

    platform::Platform& platform_;
    ButtonOptions options_;
    std::shared_ptr<platform::Group> group_;
    std::shared_ptr<platform::ImageNode> default_;
    // Only while pressed.
    std::shared_ptr<platform::ImageNode> over_;
    // The pressed image did not load, and the log has said so.
    bool overMissing_ = false;
    platform::PressTracker tracker_;
};

} // namespace velmora::shell
