// SPDX-License-Identifier: MIT
#include "platform/accessibility/name_change_limit.h"

namespace velmora::platform {

bool NameChangeLimit::tellNow(const Node* node, double nowMs) {
    const auto it = told_.find(node);
    if (it == told_.end() || nowMs - it->second.atMs >= kQuietMs) {
        told_[node] = {nowMs, false};
        return true;
    }
    it->second.held = true;
    return false;
}

std::vector<const Node*> NameChangeLimit::due(double nowMs) {
    std::vector<const Node*> ready;
    for (auto& [node, told] : told_) {
        if (told.held && nowMs - told.atMs >= kQuietMs) {
            told = {nowMs, false};
            ready.push_back(node);
        }
    }
    return ready;
}

void NameChangeLimit::forget(const Node* node) {
    told_.erase(node);
}

} // namespace velmora::platform
