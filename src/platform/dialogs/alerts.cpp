// SPDX-License-Identifier: MIT
#include "platform/dialogs/alerts.h"

#include "platform/dialogs/dialog_button.h"
#include "platform/display/whole_area.h"
#include "platform/input/touch_event.h"

#include <algorithm>

namespace velmora::platform {
namespace {

constexpr Color kScrim{0, 0, 0, 0.55f};
constexpr Color kBox = kDialogPanel;
constexpr Color kTitle{1, 1, 1, 1};
constexpr Color kMessage{0.7f, 0.73f, 0.75f, 1};
constexpr Color kButtonText{0.1f, 0.79f, 0.44f, 1};
constexpr double kButtonHeight = 72;
constexpr double kPadding = 28;

} // namespace

AlertId Alerts::show(AlertInfo info, AlertListener listener) {
    const AlertId id = nextId_++;
    // The view is built first because it reads info, which the next line moves away, and its
    // buttons need the id.
    auto view = build(id, info);
    open_.push_back({id, std::move(info), std::move(listener), std::move(view)});
    return id;
}

const AlertInfo* Alerts::current() const {
    // The pointer leads into the vector, so it holds only until the next alert is shown, cancelled
    // or closed.
    return open_.empty() ? nullptr : &open_.back().info;
}

void Alerts::cancel(AlertId id) {
    auto it = std::find_if(open_.begin(), open_.end(), [id](const Open& o) { return o.id == id; });
    if (it != open_.end()) {
        it->view->removeFromParent();
        open_.erase(it);
    }
}

bool Alerts::press(int index) {
    // With two buttons, 0 and 3 are refused. An alert without buttons cannot be pressed at all,
    // only cancelled.
    if (open_.empty() || index < 1 || index > static_cast<int>(open_.back().info.buttons.size())) {
        return false;
    }
    close(open_.back().id, index);
    return true;
}

void Alerts::close(AlertId id, int index) {
    auto it = std::find_if(open_.begin(), open_.end(), [id](const Open& o) { return o.id == id; });
    if (it == open_.end()) {
        return;
    }
    // The listener is taken out before its entry is erased and called last, when nothing here uses
    // the vector any more, so it may itself show or cancel alerts.
    AlertListener listener = std::move(it->listener);
    it->view->removeFromParent();
    open_.erase(it);
    if (listener) {
        listener(AlertEvent{"clicked", index});
    }
}

std::shared_ptr<Group> Alerts::build(AlertId id, const AlertInfo& info) {
    Display& d = display_;
    auto view = d.newGroup(&d.overlay());
    view->setName("alert");
    AccessibleInfo spoken;
    spoken.role = AccessibleRole::Dialog;
    spoken.name = info.title;
    spoken.description = info.message;
    view->setAccessible(std::move(spoken));
    const QRectF area = d.canvas().visibleArea();
    const QPointF centre = area.center();

    auto scrim = d.newRect(view.get(), Canvas::kWidth / 2, Canvas::kHeight / 2, Canvas::kWidth,
                           Canvas::kHeight);
    coverWholeArea(*scrim, d.canvas());
    scrim->setFill(kScrim);
    scrim->setTouchHandler([](const TouchEvent&) { return true; });

    const double width = std::min(520.0, area.width() - 48);
    const double textWidth = width - 2 * kPadding;
    auto title = std::make_shared<TextNode>(
        info.title, TextStyle{"Helvetica-Bold", 30, textWidth, TextAlign::Center, kTitle});
    auto message = std::make_shared<TextNode>(
        info.message, TextStyle{"Helvetica", 24, textWidth, TextAlign::Center, kMessage});
    const bool stacked = info.buttons.size() > 2;
    const double buttonsHeight =
        stacked ? kButtonHeight * static_cast<double>(info.buttons.size()) : kButtonHeight;
    const double height =
        kPadding + title->height() + 14 + message->height() + kPadding + buttonsHeight;
    const double top = centre.y() - height / 2;

    auto box = d.newRect(view.get(), centre.x(), centre.y(), width, height);
    box->setFill(kBox);
    box->setCornerRadius(18);
    box->setTouchHandler([](const TouchEvent&) { return true; });

    title->setAnchor(0.5, 0);
    title->setPosition(centre.x(), top + kPadding);
    view->insert(title);
    message->setAnchor(0.5, 0);
    message->setPosition(centre.x(), top + kPadding + title->height() + 14);
    view->insert(message);

    const double buttonsTop = top + height - buttonsHeight;
    const auto count = static_cast<double>(info.buttons.size());
    for (std::size_t i = 0; i < info.buttons.size(); ++i) {
        const double bw = stacked ? width : width / count;
        const double bx =
            stacked ? centre.x() : centre.x() - width / 2 + bw * (static_cast<double>(i) + 0.5);
        const double by = stacked ? buttonsTop + kButtonHeight * (static_cast<double>(i) + 0.5)
                                  : buttonsTop + kButtonHeight / 2;
        const int index = static_cast<int>(i) + 1;
        addDialogButton(
            d, input_, *view,
            {{bx, by}, bw, kButtonHeight, info.buttons[i], kButtonText, [this, id, index] {
                 close(id, index);
             }});
    }
    return view;
}

} // namespace velmora::platform
