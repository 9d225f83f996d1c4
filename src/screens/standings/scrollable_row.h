// SPDX-License-Identifier: MIT
#pragma once

#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget_button.h"

#include <functional>
#include <memory>
#include <string>

namespace velmora::standings {

struct ScrollableRow {
    std::string id;
    std::string imagen;       // resting picture
    std::string pressedImage; // pressed picture
    double centreY;           // in the scroll content
    // The finger was lifted on the row without having moved it along the list.
    std::function<void(const std::string& id)> onRowReleased;
};

// A full-width row button in a vertical scroll view, in its own group (`screens::rowGroup`): a
// finger that moves more than the touch slop vertically hands its touch to the list, which scrolls,
// and the row opens nothing.
std::shared_ptr<platform::WidgetButton>
createScrollableRow(platform::WidgetContext widgets,
                    const std::shared_ptr<platform::ScrollView>& list, ScrollableRow entry);

} // namespace velmora::standings
