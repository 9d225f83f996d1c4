// SPDX-License-Identifier: MIT
#include "platform/accessibility/accessible_tree.h"

#include "platform/display/drawn.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace velmora::platform {
namespace {

bool exposed(const Node& node) {
    return node.accessible() && node.accessible()->role != AccessibleRole::None;
}

bool tappableRole(AccessibleRole role) {
    return role == AccessibleRole::Button || role == AccessibleRole::ListItem ||
           role == AccessibleRole::PageTab || role == AccessibleRole::TableRow;
}

// A row, tab or button is one thing to the reader: it speaks for the named nodes inside it too
// (the image button a row is drawn with), while a list, a table or an alert holds its own.
bool speaksForAll(AccessibleRole role) {
    return tappableRole(role) || role == AccessibleRole::StaticText;
}

struct Found {
    AccessibleItem item;
    std::vector<int> children;
    // Where its last drawn object comes in the stage's drawing order.
    int lastDrawn = 0;
};

// Whether a drawn object hides what lies beneath it: a solid rectangle or disc, or a JPEG
// picture, which has no transparent parts (a detail's backdrop).
bool opaque(const DrawnNode& drawn) {
    if (drawn.alpha < 1) {
        return false;
    }
    switch (drawn.node.kind()) {
    case NodeKind::Rect:
    case NodeKind::Circle:
        return static_cast<const ShapeNode&>(drawn.node).fill().a >= 1;
    case NodeKind::Image: {
        const std::string& file = static_cast<const ImageNode&>(drawn.node).file();
        return file.ends_with(".jpg") || file.ends_with(".jpeg");
    }
    case NodeKind::Group:
    case NodeKind::Line:
    case NodeKind::Text:
        return false;
    }
    return false;
}

// Something drawn that takes touches or hides what is beneath: drawn after an item and over its
// middle, it covers the item (a detail sliding over the list, the side menu, an alert's
// backdrop).
struct Cover {
    const Node* node;
    QRectF shown;
    int drawn;
};

// Collects the exposed items of one layer from what it draws, so that the reader sees exactly
// what the screen shows: a named group is there while any of its content is drawn, and its
// bounds are the drawn part.
class LayerReader {
public:
    LayerReader(std::vector<Found>& found, std::vector<Cover>& covers, int& drawnCount)
        : found_(found), covers_(covers), drawnCount_(drawnCount) {}

    void visit(const DrawnNode& drawn) {
        const QRectF shown = drawn.bounds.intersected(drawn.clip);
        const int order = drawnCount_++;
        if (drawn.listening || opaque(drawn)) {
            covers_.push_back({&drawn.node, shown, order});
        }
        std::vector<const Node*> named;
        for (const Node* n = &drawn.node; n; n = n->parent()) {
            if (exposed(*n)) {
                named.push_back(n);
            }
        }
        // Outermost first, so that each item's parent is already there; nothing below a row.
        const auto speaker = std::find_if(named.rbegin(), named.rend(), [](const Node* n) {
            return speaksForAll(n->accessible()->role);
        });
        if (speaker != named.rend()) {
            named.erase(named.begin(), std::prev(speaker.base()));
        }
        int parent = -1;
        for (auto it = named.rbegin(); it != named.rend(); ++it) {
            parent = itemFor(**it, parent);
            AccessibleItem& item = found_[static_cast<std::size_t>(parent)].item;
            item.bounds = item.bounds.isNull() ? shown : item.bounds.united(shown);
            item.tappable = item.tappable || (tappableRole(item.info.role) && drawn.listening);
            found_[static_cast<std::size_t>(parent)].lastDrawn = order;
        }
        if (drawn.node.kind() != NodeKind::Text || exposed(drawn.node)) {
            return;
        }
        // A named row or button speaks for the texts drawn inside it.
        const bool spokenFor = std::any_of(named.begin(), named.end(), [](const Node* n) {
            return !isContainer(n->accessible()->role);
        });
        const auto& text = static_cast<const TextNode&>(drawn.node);
        if (spokenFor || text.text().find_first_not_of(" \t\n") == std::string::npos) {
            return;
        }
        AccessibleItem item;
        item.node = drawn.node.weak_from_this();
        item.key = &drawn.node;
        item.info.role = AccessibleRole::StaticText;
        item.info.name = text.text();
        item.bounds = shown;
        found_[static_cast<std::size_t>(add(std::move(item), parent))].lastDrawn = order;
    }

    const std::vector<int>& tops() const { return tops_; }

private:
    int itemFor(const Node& node, int parent) {
        if (const auto it = index_.find(&node); it != index_.end()) {
            return it->second;
        }
        AccessibleItem item;
        item.node = node.weak_from_this();
        item.key = &node;
        item.info = *node.accessible();
        const int at = add(std::move(item), parent);
        index_.emplace(&node, at);
        return at;
    }

    int add(AccessibleItem item, int parent) {
        const int at = static_cast<int>(found_.size());
        item.parent = parent;
        found_.push_back({std::move(item), {}});
        (parent < 0 ? tops_ : found_[static_cast<std::size_t>(parent)].children).push_back(at);
        return at;
    }

    std::vector<Found>& found_;
    std::vector<Cover>& covers_;
    int& drawnCount_;
    std::unordered_map<const Node*, int> index_;
    std::vector<int> tops_;
};

// Top to bottom, then left to right: items whose tops lie above the middle of a line's first
// item read as part of that line.
void sortIntoReadingOrder(std::vector<int>& ids, const std::vector<Found>& found) {
    const auto box = [&](int id) { return found[static_cast<std::size_t>(id)].item.bounds; };
    std::stable_sort(ids.begin(), ids.end(),
                     [&](int a, int b) { return box(a).top() < box(b).top(); });
    for (auto line = ids.begin(); line != ids.end();) {
        const double middle = box(*line).center().y();
        auto end = std::find_if(line, ids.end(), [&](int id) { return box(id).top() >= middle; });
        if (end == line) {
            ++end;
        }
        std::stable_sort(line, end, [&](int a, int b) { return box(a).left() < box(b).left(); });
        line = end;
    }
}

bool inside(const Node* node, const Node* around) {
    for (const Node* n = node; n; n = n->parent()) {
        if (n == around) {
            return true;
        }
    }
    return false;
}

bool covered(const Found& entry, const std::vector<Cover>& covers) {
    const QPointF middle = entry.item.bounds.center();
    return std::any_of(covers.begin(), covers.end(), [&](const Cover& cover) {
        return cover.drawn > entry.lastDrawn && cover.shown.contains(middle) &&
               !inside(cover.node, entry.item.key);
    });
}

// A covered item goes with everything inside it.
void flatten(const std::vector<int>& ids, int parent, std::vector<Found>& found,
             const std::vector<Cover>& covers, std::vector<AccessibleItem>& out) {
    // Covered items go before the order is found: a covered list would make one line of all
    // that lies beside its height.
    std::vector<int> ordered;
    std::copy_if(ids.begin(), ids.end(), std::back_inserter(ordered),
                 [&](int id) { return !covered(found[static_cast<std::size_t>(id)], covers); });
    sortIntoReadingOrder(ordered, found);
    for (const int id : ordered) {
        Found& entry = found[static_cast<std::size_t>(id)];
        entry.item.parent = parent;
        const int at = static_cast<int>(out.size());
        out.push_back(entry.item);
        flatten(entry.children, at, found, covers, out);
    }
}

} // namespace

bool isContainer(AccessibleRole role) {
    return role == AccessibleRole::List || role == AccessibleRole::Table ||
           role == AccessibleRole::TabBar;
}

const char* roleName(AccessibleRole role) {
    switch (role) {
    case AccessibleRole::None:
        return "";
    case AccessibleRole::Button:
        return "button";
    case AccessibleRole::ListItem:
        return "list_item";
    case AccessibleRole::TableRow:
        return "table_row";
    case AccessibleRole::PageTab:
        return "page_tab";
    case AccessibleRole::List:
        return "list";
    case AccessibleRole::Table:
        return "table";
    case AccessibleRole::TabBar:
        return "tab_bar";
    case AccessibleRole::StaticText:
        return "static_text";
    case AccessibleRole::Dialog:
        return "dialog";
    }
    return "";
}

std::vector<int> AccessibleTree::childrenOf(int parent) const {
    std::vector<int> children;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].parent == parent) {
            children.push_back(static_cast<int>(i));
        }
    }
    return children;
}

int AccessibleTree::indexOf(const Node* node) const {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].key == node && !items[i].node.expired()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AccessibleTree::containerOf(int index) const {
    for (int at = items[static_cast<std::size_t>(index)].parent; at >= 0;
         at = items[static_cast<std::size_t>(at)].parent) {
        if (isContainer(items[static_cast<std::size_t>(at)].info.role)) {
            return at;
        }
    }
    return -1;
}

AccessibleTree readAccessibleTree(const Display& display) {
    const QRectF area = display.canvas().visibleArea();
    // The overlay's alerts lie above the whole app and are read after it; what covers an item
    // may lie in either layer, so both are read before either is put in order.
    std::vector<Found> app;
    std::vector<Found> overlay;
    std::vector<Cover> covers;
    int drawnCount = 0;
    LayerReader appReader(app, covers, drawnCount);
    forEachDrawn(display.root(), area, [&](const DrawnNode& drawn) { appReader.visit(drawn); });
    LayerReader overlayReader(overlay, covers, drawnCount);
    forEachDrawn(display.overlay(), area,
                 [&](const DrawnNode& drawn) { overlayReader.visit(drawn); });
    AccessibleTree tree;
    flatten(appReader.tops(), -1, app, covers, tree.items);
    flatten(overlayReader.tops(), -1, overlay, covers, tree.items);
    return tree;
}

} // namespace velmora::platform
