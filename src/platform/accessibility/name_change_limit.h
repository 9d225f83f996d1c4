// SPDX-License-Identifier: MIT
#pragma once

#include <unordered_map>
#include <vector>

namespace velmora::platform {

class Node;

// Keeps a running clock from talking every second: a text that changed less than a minute ago
// is told again only once the minute is up, with what it reads then. A change after a quiet
// minute (a score, a row's next minute) is told at once.
class NameChangeLimit {
public:
    static constexpr double kQuietMs = 60'000;

    // Whether the change of `node`'s name seen at `nowMs` is told now; one held back comes out
    // of `due` later.
    bool tellNow(const Node* node, double nowMs);
    // The held-back changes whose minute is up, each now counted as told.
    std::vector<const Node*> due(double nowMs);
    void forget(const Node* node);

private:
    struct Told {
        double atMs;
        bool held;
    };
    std::unordered_map<const Node*, Told> told_;
};

} // namespace velmora::platform
