// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/display.h"
#include "screens/list_layout.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>

namespace velmora::screens {

// The entries of a long list that are built: those near the view, about a screen either side,
// each under a group of its own at the entry's top in the list's content, in list order, so the
// list draws top to bottom as a list built whole does. Every entry's place is worked out up
// front in `layout()`; the rest are built as the list scrolls to them and let go once it has
// scrolled well past, so what the list costs follows what shows, not how long it is.
class NearViewRows {
public:
    // Draws entry `entry` into `slot`, whose origin is the entry's top; false when the entry has
    // nothing to draw there.
    using Build = std::function<bool(std::size_t entry, platform::Group& slot)>;
    // Entry `entry` is about to go: whatever the list keeps of it goes with it.
    using LetGo = std::function<void(std::size_t entry)>;

    // `leading` nodes of `content` stand before the entries and stay first. `viewLength` is how
    // much of the list shows at a time.
    NearViewRows(platform::Display& display, platform::Group& content, double viewLength,
                 Build build, LetGo letGo = {}, std::size_t leading = 0);
    NearViewRows(const NearViewRows&) = delete;
    NearViewRows& operator=(const NearViewRows&) = delete;

    ListLayout& layout() { return layout_; }
    const ListLayout& layout() const { return layout_; }

    // Builds what lies near the view at `position` and lets go of what lies far from it.
    void follow(double position);
    // As `follow`, also when the view has not moved since: entries changed places meanwhile.
    void refollow(double position);
    // Draws a built entry again from what it shows now; one not built is drawn that way when the
    // list reaches it.
    void redraw(std::size_t entry);
    // Puts the built entries below `entry` at their tops, after `entry` changed height.
    void placeBelow(std::size_t entry);
    bool isBuilt(std::size_t entry) const { return built_.count(entry) != 0; }

private:
    void build(std::size_t entry);
    void letGo(std::size_t entry);

    platform::Display& display_;
    platform::Group& content_;
    double viewLength_;
    Build build_;
    LetGo letGo_;
    std::size_t leading_;
    ListLayout layout_;
    // The built entries' groups, in list order, which is also their drawing order.
    std::map<std::size_t, std::shared_ptr<platform::Group>> built_;
    ListLayout::Span wanted_;
};

} // namespace velmora::screens
