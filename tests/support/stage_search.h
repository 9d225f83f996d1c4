// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/group.h"
#include "platform/display/node.h"
#include "platform/display/text_node.h"
#include "platform/platform.h"

#include <cstddef>
#include <ostream>
#include <string>

namespace velmora::testing {

// What a screen leaves behind on the platform: every node on the stage (the app's tree and the
// alert layer), the timers still due and whether a tween still runs.
struct StageCensus {
    std::size_t nodes = 0;
    std::size_t timers = 0;
    bool tweening = false;
    friend bool operator==(const StageCensus&, const StageCensus&) = default;
};

inline void PrintTo(const StageCensus& census, std::ostream* os) {
    *os << census.nodes << " nodes, " << census.timers << " timers"
        << (census.tweening ? ", tweening" : "");
}

StageCensus takeCensus(platform::Platform& platform);

// The first node of the tree, depth first, with that text or that name; null when none.
const platform::TextNode* findTextNode(const platform::Group& root, const std::string& text);
const platform::Node* findNamedNode(const platform::Group& root, const std::string& name);

} // namespace velmora::testing
