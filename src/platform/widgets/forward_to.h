// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>

namespace velmora::platform {

// A handler for a display node that calls a widget's member while the widget lives and reports
// "not handled" once it is gone, so the tree neither keeps a widget alive nor calls into one
// that has been dropped.
template <typename Widget, typename... Args>
std::function<bool(Args...)> forwardTo(const std::shared_ptr<Widget>& widget,
                                       bool (Widget::*member)(Args...)) {
    std::weak_ptr<Widget> weak = widget;
    return [weak, member](Args... args) {
        auto self = weak.lock();
        return self && (self.get()->*member)(args...);
    };
}

} // namespace velmora::platform
