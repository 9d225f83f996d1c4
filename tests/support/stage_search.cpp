// SPDX-License-Identifier: MIT
#include "support/stage_search.h"

#include <functional>

namespace velmora::testing {
namespace {

std::size_t countNodes(const platform::Group& group) {
    // Starts at 1 for the group itself: a group holding one text and one empty group gives 1 + 1 +
    // 1 = 3.
    std::size_t count = 1;
    for (const auto& child : group.children()) {
        count += child->kind() == platform::NodeKind::Group
                     ? countNodes(static_cast<const platform::Group&>(*child))
                     : 1;
    }
    return count;
}

const platform::Node* findNode(const platform::Group& group,
                               const std::function<bool(const platform::Node&)>& wanted) {
    for (const auto& child : group.children()) {
        // A child is tested before its own children, and the first match ends the search. The
        // starting group itself is never tested.
        if (wanted(*child)) {
            return child.get();
        }
        if (child->kind() == platform::NodeKind::Group) {
            if (const auto* found = findNode(static_cast<const platform::Group&>(*child), wanted)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

StageCensus takeCensus(platform::Platform& platform) {
    // Root and overlay each count themselves, so an empty display gives 2 nodes.
    return {countNodes(platform.display().root()) + countNodes(platform.display().overlay()),
            platform.runtime().pendingTimers(), platform.runtime().tweensRunning()};
}

const platform::TextNode* findTextNode(const platform::Group& root, const std::string& text) {
    // The cast holds because the condition accepts only Text nodes; a null result stays null.
    return static_cast<const platform::TextNode*>(
        findNode(root, [&text](const platform::Node& node) {
            return node.kind() == platform::NodeKind::Text &&
                   static_cast<const platform::TextNode&>(node).text() == text;
        }));
}

const platform::Node* findNamedNode(const platform::Group& root, const std::string& name) {
    return findNode(root, [&name](const platform::Node& node) { return node.name() == name; });
}

} // namespace velmora::testing
