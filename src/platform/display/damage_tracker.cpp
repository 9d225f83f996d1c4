#include "platform/display/damage_tracker.h"

#include "platform/display/drawn.h"

#include <unordered_map>

namespace velmora::platform {

QRegion DamageTracker::changedPixels(const Display& display) {
    const Canvas& canvas = display.canvas();
    const QTransform toDevice = canvas.toScreen();
    std::vector<Seen> now;
    const auto collect = [&](const DrawnNode& drawn) {
        now.push_back({drawn.node.version(), drawn.transform, drawn.alpha, drawn.clip,
                       inkPixels(drawn, toDevice)});
    };
    forEachDrawn(display.root(), canvas.visibleArea(), collect);
    forEachDrawn(display.overlay(), canvas.visibleArea(), collect);

    const QRect everything(QPoint(0, 0), canvas.screen());
    const bool resized = canvas.screen() != screen_;
    screen_ = canvas.screen();
    std::vector<Seen> before = std::move(last_);
    last_ = std::move(now);
    if (resized) {
        return everything;
    }

    std::unordered_map<std::uint64_t, std::size_t> where;
    where.reserve(before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        where.emplace(before[i].version, i);
    }
    std::vector<bool> matched(before.size(), false);
    QRegion changed;
    std::size_t previous = 0;
    bool first = true;
    for (const Seen& seen : last_) {
        const auto it = where.find(seen.version);
        if (it == where.end()) {
            changed += seen.ink;
            continue;
        }
        const Seen& old = before[it->second];
        if (!first && it->second < previous) {
            return everything;
        }
        first = false;
        previous = it->second;
        matched[it->second] = true;
        if (old.transform != seen.transform || old.alpha != seen.alpha || old.clip != seen.clip) {
            changed += old.ink;
            changed += seen.ink;
        }
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!matched[i]) {
            changed += before[i].ink;
        }
    }
    return changed & everything;
}

} // namespace velmora::platform
