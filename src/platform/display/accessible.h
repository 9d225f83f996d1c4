// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velmora::platform {

// What a screen reader is told a node is. A node with no role set reads as what it draws: a
// text node as its text, anything else as nothing (decoration stays out of the reader's way).
enum class AccessibleRole {
    None,
    // Something to tap: an image button, the star, a menu entry.
    Button,
    // A tappable row of a list (a match, a team, a language).
    ListItem,
    // A row of a table; its name reads its cells in order.
    TableRow,
    // A tab of a tab bar; `selected` says whether it is the one shown.
    PageTab,
    // Containers: their children are the rows and tabs above.
    List,
    Table,
    TabBar,
    // A text that stands on its own.
    StaticText,
    // A modal alert: its name is its title, its description its message.
    Dialog,
};

// Set on a node by the screen that builds it, in the interface language. The name is what a
// screen reader speaks; a node with a name speaks for everything drawn inside it, so its own
// texts are not read again one by one.
struct AccessibleInfo {
    AccessibleRole role = AccessibleRole::None;
    std::string name;
    std::string description;
    // A tab that is shown, a switch that is on.
    std::optional<bool> selected;
    std::optional<bool> checked;

    bool operator==(const AccessibleInfo&) const = default;
};

// Bumped whenever a node's accessible info changes, so a screen reader hears of a changed name
// or state; nodes joining or leaving the stage show in the display revision.
std::uint64_t accessibleRevision();

} // namespace velmora::platform
