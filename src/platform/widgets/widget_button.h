// SPDX-License-Identifier: MIT
#pragma once

#include "platform/widgets/press_tracker.h"
#include "platform/widgets/widget_context.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velmora::platform {

class WidgetButton;

// Called with the touch event and the button, so one handler can serve buttons told apart by id.
using ButtonHandler = std::function<void(const TouchEvent&, WidgetButton&)>;

struct WidgetButtonOptions {
    std::string id;
    std::string defaultFile;
    std::string overFile; // empty: the default image stays up while pressed
    ImageBase base = ImageBase::Resources;
    double x = 0, y = 0;         // centre of the button in its parent
    std::optional<double> width; // stretch the images; their own size otherwise
    std::optional<double> height;
    std::string label; // drawn centred on the images; none when empty
    TextStyle labelStyle{"Helvetica", 22, 0, TextAlign::Center, {1, 1, 1, 1}};
    ButtonHandler onRelease; // the finger was lifted over the button
    // Every phase of a touch the button holds: began, moved, ended (lifted over the button) and
    // cancelled (lifted elsewhere or taken away). Rows use it to hand a drag to their scroll view.
    ButtonHandler onTouch;
    // What a screen reader says the button does, in the interface language; the label when
    // empty. A picture's file name is never read.
    std::string accessibleName = {};
};

// The widget set's image button: a default picture at rest and a pressed picture while the finger
// is down on it. Turned off, it ignores touches: its node carries no touch handler at all.
class WidgetButton : public std::enable_shared_from_this<WidgetButton> {
public:
    static std::shared_ptr<WidgetButton> create(WidgetContext context, Group* parent,
                                                WidgetButtonOptions options);

    const std::string& id() const { return options_.id; }
    Group& group() { return *group_; }
    const std::shared_ptr<Group>& node() const { return group_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool pressed() const { return tracker_.pressed(); }

private:
    WidgetButton(WidgetContext context, WidgetButtonOptions options);
    // The picture of `file`, or a placeholder when it does not load (logged when asked to);
    // not yet in the group.
    std::shared_ptr<Node> makeImage(const std::string& file, bool reportMissing);
    void installHandler();
    bool onTouchEvent(const TouchEvent& event);
    void showPressed(bool pressed);

    WidgetContext context_;
    WidgetButtonOptions options_;
    std::shared_ptr<Group> group_;
    std::shared_ptr<Node> defaultImage_;
    // Only while pressed.
    std::shared_ptr<Node> overImage_;
    // The pressed picture did not load, and the log has said so once.
    bool overMissing_ = false;
    PressTracker tracker_;
    bool enabled_ = true;
};

} // namespace velmora::platform
