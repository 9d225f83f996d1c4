/*
 * A button made of two images in one group, of which the pressed one shows only while a touch is
 * held over it. A touch that begins here takes the focus, moves switch the images, and the end of
 * the touch restores the normal look, runs `onRelease` if it ended inside, and gives the focus
 * back.
 */
#include "app/ui.h"

#include "platform/log/console_log.h"

namespace velmora::app {

using platform::TouchEvent;
using platform::TouchPhase;

UiButton::UiButton(platform::Platform& platform, ButtonOptions options)
    : platform_(platform), options_(std::move(options)) {}

// The listener needs `weak_from_this()`, which is empty until a shared_ptr owns the button, so it
// is added here and not in the constructor.
std::shared_ptr<UiButton> UiButton::create(platform::Platform& platform, platform::Group* parent,
                                           ButtonOptions options) {
    std::shared_ptr<UiButton> button(new UiButton(platform, std::move(options)));
    auto& display = platform.display();
    button->group_ = display.newGroup(parent);
    button->default_ = display.newImage(button->group_.get(), button->options_.defaultImage);
    button->over_ = display.newImage(button->group_.get(), button->options_.overImage);
    for (const auto* file : {&button->options_.defaultImage, &button->options_.overImage}) {
        // A missing image is only logged; the button is still built, and the images are tested for
        // null before use.
        if (!display.canLoadImage(*file)) {
            platform::logLine("Button image missing: " + *file);
        }
    }
    if (button->over_) {
        button->over_->setVisible(false);
    }
    button->addListener();
    return button;
}

void UiButton::removeListener() {
    group_->clearTouchHandler();
}

void UiButton::addListener() {
    // The button holds the group and the group holds this handler, so a strong pointer would be a
    // cycle that keeps both alive. The locked copy keeps the button alive until `onTouch` returns.
    std::weak_ptr<UiButton> self = weak_from_this();
    group_->setTouchHandler([self](const TouchEvent& event) {
        auto button = self.lock();
        return button ? button->onTouch(event) : true;
    });
}

void UiButton::showPressed(bool pressed) {
    if (over_) {
        over_->setVisible(pressed);
    }
    if (default_) {
        default_->setVisible(!pressed);
    }
}

bool UiButton::onTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        showPressed(true);
        platform_.input().setFocus(group_.get(), event.id);
        focus_ = true;
        return true;
    }
    // Without a press that began here, a finger sliding in from elsewhere neither changes the
    // images nor triggers a release.
    if (!focus_) {
        return true;
    }
    // Edges count as inside.
    const QRectF bounds = group_->canvasBounds();
    const bool inside = bounds.left() <= event.pos.x() && event.pos.x() <= bounds.right() &&
                        bounds.top() <= event.pos.y() && event.pos.y() <= bounds.bottom();
    if (event.phase == TouchPhase::Moved) {
        showPressed(inside);
        return true;
    }
    // Any phase other than Began or Moved finishes the press, but only Ended inside the bounds
    // calls `onRelease`; its result then becomes this method's.
    showPressed(false);
    bool result = true;
    if (event.phase == TouchPhase::Ended && inside && options_.onRelease) {
        // The handler may turn this button off or remove it; keep it alive until done.
        auto keep = shared_from_this();
        result = options_.onRelease(
            TouchEvent{event.phase, event.pos, event.start, group_.get(), event.id});
    }
    platform_.input().setFocus(nullptr, event.id);
    focus_ = false;
    return result;
}

} // namespace velmora::app
