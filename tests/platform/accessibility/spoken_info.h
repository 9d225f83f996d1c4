// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/accessible.h"

#include <string>

namespace velmora::testing {

// What a screen sets on a node it names: a role and the words a reader speaks.
inline platform::AccessibleInfo spoken(platform::AccessibleRole role, std::string name) {
    platform::AccessibleInfo info;
    info.role = role;
    info.name = std::move(name);
    return info;
}

} // namespace velmora::testing
