// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <utility>

namespace velmora::platform {

// Held by an object that hands callbacks capturing `this` to something that may outlive it: the
// runtime's timers and tweens, the ad client, an alert. Such a callback may still come after the
// object is gone; the guard makes it do nothing then. Declare it last, so that it goes first and
// no callback reaches members already destroyed.
class LifetimeGuard {
public:
    LifetimeGuard() = default;
    // A copy would answer for the original's lifetime, not for its own object's.
    LifetimeGuard(const LifetimeGuard&) = delete;
    LifetimeGuard& operator=(const LifetimeGuard&) = delete;

    // The owner a runtime timer is given: the runtime drops the timer unfired once the guard
    // is gone.
    std::weak_ptr<const void> owner() const { return token_; }

    // `callback`, made to do nothing once the guard is gone, for a callee that takes no owner.
    template <typename Callback> auto guard(Callback callback) const {
        return [alive = owner(), callback = std::move(callback)](auto&&... args) {
            if (!alive.expired()) {
                callback(std::forward<decltype(args)>(args)...);
            }
        };
    }

private:
    struct Token {};
    std::shared_ptr<const Token> token_ = std::make_shared<const Token>();
};

} // namespace velmora::platform
