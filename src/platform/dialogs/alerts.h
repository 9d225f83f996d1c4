// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/display.h"
#include "platform/input/input.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora::platform {

struct AlertEvent {
    std::string action; // "clicked"
    int index;          // 1-based button number
};

using AlertListener = std::function<void(const AlertEvent&)>;

struct AlertInfo {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

using AlertId = std::uint64_t;

// Modal alerts drawn on the canvas above everything. While one shows, nothing beneath it gets a
// touch. A newer alert lies above an older one; a button closes its alert, then calls the
// listener.
class Alerts {
public:
    Alerts(Display& display, Input& input) : display_(display), input_(input) {}

    AlertId show(AlertInfo info, AlertListener listener);
    void cancel(AlertId id);
    // Presses button `index` (1-based) of the top-most alert; false when none shows.
    bool press(int index);

    bool showing() const { return !open_.empty(); }
    // The top-most alert, or nullptr.
    const AlertInfo* current() const;

private:
    struct Open {
        AlertId id;
        AlertInfo info;
        AlertListener listener;
        std::shared_ptr<Group> view;
    };
    std::shared_ptr<Group> build(AlertId id, const AlertInfo& info);
    void close(AlertId id, int index);

    Display& display_;
    Input& input_;
    std::vector<Open> open_;
    AlertId nextId_ = 1;
};

} // namespace velmora::platform
