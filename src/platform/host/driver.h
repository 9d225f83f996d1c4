// SPDX-License-Identifier: MIT
#pragma once

#include "platform/host/script.h"
#include "platform/platform.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora::platform {

// Runs the app on the virtual clock and acts as the user: the headless driver's commands, and
// the same operations for tests.
class Driver {
public:
    // `deliverEvents` runs between frames so finished network replies reach the app.
    Driver(Platform& platform, std::function<void()> deliverEvents);

    // Steps the virtual clock by `ms` in frames; while a request is in flight the clock holds.
    void advance(double ms);
    // Steps frames until nothing is busy, at most `maxMs` of virtual time.
    void settle(double maxMs = 30000);
    void tap(QPointF point);
    bool tapText(const std::string& text);
    bool tapImage(const std::string& file);
    void drag(QPointF from, QPointF to, double ms = 300);
    // The back key, down then up; on Android an unhandled back quits, iOS has no back key.
    void backKey();
    // A key of the window's keyboard (`key tab`, `key enter`, …), by its driver name.
    void keyboardKey(FocusKey key);
    void push(const std::string& json);
    // The user opens the `place`-th notification shown this run (from 1), delivered or fired;
    // false when there is none there.
    bool tapNotification(std::size_t place);
    bool shot(const std::string& file);
    bool dump(const std::string& file);

    // Exit status of the driver: 0 ran to the end (or the app quit), 1 an expectation failed,
    // 2 the script could not be carried out.
    int run(const std::vector<ScriptCommand>& script);

private:
    int execute(const ScriptCommand& command);

    Platform& platform_;
    std::function<void()> deliverEvents_;
};

} // namespace velmora::platform
