// SPDX-License-Identifier: MIT
#include "platform/display/damage_tracker.h"

#include "platform/display/device_pixels.h"
#include "platform/display/layering.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace velmora::platform {
namespace {

bool onlyTranslated(const QTransform& a, const QTransform& b) {
    return a.m11() == b.m11() && a.m12() == b.m12() && a.m21() == b.m21() && a.m22() == b.m22() &&
           a.m13() == b.m13() && a.m23() == b.m23() && a.m33() == b.m33();
}

// A scroll moves every node of its content by one amount, give or take the last bits of
// adding the content's offset to each node's own.
bool same(QPointF a, QPointF b) {
    constexpr double kTolerance = 1e-6;
    return std::abs(a.x() - b.x()) < kTolerance && std::abs(a.y() - b.y()) < kTolerance;
}

bool same(const QRectF& a, const QRectF& b) {
    return same(a.topLeft(), b.topLeft()) && same(a.bottomRight(), b.bottomRight());
}

} // namespace

QRegion DamageTracker::changedPixels(const Display& display) {
    const Canvas& canvas = display.canvas();
    return compare(display, canvas.toScreen(), canvas.screen()).changed;
}

DamageTracker::Damage DamageTracker::look(const Display& display, const QTransform& toSurface,
                                          QSize surface, PaintCache& cache) {
    const Comparison comparison = compare(display, toSurface, surface);
    if (!comparison.everything) {
        if (std::optional<Damage> damage = shifted(comparison, toSurface, surface, cache)) {
            return *damage;
        }
    }
    return {comparison.changed, std::nullopt};
}

DamageTracker::Comparison DamageTracker::compare(const Display& display,
                                                 const QTransform& toSurface, QSize surface) {
    frame_ = drawnFrame(display, toSurface);
    std::vector<Seen> now;
    now.reserve(frame_.nodes.size());
    for (std::size_t i = 0; i < frame_.nodes.size(); ++i) {
        const DrawnNode& drawn = frame_.nodes[i];
        now.push_back(
            {drawn.node.version(), drawn.transform, drawn.alpha, drawn.clip, frame_.ink[i]});
    }

    const QRect everything(QPoint(0, 0), surface);
    const bool resized = surface != surface_ || toSurface != toSurface_;
    surface_ = surface;
    toSurface_ = toSurface;
    std::vector<Seen> before = std::move(last_);
    last_ = std::move(now);
    Comparison result;
    if (resized) {
        result.changed = everything;
        result.everything = true;
        return result;
    }

    const auto compareOne = [&result](const Seen& old, const Seen& seen, std::size_t index) {
        if (old.transform == seen.transform && old.alpha == seen.alpha && old.clip == seen.clip) {
            result.unchanged.push_back(index);
            return;
        }
        result.changed += old.ink;
        result.changed += seen.ink;
        if (old.alpha == seen.alpha && old.clip == seen.clip &&
            onlyTranslated(old.transform, seen.transform)) {
            result.moves.push_back({index,
                                    QPointF(seen.transform.dx() - old.transform.dx(),
                                            seen.transform.dy() - old.transform.dy()),
                                    seen.clip});
        } else {
            result.otherwise += old.ink;
            result.otherwise += seen.ink;
        }
    };
    const auto appearedOrWent = [&result](const QRect& ink) {
        result.changed += ink;
        result.otherwise += ink;
    };
    // Between two looks most nodes stay where they were in the stacking order (a clock ticks
    // in place), so the common start is paired off by position and only the rest by version.
    std::size_t common = 0;
    while (common < before.size() && common < last_.size() &&
           before[common].version == last_[common].version) {
        compareOne(before[common], last_[common], common);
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
            appearedOrWent(seen.ink);
            continue;
        }
        if (it->second < previous) {
            Comparison reordered;
            reordered.changed = everything;
            reordered.everything = true;
            return reordered;
        }
        previous = it->second;
        matched[it->second] = true;
        compareOne(before[it->second], seen, k);
    }
    for (std::size_t i = common; i < before.size(); ++i) {
        if (!matched[i]) {
            appearedOrWent(before[i].ink);
        }
    }
    result.changed &= everything;
    return result;
}

// A pixel of the moved area keeps its colour when it moves with the content if it shows the
// same nodes before and after: an opaque moved picture hides whatever lies beneath, so where
// one covers the pixel only the moved nodes above it and nodes that did not move or changed
// otherwise there can differ, and those are painted again, where they are and where the shift
// put them.
std::optional<DamageTracker::Damage> DamageTracker::shifted(const Comparison& comparison,
                                                            const QTransform& toSurface,
                                                            QSize surface,
                                                            PaintCache& cache) const {
    if (comparison.moves.empty() || !cacheable(toSurface)) {
        return std::nullopt;
    }
    const Move& first = comparison.moves.front();
    const bool together =
        std::all_of(comparison.moves.begin(), comparison.moves.end(), [&first](const Move& m) {
            return same(m.by, first.by) && same(m.clip, first.clip);
        });
    if (!together) {
        return std::nullopt;
    }
    // Only a shift of whole pixels puts every picture where painting it would: pictures and
    // texts land on whole pixels, rounded from where they fall.
    const QPointF exact(first.by.x() * toSurface.m11(), first.by.y() * toSurface.m22());
    const QPoint by(qRound(exact.x()), qRound(exact.y()));
    if (!same(exact, QPointF(by)) || by.isNull()) {
        return std::nullopt;
    }
    const QRect whole(QPoint(0, 0), surface);
    const QRectF clip = toSurface.mapRect(first.clip);
    const QRect inside = innerPixels(clip) & whole;
    const QRect area = inside & inside.translated(by);
    if (area.isEmpty()) {
        return std::nullopt;
    }
    QRegion covered;
    std::size_t lowest = first.index;
    for (const Move& m : comparison.moves) {
        covered += opaquePixels(frame_.nodes[m.index], toSurface, cache);
        lowest = std::min(lowest, m.index);
    }
    QRegion stale = QRegion(area).subtracted(covered);
    for (const std::size_t i : comparison.unchanged) {
        const QRect& ink = frame_.ink[i];
        if (i > lowest && (ink.intersects(area) || ink.translated(by).intersects(area))) {
            stale += ink;
            stale += ink.translated(by);
        }
    }
    stale += comparison.otherwise;
    stale += comparison.otherwise.translated(by);
    const QRegion repaint = QRegion(clip.toAlignedRect() & whole).subtracted(QRegion(area)) +
                            (stale & area) + comparison.otherwise;
    return Damage{repaint & whole, Shift{area, by}};
}

} // namespace velmora::platform
