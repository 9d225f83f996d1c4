// SPDX-License-Identifier: MIT
#include "platform/widgets/widget_button.h"

#include "platform/log/console_log.h"
#include "platform/widgets/forward_to.h"
#include "platform/widgets/widget_theme.h"

#include <algorithm>

namespace velmora::platform {
namespace {

constexpr double kPlaceholderWidth = 120;
constexpr double kPlaceholderHeight = 60;

} // namespace

std::shared_ptr<WidgetButton> WidgetButton::create(WidgetContext context, Group* parent,
                                                   WidgetButtonOptions options) {
    std::shared_ptr<WidgetButton> button(new WidgetButton(context, std::move(options)));
    // The handler needs shared_from_this, which works only once a shared_ptr owns the button, so
    // it cannot be installed in the constructor.
    button->installHandler();
    if (parent) {
        parent->insert(button->group_);
    }
    return button;
}

WidgetButton::WidgetButton(WidgetContext context, WidgetButtonOptions options)
    : context_(context), options_(std::move(options)), group_(std::make_shared<Group>()) {
    group_->setPosition(options_.x, options_.y);
    group_->setName("button:" + options_.id);
    defaultImage_ = makeImage(options_.defaultFile, true);
    group_->insert(defaultImage_);
    if (!options_.label.empty()) {
        context_.display.newText(group_.get(), options_.label, 0, 0, options_.labelStyle);
    }
    AccessibleInfo spoken;
    spoken.role = AccessibleRole::Button;
    spoken.name = options_.accessibleName.empty() ? options_.label : options_.accessibleName;
    group_->setAccessible(std::move(spoken));
}

std::shared_ptr<Node> WidgetButton::makeImage(const std::string& file, bool reportMissing) {
    if (auto loaded = context_.display.newImage(nullptr, file, options_.base)) {
        // A side left unset keeps the picture's own length, not its proportions: a 200 by 50
        // picture with only the width set to 100 becomes 100 by 50.
        if (options_.width || options_.height) {
            loaded->setSize(options_.width.value_or(loaded->width()),
                            options_.height.value_or(loaded->height()));
        }
        return loaded;
    }
    if (reportMissing) {
        logLine("Button " + options_.id + ": cannot load image " + file);
    }
    auto placeholder =
        context_.display.newRect(nullptr, 0, 0, options_.width.value_or(kPlaceholderWidth),
                                 options_.height.value_or(kPlaceholderHeight));
    placeholder->setFill(theme::kPlaceholder);
    return placeholder;
}

void WidgetButton::installHandler() {
    group_->setTouchHandler(forwardTo(shared_from_this(), &WidgetButton::onTouchEvent));
}

void WidgetButton::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    if (enabled) {
        installHandler();
    } else {
        group_->clearTouchHandler();
        // With the handler gone, no later touch can end a press under way, so it is forgotten and
        // the default picture put back here.
        tracker_.reset();
        showPressed(false);
    }
}

bool WidgetButton::onTouchEvent(const TouchEvent& event) {
    const PressTracker::Step step = tracker_.handle(context_.input, *group_, event);
    if (step == PressTracker::Step::Ignored) {
        return false;
    }
    showPressed(tracker_.pressed());
    // Keep the button alive through its handlers: one of them may drop the screen holding it.
    auto keep = shared_from_this();
    TouchEvent reported = event;
    // A finger lifted off the button reaches onTouch as a cancel, so that its handler can take
    // Ended to mean a real release.
    if (step == PressTracker::Step::Abandoned) {
        reported.phase = TouchPhase::Cancelled;
    }
    if (options_.onTouch) {
        options_.onTouch(reported, *this);
    }
    if (step == PressTracker::Step::Released && options_.onRelease) {
        options_.onRelease(event, *this);
    }
    return true;
}

void WidgetButton::showPressed(bool pressed) {
    // Without a pressed picture of its own the button keeps its default one while pressed.
    if (options_.overFile.empty() || options_.overFile == options_.defaultFile) {
        return;
    }
    if (pressed && !overImage_) {
        // Most buttons of a long list are never pressed: the pressed picture is made only while
        // the finger is down, just above the default one and under the label. The decoded
        // pictures keep it for the next press.
        overImage_ = makeImage(options_.overFile, !overMissing_);
        // A placeholder is dropped on release just like a picture, so the next press tries the
        // file again, this time without logging.
        overMissing_ = overImage_->kind() != NodeKind::Image;
        const auto& children = group_->children();
        const auto at = std::find(children.begin(), children.end(), defaultImage_);
        group_->insertAt(static_cast<std::size_t>(at - children.begin()) + 1, overImage_);
    } else if (!pressed && overImage_) {
        group_->remove(overImage_.get());
        overImage_.reset();
    }
    defaultImage_->setVisible(!pressed);
}

} // namespace velmora::platform
