// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/display.h"

#include <QRectF>
#include <memory>
#include <string>
#include <vector>

namespace velmora::platform {

// One thing a screen reader can land on: a node the screen named, or a text that stands on its
// own. Decoration (backgrounds, pictures without a name, dividers) is never one.
struct AccessibleItem {
    std::weak_ptr<const Node> node;
    // The node's identity, compared only while `node` is alive.
    const Node* key = nullptr;
    // A text standing on its own reads as StaticText named by its words.
    AccessibleInfo info;
    // The part of it the screen shows now, in canvas units.
    QRectF bounds;
    // It or a group around it reacts to a touch now; only rows, tabs and buttons count.
    bool tappable = false;
    // Where it sits in `AccessibleTree::items`: the nearest named node around it, or -1.
    int parent = -1;
};

// What the screen shows, as a screen reader reads it: each parent before its children and
// siblings in reading order (top to bottom, then left to right); the app first, then the
// overlay's alerts above it. It refers to the nodes weakly, so it may outlive them.
struct AccessibleTree {
    std::vector<AccessibleItem> items;

    std::vector<int> childrenOf(int parent) const;
    // -1 when the node is not exposed.
    int indexOf(const Node* node) const;
    // The nearest list, table or tab bar around item `index`, or -1.
    int containerOf(int index) const;
};

AccessibleTree readAccessibleTree(const Display& display);

// The role as the dump and the tests spell it: "button", "list_item", …; empty for None.
const char* roleName(AccessibleRole role);

bool isContainer(AccessibleRole role);

} // namespace velmora::platform
