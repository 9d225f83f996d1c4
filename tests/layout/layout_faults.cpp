// SPDX-License-Identifier: MIT
#include "layout/layout_faults.h"

#include <QJsonArray>
#include <QRectF>
#include <algorithm>

namespace velmora::layout {
namespace {

// Antialiasing and rounding to whole units in the dump: closer than this is touching, not
// overlapping.
constexpr double kTolerance = 1.0;

QRectF rectOf(const QJsonValue& value) {
    const QJsonArray a = value.toArray();
    return {a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble()};
}

bool overlaps(const QRectF& a, const QRectF& b) {
    const QRectF common = a.intersected(b);
    return common.width() > kTolerance && common.height() > kTolerance;
}

struct Drawn {
    int order;
    QJsonObject object;
    QRectF box;
};

std::string named(const QJsonObject& text) {
    return "\"" + text["text"].toString().toStdString() + "\"";
}

// Score boxes, badges and buttons: pictures a text may sit on but must not run into.
bool isMarker(const QJsonObject& o) {
    if (o["kind"].toString() != "image") {
        return false;
    }
    const QString file = o["file"].toString();
    const QRectF box = rectOf(o["bounds"]);
    const bool rowSized = box.width() >= 400;
    return !rowSized && (o["listening"].toBool() || file.contains("resultado") ||
                         file.contains("live") || file.contains("badge") || file.contains("btn_"));
}

// Only what shows can be laid out wrong: a backdrop, a panel, a banner or a dimming layer drawn
// above `lower` over the whole of `region` hides it there. `other` is the second party of a
// collision, which never hides its own.
bool hiddenAbove(const std::vector<Drawn>& all, std::size_t lower, const QRectF& region,
                 std::size_t other) {
    return std::any_of(all.begin() + lower + 1, all.end(), [&](const Drawn& d) {
        return &d != &all[other] && d.object["kind"].toString() != "text" &&
               d.box.contains(region) && d.box.width() >= 400;
    });
}

bool collisionHidden(const std::vector<Drawn>& all, std::size_t a, std::size_t b) {
    const std::size_t lower = std::min(a, b);
    const std::size_t upper = std::max(a, b);
    return hiddenAbove(all, lower, all[a].box.intersected(all[b].box), upper);
}

} // namespace

std::vector<std::string> layoutFaults(const QJsonObject& dump) {
    const QRectF visible(dump["visible_area"]["x"].toDouble(), dump["visible_area"]["y"].toDouble(),
                         dump["visible_area"]["width"].toDouble(),
                         dump["visible_area"]["height"].toDouble());
    std::vector<Drawn> all;
    const QJsonArray objects = dump["objects"].toArray();
    for (int i = 0; i < objects.size(); ++i) {
        const QJsonObject o = objects[i].toObject();
        const bool text = o["kind"].toString() == "text";
        QRectF box = rectOf(text && o.contains("ink") ? o["ink"] : o["bounds"]);
        if (o.contains("clip")) {
            box = box.intersected(rectOf(o["clip"]));
        }
        all.push_back({i, o, box});
    }
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Drawn& a = all[i];
        if (a.object["kind"].toString() != "text" || a.box.isEmpty()) {
            continue;
        }
        if (!visible.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance).contains(a.box) &&
            !hiddenAbove(all, i, a.box.intersected(visible), i)) {
            faults.push_back(named(a.object) + " leaves the visible area");
        }
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const Drawn& b = all[j];
            if (!overlaps(a.box, b.box) || collisionHidden(all, i, j)) {
                continue;
            }
            if (b.object["kind"].toString() == "text") {
                faults.push_back(named(a.object) + " overlaps " + named(b.object));
            }
        }
        for (std::size_t j = 0; j < all.size(); ++j) {
            const Drawn& marker = all[j];
            if (!isMarker(marker.object) || !overlaps(a.box, marker.box) ||
                marker.box.contains(a.box.center())) {
                continue;
            }
            if (!collisionHidden(all, i, j)) {
                faults.push_back(named(a.object) + " runs into " +
                                 marker.object["file"].toString().toStdString());
            }
        }
    }
    return faults;
}

} // namespace velmora::layout
