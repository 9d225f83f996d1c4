// SPDX-License-Identifier: MIT
#include "shell/spin.h"

#include "platform/display/whole_area.h"
#include "platform/log/console_log.h"
#include "style/palette.h"

namespace velmora::shell {

using platform::Canvas;

Spin::~Spin() {
    if (spinner_) {
        spinner_->stop();
    }
    if (group_) {
        group_->removeFromParent();
    }
}

void Spin::crearSpin() {
    platform::logLine("Entro a crear el spin");
    // A second overlay would leave the first one's spinner turning under it for good.
    if (group_) {
        exitSpin();
    }
    platform::Display& display = platform_.display();
    group_ = display.newGroup(&display.root());
    group_->setName("spin");
    auto dim = display.newRect(group_.get(), Canvas::kWidth / 2, Canvas::kHeight / 2,
                               Canvas::kWidth, Canvas::kHeight);
    platform::coverWholeArea(*dim, display.canvas());
    dim->setFill({0, 0, 0, style::kDimmingAlpha});
    spinner_ = platform::Spinner::create(platform_.widgets(), group_.get(),
                                         {kSpinnerX, kSpinnerY, kSpinnerSize});
    spinner_->start();
}

// Also sets the status bar to translucent on each call, even with no overlay up; the destructor
// leaves the status bar alone.
void Spin::exitSpin() {
    if (spinner_) {
        spinner_->stop();
        spinner_.reset();
    }
    platform_.device().setStatusBar("translucent");
    if (group_) {
        group_->removeFromParent();
        group_.reset();
    }
}

} // namespace velmora::shell
