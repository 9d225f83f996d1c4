// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/accessible.h"

#include <optional>
#include <string>

namespace velmora::shell {

// What a screen reader is told of a node the app draws: its role, its name in the interface
// language and, for a tab or a switch, whether it is the one shown or on.
inline platform::AccessibleInfo accessibleAs(platform::AccessibleRole role, std::string name,
                                             std::optional<bool> selected = std::nullopt,
                                             std::optional<bool> checked = std::nullopt) {
    platform::AccessibleInfo info;
    info.role = role;
    info.name = std::move(name);
    info.selected = selected;
    info.checked = checked;
    return info;
}

} // namespace velmora::shell
