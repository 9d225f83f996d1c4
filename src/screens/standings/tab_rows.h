// SPDX-License-Identifier: MIT
#pragma once

#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget_button.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora::standings {

// What a standings tab with rows leaves behind for locking and unlocking it.
struct TabRows {
    std::shared_ptr<platform::ScrollView> list;
    std::vector<std::shared_ptr<platform::WidgetButton>> rows;
};

// Told the identifier of a row the user released.
using RowReleased = std::function<void(const std::string& id)>;

} // namespace velmora::standings
