// SPDX-License-Identifier: MIT
#include "platform/widgets/spinner.h"

#include <cmath>
#include <numbers>

namespace velmora::platform {
namespace {

constexpr double kInnerShare = 0.24; // of the size, where a spoke starts from the centre
constexpr double kOuterShare = 0.44;
constexpr double kWidthShare = 0.085;
constexpr double kFaintestAlpha = 0.15;
// A timer shorter than a frame fires once per frame.
constexpr int kTickMs = 1;

} // namespace

std::shared_ptr<Spinner> Spinner::create(WidgetContext context, Group* parent,
                                         SpinnerOptions options) {
    std::shared_ptr<Spinner> spinner(new Spinner(context, options));
    if (parent) {
        parent->insert(spinner->group_);
    }
    return spinner;
}

Spinner::Spinner(WidgetContext context, SpinnerOptions options)
    : context_(context), group_(std::make_shared<Group>()) {
    group_->setName("spinner");
    group_->setPosition(options.x, options.y);
    const double inner = options.size * kInnerShare;
    const double outer = options.size * kOuterShare;
    for (int i = 0; i < kSpokes; ++i) {
        // Spoke 0 points up and is the brightest; the others fade behind it, clockwise being
        // the way the ring turns.
        const double angle = 2 * std::numbers::pi * i / kSpokes;
        const QPointF direction(-std::sin(angle), -std::cos(angle));
        auto spoke = context_.display.newLine(group_.get(), {direction * inner, direction * outer});
        spoke->setWidth(options.size * kWidthShare);
        const float alpha = static_cast<float>(1.0 - (1.0 - kFaintestAlpha) * i / (kSpokes - 1));
        spoke->setColor({1, 1, 1, alpha});
    }
}

void Spinner::start() {
    if (timer_) {
        return;
    }
    startedAtMs_ = context_.runtime.timeMs();
    startRotation_ = group_->rotation();
    std::weak_ptr<Spinner> weak = weak_from_this();
    timer_ = context_.runtime.addTimer(
        kTickMs,
        [weak] {
            if (auto self = weak.lock()) {
                self->turn();
            }
        },
        0, weak);
}

void Spinner::stop() {
    if (timer_) {
        context_.runtime.cancelTimer(*timer_);
        timer_.reset();
    }
}

void Spinner::turn() {
    const double elapsed = context_.runtime.timeMs() - startedAtMs_;
    group_->setRotation(std::fmod(startRotation_ + 360.0 * elapsed / kTurnMs, 360.0));
}

} // namespace velmora::platform
