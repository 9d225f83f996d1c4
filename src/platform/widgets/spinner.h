// SPDX-License-Identifier: MIT
#pragma once

#include "platform/widgets/widget_context.h"

#include <memory>
#include <optional>

namespace velmora::platform {

struct SpinnerOptions {
    double x = 0, y = 0; // centre in the parent
    double size = 80;    // width and height
};

// The busy indicator: a ring of spokes fading round the circle, turning continuously on the
// runtime's clock between start() and stop().
class Spinner : public std::enable_shared_from_this<Spinner> {
public:
    static constexpr int kSpokes = 12;
    static constexpr double kTurnMs = 1000;

    static std::shared_ptr<Spinner> create(WidgetContext context, Group* parent,
                                           SpinnerOptions options = {});

    Group& group() { return *group_; }
    const std::shared_ptr<Group>& node() const { return group_; }

    void start();
    void stop();
    bool spinning() const { return timer_.has_value(); }

private:
    Spinner(WidgetContext context, SpinnerOptions options);
    void turn();

    WidgetContext context_;
    std::shared_ptr<Group> group_;
    std::optional<TimerId> timer_;
    double startedAtMs_ = 0;
    double startRotation_ = 0;
};

} // namespace velmora::platform
