// SPDX-License-Identifier: MIT
#pragma once

#include "platform/accessibility/accessible_bridge.h"
#include "platform/platform.h"

#include <QTransform>
#include <functional>
#include <optional>

class QKeyEvent;
class QWindow;

namespace velmora::platform {

// Tab and Shift+Tab, Enter and Space, the arrows (left and right move back and forth in a tab
// bar as up and down do in a list), Page Up/Down, Home and End; nullopt for every other key, so
// Escape and Backspace stay the back key.
std::optional<FocusKey> focusKeyOf(const QKeyEvent& event);

// What the window adds for users without sight or a mouse: the screen reader's tree and the
// keyboard's focus.
class WindowAccess {
public:
    // `canvasToWindow` maps canvas units to the window's pixels as it shows them now.
    WindowAccess(QWindow& window, Platform& platform, std::function<QTransform()> canvasToWindow);

    QAccessibleInterface* root() const { return bridge_.root(); }
    // True when the key was the keyboard's.
    bool keyPressed(const QKeyEvent& event);
    // Before the window sleeps: the focus ring and the screen reader follow what changed.
    void beforeSleep();

private:
    Platform& platform_;
    AccessibleBridge bridge_;
};

} // namespace velmora::platform
