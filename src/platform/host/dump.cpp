// SPDX-License-Identifier: MIT
#include "platform/host/dump.h"

#include "platform/accessibility/accessible_tree.h"
#include "platform/display/drawn.h"
#include "platform/host/host_options.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace velmora::platform {
namespace {

// Keeps two decimals, so 0.4567 becomes 0.46 and tiny floating-point differences do not show up
// when two dumps are compared.
double rounded(double v) {
    return std::round(v * 100) / 100;
}

QJsonArray colorArray(const Color& c) {
    return {rounded(c.r), rounded(c.g), rounded(c.b), rounded(c.a)};
}

QJsonArray boundsArray(const QRectF& r) {
    return {rounded(r.x()), rounded(r.y()), rounded(r.width()), rounded(r.height())};
}

// Both layers, app first: the overlay draws above it.
void forEachDrawnOnStage(const Platform& platform,
                         const std::function<void(const DrawnNode&)>& visit) {
    // Walks only what falls in the visible area, so a node placed wholly outside it can be neither
    // found nor tapped by the lookups below.
    const Display& display = platform.display();
    const QRectF area = display.canvas().visibleArea();
    forEachDrawn(display.root(), area, visit);
    forEachDrawn(display.overlay(), area, visit);
}

void addAccessible(QJsonObject& o, const AccessibleItem& item) {
    o["role"] = roleName(item.info.role);
    o["name"] = QString::fromStdString(item.info.name);
    if (!item.info.description.empty()) {
        o["description"] = QString::fromStdString(item.info.description);
    }
    if (item.info.selected) {
        o["selected"] = *item.info.selected;
    }
    if (item.info.checked) {
        o["checked"] = *item.info.checked;
    }
}

// What the screen reader is told of the drawn objects: a named group appears as an entry of its
// own just before the first object it draws; an exposed object carries its role and name.
class AccessibleEntries {
public:
    explicit AccessibleEntries(const Display& display) : tree_(readAccessibleTree(display)) {
        for (const AccessibleItem& item : tree_.items) {
            items_.emplace(item.key, &item);
        }
    }

    const AccessibleItem* of(const Node& node) const {
        const auto it = items_.find(&node);
        return it == items_.end() ? nullptr : it->second;
    }

    void groupsAround(const Node& leaf, QJsonArray& objects) {
        std::vector<const AccessibleItem*> around;
        for (const Node* n = leaf.parent(); n; n = n->parent()) {
            if (const AccessibleItem* item = of(*n); item && !written_.count(n)) {
                around.push_back(item);
                written_.insert(n);
            }
        }
        for (auto it = around.rbegin(); it != around.rend(); ++it) {
            QJsonObject o{{"kind", "group"}, {"bounds", boundsArray((*it)->bounds)}};
            addAccessible(o, **it);
            objects.append(o);
        }
    }

private:
    AccessibleTree tree_;
    std::unordered_map<const Node*, const AccessibleItem*> items_;
    std::unordered_set<const Node*> written_;
};

// `reactsNow` is false for the app beneath a modal alert.
QJsonObject describe(const DrawnNode& drawn, const QRectF& visibleArea, bool reactsNow,
                     const AccessibleItem* exposed) {
    QJsonObject o;
    const Node& node = drawn.node;
    switch (node.kind()) {
    case NodeKind::Text: {
        const auto& text = static_cast<const TextNode&>(node);
        o["kind"] = "text";
        o["text"] = QString::fromStdString(text.text());
        o["font"] = QString::fromStdString(text.style().font);
        o["size"] = rounded(text.style().size);
        o["color"] = colorArray(text.style().color);
        if (const QRectF local = text.inkBounds(); !local.isEmpty()) {
            const QRectF ink = drawn.transform.mapRect(local);
            o["ink"] = boundsArray(ink);
            // Cut by a scroll view or another clip inside the visible area, as a list's edge
            // cuts a row: the cut is meant, not a glyph lost off the screen.
            if (drawn.clip != visibleArea && !drawn.clip.contains(ink)) {
                o["clip"] = boundsArray(drawn.clip);
            }
        }
        break;
    }
    case NodeKind::Image: {
        const auto& image = static_cast<const ImageNode&>(node);
        o["kind"] = "image";
        o["file"] = QString::fromStdString(image.file());
        o["base"] = image.base() == ImageBase::Resources ? "resources" : "documents";
        break;
    }
    case NodeKind::Rect:
    case NodeKind::Circle:
        o["kind"] = node.kind() == NodeKind::Rect ? "rect" : "circle";
        o["fill"] = colorArray(static_cast<const ShapeNode&>(node).fill());
        break;
    case NodeKind::Line:
        o["kind"] = "line";
        o["color"] = colorArray(static_cast<const LineNode&>(node).color());
        break;
    case NodeKind::Group:
        break;
    }
    o["bounds"] = boundsArray(drawn.bounds);
    o["alpha"] = rounded(drawn.alpha);
    // The name is what a screen reader speaks when it has one; the free-form label then moves
    // aside.
    if (!node.name().empty()) {
        o[exposed ? "label" : "name"] = QString::fromStdString(node.name());
    }
    if (exposed) {
        addAccessible(o, *exposed);
    }
    o["listening"] = reactsNow && drawn.listening;
    return o;
}

} // namespace

QJsonObject dumpState(Platform& platform) {
    QJsonObject root;
    const Canvas& canvas = platform.display().canvas();
    root["time_ms"] = static_cast<qint64>(std::llround(platform.runtime().timeMs()));
    root["now"] = QString::fromStdString(formatUtcTimestamp(platform.runtime().wallClockMs()));
    root["screen"] =
        QJsonObject{{"width", canvas.screen().width()}, {"height", canvas.screen().height()}};
    root["visible_area"] = QJsonObject{{"x", rounded(canvas.visibleArea().x())},
                                       {"y", rounded(canvas.visibleArea().y())},
                                       {"width", rounded(canvas.visibleArea().width())},
                                       {"height", rounded(canvas.visibleArea().height())}};
    const std::string& scene = platform.scenes().currentName();
    root["scene"] = scene.empty() ? QJsonValue(QJsonValue::Null) : QString::fromStdString(scene);
    if (const AlertInfo* alert = platform.alerts().current()) {
        QJsonArray buttons;
        for (const auto& b : alert->buttons) {
            buttons.append(QString::fromStdString(b));
        }
        root["alert"] = QJsonObject{{"title", QString::fromStdString(alert->title)},
                                    {"message", QString::fromStdString(alert->message)},
                                    {"buttons", buttons}};
    } else {
        root["alert"] = QJsonValue(QJsonValue::Null);
    }
    QJsonArray opened;
    for (const auto& url : platform.device().openedUrls()) {
        opened.append(QString::fromStdString(url));
    }
    QJsonArray shared;
    for (const auto& entry : platform.share().shared()) {
        shared.append(QJsonObject{
            {"service", QString::fromStdString(entry.service)},
            {"file", QString::fromStdString(entry.file)},
            {"outcome", entry.outcome ? QJsonValue(QString::fromStdString(*entry.outcome))
                                      : QJsonValue(QJsonValue::Null)}});
    }
    std::vector<const ScheduledNotification*> inFireOrder;
    for (const ScheduledNotification& n : platform.notifications().scheduled()) {
        inFireOrder.push_back(&n);
    }
    std::stable_sort(inFireOrder.begin(), inFireOrder.end(), [](const auto* a, const auto* b) {
        return a->fireAtUtcSeconds < b->fireAtUtcSeconds;
    });
    QJsonArray notifications;
    for (const ScheduledNotification* n : inFireOrder) {
        notifications.append(QJsonObject{
            {"fire_utc", QString::fromStdString(formatUtcTimestamp(n->fireAtUtcSeconds * 1000))},
            {"text", QString::fromStdString(n->alert)},
            {"badge", n->badge}});
    }
    QJsonArray delivered;
    for (const DeliveredNotification& n : platform.notifications().delivered()) {
        delivered.append(
            QJsonObject{{"utc", QString::fromStdString(formatUtcTimestamp(n.utcSeconds * 1000))},
                        {"title", QString::fromStdString(n.title)},
                        {"body", QString::fromStdString(n.body)}});
    }
    root["device"] = QJsonObject{{"badge", platform.device().badge()},
                                 {"scheduled_notifications",
                                  static_cast<qint64>(platform.notifications().scheduled().size())},
                                 {"banner_visible", platform.ads().bannerVisible},
                                 {"interstitial_loaded", platform.ads().interstitialLoaded},
                                 {"interstitial_visible", platform.ads().interstitialVisible},
                                 {"opened", opened},
                                 {"notifications", notifications},
                                 {"delivered", delivered},
                                 {"shared", shared}};
    QJsonArray objects;
    const Display& display = platform.display();
    const QRectF area = display.canvas().visibleArea();
    const bool appReacts = !platform.alerts().showing();
    AccessibleEntries entries(display);
    const auto describeIn = [&](bool reactsNow) {
        return [&, reactsNow](const DrawnNode& drawn) {
            entries.groupsAround(drawn.node, objects);
            objects.append(describe(drawn, area, reactsNow, entries.of(drawn.node)));
        };
    };
    forEachDrawn(display.root(), area, describeIn(appReacts));
    forEachDrawn(display.overlay(), area, describeIn(true));
    root["objects"] = objects;
    return root;
}

// Each match overwrites the one before, so the last one drawn, which lies on top, is returned. The
// text must be equal in full, case included.
std::optional<QPointF> findDrawnText(const Platform& platform, const std::string& text) {
    std::optional<QPointF> found;
    forEachDrawnOnStage(platform, [&](const DrawnNode& drawn) {
        if (drawn.node.kind() == NodeKind::Text &&
            static_cast<const TextNode&>(drawn.node).text() == text) {
            // Aims at the centre of the part left by the clip, not of the whole node. With bounds
            // from x 0 to 100 and a clip ending at 40, the point is at x 20, where a tap still
            // lands on something seen.
            found = drawn.bounds.intersected(drawn.clip).center();
        }
    });
    return found;
}

// Follows the same topmost rule as the text lookup. The file is compared as the node stores it,
// and the base folder is not looked at.
std::optional<QPointF> findDrawnImage(const Platform& platform, const std::string& file) {
    std::optional<QPointF> found;
    forEachDrawnOnStage(platform, [&](const DrawnNode& drawn) {
        if (drawn.node.kind() == NodeKind::Image &&
            static_cast<const ImageNode&>(drawn.node).file() == file) {
            found = drawn.bounds.intersected(drawn.clip).center();
        }
    });
    return found;
}

// Texts come in drawing order with repeats kept, one entry per node, so a sentence split over two
// nodes is not found as one.
std::vector<std::string> drawnTexts(const Platform& platform) {
    std::vector<std::string> texts;
    forEachDrawnOnStage(platform, [&](const DrawnNode& drawn) {
        if (drawn.node.kind() == NodeKind::Text) {
            texts.push_back(static_cast<const TextNode&>(drawn.node).text());
        }
    });
    return texts;
}

} // namespace velmora::platform
