// SPDX-License-Identifier: MIT
#include "screens/matches/detail_frame.h"

#include "platform/display/whole_area.h"
#include "shell/accessible_as.h"

namespace velmora::matches {
namespace {

// The back button's bottom edge is level with that of a top bar hanging from the visible top.
constexpr double kTopBarBottom = 120;

} // namespace

DetailFrame::DetailFrame(platform::Platform& platform, const app::Limites& limites,
                         DetailFrameOptions options)
    : platform_(platform), limites_(limites), options_(std::move(options)) {}

DetailFrame::~DetailFrame() {
    takeOffStage();
}

// Does nothing harmful when no screen is open, so `open` and the destructor call it without
// asking. Both callbacks stay stored; `destroy` clears them itself.
void DetailFrame::takeOffStage() {
    if (mainGroup_) {
        platform_.runtime().cancelTweensOf(mainGroup_.get());
        mainGroup_->removeFromParent();
    }
    mainGroup_.reset();
    backButton_.reset();
    kept_.clear();
}

platform::Group& DetailFrame::open(std::function<void()> onBack, std::function<void()> onClosed) {
    takeOffStage();
    onBack_ = std::move(onBack);
    onClosed_ = std::move(onClosed);
    auto& display = platform_.display();
    mainGroup_ = display.newGroup(&display.root());
    if (!options_.name.empty()) {
        mainGroup_->setName(options_.name);
    }
    if (auto backdrop = display.newImage(mainGroup_.get(), "images/background.jpg")) {
        platform::coverWholeArea(*backdrop, display.canvas());
        if (options_.backdropCatchesTouches) {
            backdrop->setTouchHandler([](const platform::TouchEvent&) { return true; });
        }
    }
    return *mainGroup_;
}

platform::WidgetButton& DetailFrame::addBackButton(std::string spokenName) {
    const QPointF topLeft = limites_.topLeft();
    return addBackButton(
        "btn_volver",
        {topLeft.x() + kBackButtonSize / 2, topLeft.y() + kTopBarBottom - kBackButtonSize / 2},
        std::move(spokenName));
}

platform::WidgetButton& DetailFrame::addBackButton(std::string id, QPointF centre,
                                                   std::string spokenName) {
    platform::WidgetButtonOptions options;
    options.id = std::move(id);
    options.defaultFile = "images/btn_volver_white.png";
    options.overFile = "images/btn_volver_white_over.png";
    options.x = centre.x();
    options.y = centre.y();
    options.onRelease = [this](const platform::TouchEvent&, platform::WidgetButton&) {
        // A copy: the return may close the screen, and this handler with it, at once.
        if (auto onBack = onBack_) {
            onBack();
        }
    };
    backButton_ =
        platform::WidgetButton::create(platform_.widgets(), mainGroup_.get(), std::move(options));
    backButton_->group().setAccessible(
        shell::accessibleAs(platform::AccessibleRole::Button, std::move(spokenName)));
    return *backButton_;
}

void DetailFrame::setBackEnabled(bool enabled) {
    if (backButton_) {
        backButton_->setEnabled(enabled);
    }
}

void DetailFrame::slideIn() {
    mainGroup_->setX(platform::Canvas::kWidth);
    platform_.runtime().tween(
        mainGroup_,
        {.to = {.x = 0.0}, .timeMs = options_.slideInMs, .easing = QEasingCurve::OutBounce});
}

void DetailFrame::slideOut() {
    // A disabled back button also marks a slide out under way, so a second call cannot start
    // another.
    if (!mainGroup_ || !backButton_ || !backButton_->enabled()) {
        return;
    }
    backButton_->setEnabled(false);
    platform_.runtime().cancelTweensOf(mainGroup_.get());
    platform::TweenTargets to{.x = platform::Canvas::kWidth};
    if (options_.fadeOut) {
        to.alpha = 0.0;
    }
    // Held weakly, so that the tween's callback does not keep a removed group alive. If both sides
    // of the comparison are null, `destroy` returns at its own check.
    std::weak_ptr<platform::Group> leaving = mainGroup_;
    platform_.runtime().tween(mainGroup_, {.to = to,
                                           .timeMs = kSlideOutMs,
                                           .easing = QEasingCurve::OutExpo,
                                           .onComplete = [this, leaving] {
                                               // Not when a new opening replaced this screen.
                                               if (leaving.lock() == mainGroup_) {
                                                   destroy();
                                               }
                                           }});
}

void DetailFrame::destroy() {
    if (!mainGroup_) {
        return;
    }
    // The frame is already empty when the opener's return runs, so a screen opened from there is
    // not torn down by this call.
    takeOffStage();
    onBack_ = {};
    // Taken out first: the return may open a screen again.
    auto onClosed = std::move(onClosed_);
    onClosed_ = {};
    if (onClosed) {
        onClosed();
    }
}

} // namespace velmora::matches
