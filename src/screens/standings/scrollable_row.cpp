// SPDX-License-Identifier: MIT
#include "screens/standings/scrollable_row.h"

#include "screens/matches/list_parts.h"

#include <cmath>

namespace velmora::standings {

std::shared_ptr<platform::WidgetButton>
createScrollableRow(platform::WidgetContext widgets,
                    const std::shared_ptr<platform::ScrollView>& list, ScrollableRow entry) {
    std::weak_ptr<platform::ScrollView> weak = list;
    platform::WidgetButtonOptions options;
    options.id = entry.id;
    options.defaultFile = entry.imagen;
    options.overFile = entry.pressedImage;
    options.x = platform::Canvas::kWidth / 2;
    options.y = entry.centreY;
    options.width = platform::Canvas::kWidth;
    options.onTouch = [weak](const platform::TouchEvent& event, platform::WidgetButton&) {
        if (event.phase != platform::TouchPhase::Moved ||
            std::abs(event.pos.y() - event.start.y()) <= platform::ScrollView::kTouchSlop) {
            return;
        }
        if (auto view = weak.lock()) {
            view->takeFocus(event);
        }
    };
    options.onRelease = [onRowReleased = std::move(entry.onRowReleased)](
                            const platform::TouchEvent&, platform::WidgetButton& button) {
        if (onRowReleased) {
            onRowReleased(button.id());
        }
    };
    return platform::WidgetButton::create(widgets, screens::newRowGroup(widgets, *list).get(),
                                          std::move(options));
}

} // namespace velmora::standings
