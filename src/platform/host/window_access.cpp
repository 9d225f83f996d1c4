// SPDX-License-Identifier: MIT
#include "platform/host/window_access.h"

#include <QKeyEvent>
#include <QWindow>

namespace velmora::platform {

std::optional<FocusKey> focusKeyOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Tab:
        return event.modifiers() & Qt::ShiftModifier ? FocusKey::Previous : FocusKey::Next;
    case Qt::Key_Backtab:
        return FocusKey::Previous;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return FocusKey::Press;
    case Qt::Key_Up:
    case Qt::Key_Left:
        return FocusKey::Up;
    case Qt::Key_Down:
    case Qt::Key_Right:
        return FocusKey::Down;
    case Qt::Key_PageUp:
        return FocusKey::PageUp;
    case Qt::Key_PageDown:
        return FocusKey::PageDown;
    case Qt::Key_Home:
        return FocusKey::Home;
    case Qt::Key_End:
        return FocusKey::End;
    default:
        return std::nullopt;
    }
}

WindowAccess::WindowAccess(QWindow& window, Platform& platform,
                           std::function<QTransform()> canvasToWindow)
    : platform_(platform),
      bridge_(window, platform.display(), platform.runtime(), platform.keyboard(),
              [&window, canvasToWindow = std::move(canvasToWindow)](const QRectF& canvas) {
                  const QRect inWindow = canvasToWindow().mapRect(canvas).toAlignedRect();
                  return inWindow.translated(window.mapToGlobal(QPoint(0, 0)));
              }) {}

bool WindowAccess::keyPressed(const QKeyEvent& event) {
    const std::optional<FocusKey> key = focusKeyOf(event);
    if (!key) {
        return false;
    }
    platform_.keyboard().key(*key);
    return true;
}

void WindowAccess::beforeSleep() {
    platform_.keyboard().refresh();
    bridge_.update();
}

} // namespace velmora::platform
