// SPDX-License-Identifier: MIT
#include "platform/runtime/runtime.h"

#include "platform/display/node.h"

#include <algorithm>
#include <limits>

namespace velmora::platform {

Runtime::Runtime(std::int64_t wallStartMs) : wallStartMs_(wallStartMs) {}

TimerId Runtime::addTimer(int delayMs, std::function<void()> callback, int iterations,
                          std::weak_ptr<const void> owner) {
    const TimerId id = nextId_++;
    // An empty weak pointer shares ownership with no object; anything else names an owner,
    // even one that has already gone.
    const std::weak_ptr<const void> none;
    const bool hasOwner = owner.owner_before(none) || none.owner_before(owner);
    timers_.push_back({id, nowMs_ + std::max(delayMs, 0), std::max(delayMs, 0),
                       std::max(iterations, 0),
                       std::make_shared<const std::function<void()>>(std::move(callback)),
                       std::move(owner), hasOwner});
    return id;
}

void Runtime::cancelTimer(TimerId id) {
    std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

std::size_t Runtime::pendingTimers() const {
    return timers_.size();
}

TweenId Runtime::tween(const std::shared_ptr<Node>& node, TweenOptions options) {
    const TweenId id = nextId_++;
    tweens_.push_back({id, node, std::move(options), nowMs_, false, {}});
    return id;
}

void Runtime::cancelTween(TweenId id) {
    std::erase_if(tweens_, [id](const Tween& t) { return t.id == id; });
}

// Also sweeps out tweens whose node is already gone, whichever node was asked for.
void Runtime::cancelTweensOf(const Node* node) {
    std::erase_if(tweens_, [node](const Tween& t) {
        auto alive = t.node.lock();
        return !alive || alive.get() == node;
    });
}

bool Runtime::tweensRunning() const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [](const Tween& t) { return !t.node.expired(); });
}

void Runtime::step(double dtMs) {
    nowMs_ += dtMs;
    fireTimers();
    runTweens();
}

// The last frame may be shorter: 40 ms runs as 16.67, 16.67 and 6.67. The small tolerance keeps a
// rounding remainder from adding an extra, nearly empty frame.
void Runtime::advance(double totalMs, const std::function<void()>& betweenFrames) {
    double left = totalMs;
    while (left > 1e-9) {
        const double dt = std::min(kFrameMs, left);
        step(dt);
        left -= dt;
        if (betweenFrames) {
            betweenFrames();
        }
    }
}

double Runtime::nextTimerDueMs() const {
    double due = std::numeric_limits<double>::infinity();
    for (const Timer& t : timers_) {
        due = std::min(due, t.dueMs);
    }
    return due;
}

// With a timer due at 40 ms, the clock at 0 and 100 ms to go, two frames are skipped (to 33.33)
// and about 66.67 is returned, because the third frame would reach 50 and fire the timer. No
// callbacks run and no tweens move here.
double Runtime::skipIdleFrames(double totalMs) {
    const double due = nextTimerDueMs();
    double left = totalMs;
    while (left > 1e-9) {
        const double dt = std::min(kFrameMs, left);
        // The test `fireTimers` makes after this frame's step, to the same rounding.
        if (due <= nowMs_ + dt + 1e-9) {
            break;
        }
        nowMs_ += dt;
        left -= dt;
    }
    return left;
}

void Runtime::fireTimers() {
    // Callbacks may add or cancel timers, so pick the due ones first and look each up again
    // before it fires.
    std::vector<std::pair<double, TimerId>> due;
    for (const Timer& t : timers_) {
        if (t.dueMs <= nowMs_ + 1e-9) {
            due.emplace_back(t.dueMs, t.id);
        }
    }
    std::sort(due.begin(), due.end());
    for (const auto& entry : due) {
        const TimerId id = entry.second;
        auto it = std::find_if(timers_.begin(), timers_.end(),
                               [id](const Timer& t) { return t.id == id; });
        if (it == timers_.end()) {
            continue;
        }
        if (it->hasOwner && it->owner.expired()) {
            timers_.erase(it);
            continue;
        }
        const std::shared_ptr<const std::function<void()>> callback = it->callback;
        if (it->remaining == 1) {
            timers_.erase(it);
        } else {
            if (it->remaining > 1) {
                --it->remaining;
            }
            it->dueMs += std::max(it->delayMs, 1);
            if (it->dueMs <= nowMs_) {
                it->dueMs = nowMs_ + std::max(it->delayMs, 1);
            }
        }
        (*callback)();
    }
}

void Runtime::runTweens() {
    std::vector<std::function<void()>> completions;
    std::erase_if(tweens_, [](const Tween& t) { return t.node.expired(); });
    // Iterate by id: a completion or a setter may start new tweens.
    std::vector<TweenId> ids;
    ids.reserve(tweens_.size());
    for (const Tween& t : tweens_) {
        ids.push_back(t.id);
    }
    for (TweenId id : ids) {
        auto it = std::find_if(tweens_.begin(), tweens_.end(),
                               [id](const Tween& t) { return t.id == id; });
        if (it == tweens_.end()) {
            continue;
        }
        auto node = it->node.lock();
        if (!node) {
            tweens_.erase(it);
            continue;
        }
        const double begin = it->startMs + it->options.delayMs;
        if (nowMs_ < begin) {
            continue;
        }
        // Start values are read on the first frame after the delay, not when the tween was
        // created, so changes made to the node in between are its starting point.
        if (!it->started) {
            it->started = true;
            it->from = {node->x(),      node->y(),     node->xScale(),
                        node->yScale(), node->alpha(), node->rotation()};
        }
        const double duration = std::max(it->options.timeMs, 0);
        // A tween created at 0 with a 100 ms delay and 500 ms duration is at 0.5 when the clock
        // reads 350. A duration of 0 finishes on its first frame.
        const double progress = duration <= 0 ? 1.0 : std::min(1.0, (nowMs_ - begin) / duration);
        const double k =
            progress >= 1.0 ? 1.0 : QEasingCurve(it->options.easing).valueForProgress(progress);
        apply(*node, it->from, it->options.to, k);
        // The step may start or end tweens, so it runs once this one is done with.
        std::function<void()> step = it->options.onStep;
        if (progress >= 1.0) {
            if (it->options.onComplete) {
                completions.push_back(std::move(it->options.onComplete));
            }
            tweens_.erase(it);
        }
        if (step) {
            step();
        }
    }
    // Completions wait until the loop is over, so they see the whole frame's changes, and tweens
    // they start first move in the next step.
    for (auto& done : completions) {
        done();
    }
}

void Runtime::apply(Node& node, const TweenTargets& from, const TweenTargets& to, double k) {
    auto mix = [k](double a, double b) { return a + (b - a) * k; };
    // The setter takes both coordinates, so the one the tween does not drive is passed back as it
    // is now, keeping changes made elsewhere; scale works alike.
    if (to.x || to.y) {
        node.setPosition(to.x ? mix(*from.x, *to.x) : node.x(),
                         to.y ? mix(*from.y, *to.y) : node.y());
    }
    if (to.xScale || to.yScale) {
        node.setScale(to.xScale ? mix(*from.xScale, *to.xScale) : node.xScale(),
                      to.yScale ? mix(*from.yScale, *to.yScale) : node.yScale());
    }
    if (to.alpha) {
        node.setAlpha(mix(*from.alpha, *to.alpha));
    }
    if (to.rotation) {
        node.setRotation(mix(*from.rotation, *to.rotation));
    }
}

} // namespace velmora::platform
