#pragma once

#include "platform/display/node.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace velmora::screens {

// Draws a part of a group again where it stands: the `count` children of `parent` from `first`
// go, `draw` appends their replacement, and that moves back to their place, so the drawing
// order of the rest stays. Returns how many children `draw` made.
inline std::size_t redrawNodes(platform::Group& parent, std::size_t first, std::size_t count,
                               const std::function<void()>& draw) {
    const std::vector<std::shared_ptr<platform::Node>> old(
        parent.children().begin() + static_cast<std::ptrdiff_t>(first),
        parent.children().begin() + static_cast<std::ptrdiff_t>(first + count));
    for (const auto& node : old) {
        parent.remove(node.get());
    }
    const std::size_t before = parent.size();
    draw();
    const std::vector<std::shared_ptr<platform::Node>> drawn(
        parent.children().begin() + static_cast<std::ptrdiff_t>(before), parent.children().end());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        parent.remove(drawn[i].get());
        parent.insertAt(first + i, drawn[i]);
    }
    return drawn.size();
}

} // namespace velmora::screens
