// SPDX-License-Identifier: MIT
#pragma once

#include <QEasingCurve>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velmora::platform {

class Node;

using TimerId = std::uint64_t;
using TweenId = std::uint64_t;

// Which properties a tween drives, and to what; unset ones are left alone.
struct TweenTargets {
    std::optional<double> x = {};
    std::optional<double> y = {};
    std::optional<double> xScale = {};
    std::optional<double> yScale = {};
    std::optional<double> alpha = {};
    std::optional<double> rotation = {};
};

struct TweenOptions {
    TweenTargets to = {};
    int timeMs = 500;
    int delayMs = 0;
    QEasingCurve::Type easing = QEasingCurve::Linear;
    std::function<void()> onComplete = {};
    // After each frame's change, the last one included, before `onComplete`.
    std::function<void()> onStep = {};
};

// The app's clocks and everything that runs on them. Time only moves through `step`, so the
// window (real clock) and the headless driver and tests (virtual clock) run the same code.
// Timers and tweens hold weak references: one whose node or owner is gone never fires.
class Runtime {
public:
    static constexpr double kFrameMs = 1000.0 / 60.0;

    explicit Runtime(std::int64_t wallStartMs);

    double timeMs() const { return nowMs_; }
    // Frame steps of 1000/60 ms add up with rounding errors, so whole milliseconds are rounded.
    std::int64_t wallClockMs() const { return wallStartMs_ + std::llround(nowMs_); }
    std::int64_t wallClockSeconds() const { return wallClockMs() / 1000; }

    // iterations 0 repeats until cancelled. An expired owner cancels the timer silently.
    TimerId addTimer(int delayMs, std::function<void()> callback, int iterations = 1,
                     std::weak_ptr<const void> owner = {});
    void cancelTimer(TimerId id);
    std::size_t pendingTimers() const;

    TweenId tween(const std::shared_ptr<Node>& node, TweenOptions options);
    void cancelTween(TweenId id);
    void cancelTweensOf(const Node* node);
    bool tweensRunning() const;

    // When the earliest timer falls due, in ms on the app's clock; infinity with none.
    double nextTimerDueMs() const;
    // Moves the clocks over the frames of `totalMs` that come before the next due timer, the
    // same frame steps `advance` takes, for a caller that knows nothing else would move in
    // them. Returns the time left, which starts with the frame that fires the timer.
    double skipIdleFrames(double totalMs);

    // Advances both clocks by one frame of dtMs: due timers fire, then tweens move.
    void step(double dtMs);
    // Advances by totalMs in whole frames, calling betweenFrames after each one.
    void advance(double totalMs, const std::function<void()>& betweenFrames = {});

private:
    struct Timer {
        TimerId id;
        double dueMs;
        int delayMs;
        int remaining; // 0 = forever
        // Shared, so that firing hands the callback on without copying what it captured (a
        // clock's tick holds a whole match record): the callback may cancel its own timer.
        std::shared_ptr<const std::function<void()>> callback;
        std::weak_ptr<const void> owner;
        bool hasOwner;
    };
    struct Tween {
        TweenId id;
        std::weak_ptr<Node> node;
        TweenOptions options;
        double startMs;
        bool started = false;
        TweenTargets from;
    };

    void fireTimers();
    void runTweens();
    static void apply(Node& node, const TweenTargets& from, const TweenTargets& to, double k);

    double nowMs_ = 0;
    std::int64_t wallStartMs_;
    std::uint64_t nextId_ = 1;
    std::vector<Timer> timers_;
    std::vector<Tween> tweens_;
};

} // namespace velmora::platform
