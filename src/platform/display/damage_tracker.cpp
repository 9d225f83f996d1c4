// SPDX-License-Identifier: MIT
#include "platform/display/damage_tracker.h"

#include <unordered_map>

namespace velmora::platform {

QRegion DamageTracker::changedPixels(const Display& display) {
    const Canvas& canvas = display.canvas();
    frame_ = drawnFrame(display);
    std::vector<Seen> now;
    now.reserve(frame_.nodes.size());
    for (std::size_t i = 0; i < frame_.nodes.size(); ++i) {
        const DrawnNode& drawn = frame_.nodes[i];
        now.push_back(
            {drawn.node.version(), drawn.transform, drawn.alpha, drawn.clip, frame_.ink[i]});
    }

    const QRect everything(QPoint(0, 0), canvas.screen());
    const bool resized = canvas.screen() != screen_;
    screen_ = canvas.screen();
    std::vector<Seen> before = std::move(last_);
    last_ = std::move(now);
    if (resized) {
        return everything;
    }

    QRegion changed;
    const auto compare = [&changed](const Seen& old, const Seen& seen) {
        if (old.transform != seen.transform || old.alpha != seen.alpha || old.clip != seen.clip) {
            changed += old.ink;
            changed += seen.ink;
        }
    };
    // Between two looks most nodes stay where they were in the stacking order (a clock ticks
    // in place), so the common start is paired off by position and only the rest by version.
    std::size_t common = 0;
    while (common < before.size() && common < last_.size() &&
           before[common].version == last_[common].version) {
        compare(before[common], last_[common]);
        ++common;
    }
    std::unordered_map<std::uint64_t, std::size_t> where;
    where.reserve(before.size() - common);
    for (std::size_t i = common; i < before.size(); ++i) {
        where.emplace(before[i].version, i);
    }
    std::vector<bool> matched(before.size(), false);
    std::size_t previous = common;
    for (std::size_t k = common; k < last_.size(); ++k) {
        const Seen& seen = last_[k];
        const auto it = where.find(seen.version);
        if (it == where.end()) {
            changed += seen.ink;
            continue;
        }
        if (it->second < previous) {
            return everything;
        }
        previous = it->second;
        matched[it->second] = true;
        compare(before[it->second], seen);
    }
    for (std::size_t i = common; i < before.size(); ++i) {
        if (!matched[i]) {
            changed += before[i].ink;
        }
    }
    return changed & everything;
}

} // namespace velmora::platform
