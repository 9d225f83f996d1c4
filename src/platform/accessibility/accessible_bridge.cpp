// SPDX-License-Identifier: MIT
#include "platform/accessibility/accessible_bridge.h"

#include <QAccessibleObject>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <unordered_set>

namespace velmora::platform {
namespace {

std::unordered_map<const QObject*, AccessibleBridge*>& bridges() {
    static std::unordered_map<const QObject*, AccessibleBridge*> map;
    return map;
}

AccessibleBridge* bridgeOf(const QObject* window) {
    const auto it = bridges().find(window);
    return it == bridges().end() ? nullptr : it->second;
}

QAccessible::Role qtRole(AccessibleRole role) {
    switch (role) {
    case AccessibleRole::None:
        return QAccessible::NoRole;
    case AccessibleRole::Button:
        return QAccessible::Button;
    case AccessibleRole::ListItem:
        return QAccessible::ListItem;
    case AccessibleRole::TableRow:
        return QAccessible::Row;
    case AccessibleRole::PageTab:
        return QAccessible::PageTab;
    case AccessibleRole::List:
        return QAccessible::List;
    case AccessibleRole::Table:
        return QAccessible::Table;
    case AccessibleRole::TabBar:
        return QAccessible::PageTabList;
    case AccessibleRole::StaticText:
        return QAccessible::StaticText;
    case AccessibleRole::Dialog:
        return QAccessible::Dialog;
    }
    return QAccessible::NoRole;
}

QAccessibleInterface* childAtPoint(const AccessibleBridge& bridge, const std::vector<int>& children,
                                   int x, int y,
                                   const std::function<QAccessibleInterface*(int)>& interfaceOf) {
    // Later siblings lie further down or to the right, and an alert after the app: the last one
    // containing the point is the one on top.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const auto& item = bridge.tree().items[static_cast<std::size_t>(*it)];
        if (bridge.screenRect(item.bounds).contains(x, y)) {
            return interfaceOf(*it);
        }
    }
    return nullptr;
}

// The window itself: its children are the top-level items of the tree.
class WindowInterface : public QAccessibleObject {
public:
    explicit WindowInterface(QWindow* window) : QAccessibleObject(window) {}

    QWindow* window() const override { return static_cast<QWindow*>(object()); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(QGuiApplication::instance());
    }
    int childCount() const override {
        const AccessibleBridge* bridge = bridgeOf(object());
        return bridge ? static_cast<int>(bridge->childrenOf(-1).size()) : 0;
    }
    QAccessibleInterface* child(int index) const override {
        AccessibleBridge* bridge = bridgeOf(object());
        if (!bridge || index < 0 || index >= childCount()) {
            return nullptr;
        }
        return bridge->interfaceOf(bridge->childrenOf(-1)[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (this->child(i) == child) {
                return i;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        AccessibleBridge* bridge = bridgeOf(object());
        if (!bridge) {
            return nullptr;
        }
        return childAtPoint(*bridge, bridge->childrenOf(-1), x, y,
                            [bridge](int i) { return bridge->interfaceOf(i); });
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? window()->title() : QString();
    }
    QRect rect() const override { return window()->frameGeometry(); }
    QAccessible::Role role() const override { return QAccessible::Window; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.active = window()->isActive();
        s.focused = window()->isActive();
        s.invisible = !window()->isVisible();
        return s;
    }
};

QAccessibleInterface* windowFactory(const QString&, QObject* object) {
    if (bridgeOf(object)) {
        return new WindowInterface(static_cast<QWindow*>(object));
    }
    return nullptr;
}

} // namespace

// One exposed item, kept for as long as its node is exposed; it reads what it says from the
// tree as last read, so a renamed row is the same object to the reader.
class AccessibleItemInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleItemInterface(AccessibleBridge& bridge, const Node* key)
        : bridge_(bridge), key_(key) {}

    bool isValid() const override { return index() >= 0; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return &bridge_.window(); }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int x, int y) const override {
        return index() < 0 ? nullptr
                           : childAtPoint(bridge_, bridge_.childrenOf(index()), x, y,
                                          [this](int i) { return bridge_.interfaceOf(i); });
    }
    QAccessibleInterface* parent() const override {
        const int at = index();
        if (at < 0) {
            return nullptr;
        }
        const int parent = item().parent;
        return parent < 0 ? bridge_.root() : bridge_.interfaceOf(parent);
    }
    QAccessibleInterface* child(int i) const override {
        if (index() < 0) {
            return nullptr;
        }
        const std::vector<int>& children = bridge_.childrenOf(index());
        return i < 0 || i >= static_cast<int>(children.size())
                   ? nullptr
                   : bridge_.interfaceOf(children[static_cast<std::size_t>(i)]);
    }
    int childCount() const override {
        return index() < 0 ? 0 : static_cast<int>(bridge_.childrenOf(index()).size());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (this->child(i) == child) {
                return i;
            }
        }
        return -1;
    }
    QString text(QAccessible::Text t) const override {
        if (index() < 0) {
            return {};
        }
        switch (t) {
        case QAccessible::Name:
            return QString::fromStdString(item().info.name);
        case QAccessible::Description:
            return QString::fromStdString(item().info.description);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        return index() < 0 ? QRect() : bridge_.screenRect(item().bounds);
    }
    QAccessible::Role role() const override {
        return index() < 0 ? QAccessible::NoRole : qtRole(item().info.role);
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (index() < 0) {
            s.invalid = true;
            return s;
        }
        const AccessibleItem& it = item();
        s.focusable = it.tappable;
        s.focused = bridge_.focused(key_);
        if (it.info.selected) {
            s.selectable = true;
            s.selected = *it.info.selected;
        }
        if (it.info.checked) {
            s.checkable = true;
            s.checked = *it.info.checked;
        }
        s.readOnly = it.info.role == AccessibleRole::StaticText;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface && index() >= 0 && item().tappable) {
            return static_cast<QAccessibleActionInterface*>(this);
        }
        return nullptr;
    }

    QStringList actionNames() const override {
        return index() >= 0 && item().tappable ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && index() >= 0 && item().tappable) {
            bridge_.press(key_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    int index() const { return bridge_.indexOf(key_); }
    const AccessibleItem& item() const {
        return bridge_.tree().items[static_cast<std::size_t>(index())];
    }

    AccessibleBridge& bridge_;
    const Node* key_;
};

AccessibleBridge::AccessibleBridge(QWindow& window, Display& display, Runtime& runtime,
                                   KeyboardFocus& keyboard,
                                   std::function<QRect(const QRectF&)> toScreen, EventSink sink)
    : window_(window), display_(display), runtime_(runtime), keyboard_(keyboard),
      toScreen_(std::move(toScreen)), sink_(std::move(sink)) {
    if (bridges().empty()) {
        QAccessible::installFactory(windowFactory);
    }
    bridges()[&window_] = this;
    keyboard_.setFocusListener([this](const Node* node) { pendingFocus_ = node; });
    children_.emplace_back();
}

AccessibleBridge::~AccessibleBridge() {
    keyboard_.setFocusListener({});
    for (const auto& [key, registered] : registered_) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(registered.interface));
    }
    bridges().erase(&window_);
    if (bridges().empty()) {
        QAccessible::removeFactory(windowFactory);
    }
}

QAccessibleInterface* AccessibleBridge::root() const {
    return QAccessible::queryAccessibleInterface(&window_);
}

const std::vector<int>& AccessibleBridge::childrenOf(int parent) const {
    return parent < 0 ? tops_ : children_[static_cast<std::size_t>(parent)];
}

int AccessibleBridge::indexOf(const Node* node) const {
    const auto it = index_.find(node);
    return it == index_.end() ? -1 : it->second;
}

QAccessibleInterface* AccessibleBridge::interfaceOf(int index) {
    const AccessibleItem& item = tree_.items[static_cast<std::size_t>(index)];
    if (const auto it = registered_.find(item.key); it != registered_.end()) {
        return it->second.interface;
    }
    auto* made = new AccessibleItemInterface(*this, item.key);
    QAccessible::registerAccessibleInterface(made);
    registered_.emplace(item.key, Registered{item.node, made});
    return made;
}

void AccessibleBridge::press(const Node* node) {
    if (const int at = indexOf(node); at >= 0) {
        keyboard_.press(tree_.items[static_cast<std::size_t>(at)]);
    }
}

void AccessibleBridge::update() {
    if (QAccessible::isActive()) {
        followScreen();
    }
}

void AccessibleBridge::followScreen() {
    if (runtime_.timeMs() == checkedAtMs_) {
        return;
    }
    checkedAtMs_ = runtime_.timeMs();
    if (displayRevision() != seenDisplay_ || accessibleRevision() != seenAccessible_ ||
        pendingFocus_) {
        seenDisplay_ = displayRevision();
        seenAccessible_ = accessibleRevision();
        rebuild();
    }
    for (const Node* key : limit_.due(runtime_.timeMs())) {
        if (const int at = indexOf(key); at >= 0) {
            tell(interfaceOf(at), QAccessible::NameChanged);
        }
    }
}

void AccessibleBridge::tell(QAccessibleInterface* interface, QAccessible::Event type) {
    QAccessibleEvent event(interface, type);
    sink_ ? sink_(event) : QAccessible::updateAccessibility(&event);
}

void AccessibleBridge::forget(const Node* key) {
    const auto it = registered_.find(key);
    if (it == registered_.end()) {
        return;
    }
    tell(it->second.interface, QAccessible::ObjectDestroyed);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(it->second.interface));
    registered_.erase(it);
    limit_.forget(key);
}

void AccessibleBridge::rebuild() {
    AccessibleTree fresh = readAccessibleTree(display_);
    std::unordered_set<const Node*> present;
    for (const AccessibleItem& item : fresh.items) {
        present.insert(item.key);
    }
    // What went is told while its parent can still be found.
    std::vector<const Node*> gone;
    for (const auto& [key, registered] : registered_) {
        const auto node = registered.node.lock();
        if (!node || node.get() != key || !present.count(key)) {
            gone.push_back(key);
        }
    }
    // A reader keeps its own copy of each parent's children and hears only what came and went:
    // items that stayed but changed places (a detail's parts settling as it slides in) go and
    // come again, so that its copy keeps the reading order.
    std::unordered_set<const Node*> stayed;
    for (const AccessibleItem& item : tree_.items) {
        if (present.count(item.key)) {
            stayed.insert(item.key);
        }
    }
    const auto orderOf = [&stayed](const AccessibleTree& tree) {
        std::unordered_map<const Node*, std::vector<const Node*>> children;
        for (const AccessibleItem& item : tree.items) {
            if (stayed.count(item.key)) {
                const Node* parent = item.parent < 0
                                         ? nullptr
                                         : tree.items[static_cast<std::size_t>(item.parent)].key;
                children[parent].push_back(item.key);
            }
        }
        return children;
    };
    const auto wasOrder = orderOf(tree_);
    const auto nowOrder = orderOf(fresh);
    for (const auto& [parent, keys] : wasOrder) {
        const auto now = nowOrder.find(parent);
        if (now != nowOrder.end() && now->second == keys) {
            continue;
        }
        for (const Node* key : keys) {
            if (registered_.count(key) && std::find(gone.begin(), gone.end(), key) == gone.end()) {
                gone.push_back(key);
            }
        }
    }
    // The last first, so that each one's place among its siblings is still the one told.
    std::sort(gone.begin(), gone.end(),
              [this](const Node* a, const Node* b) { return indexOf(a) > indexOf(b); });
    for (const Node* key : gone) {
        forget(key);
    }
    std::unordered_map<const Node*, AccessibleItem> before;
    for (const AccessibleItem& item : tree_.items) {
        before.emplace(item.key, item);
    }
    tree_ = std::move(fresh);
    index_.clear();
    tops_.clear();
    children_.assign(tree_.items.size(), {});
    for (std::size_t i = 0; i < tree_.items.size(); ++i) {
        const AccessibleItem& item = tree_.items[i];
        index_.emplace(item.key, static_cast<int>(i));
        (item.parent < 0 ? tops_ : children_[static_cast<std::size_t>(item.parent)])
            .push_back(static_cast<int>(i));
    }
    const double now = runtime_.timeMs();
    for (std::size_t i = 0; i < tree_.items.size(); ++i) {
        const AccessibleItem& item = tree_.items[i];
        const auto was = before.find(item.key);
        QAccessibleInterface* interface = interfaceOf(static_cast<int>(i));
        if (was == before.end() || gone.end() != std::find(gone.begin(), gone.end(), item.key)) {
            tell(interface, QAccessible::ObjectCreated);
            continue;
        }
        const AccessibleInfo& old = was->second.info;
        if (old.name != item.info.name &&
            (item.info.role != AccessibleRole::StaticText || limit_.tellNow(item.key, now))) {
            tell(interface, QAccessible::NameChanged);
        }
        if (old.description != item.info.description) {
            tell(interface, QAccessible::DescriptionChanged);
        }
        QAccessible::State changed;
        changed.selected = old.selected != item.info.selected;
        changed.checked = old.checked != item.info.checked;
        changed.focusable = was->second.tappable != item.tappable;
        if (changed.selected || changed.checked || changed.focusable) {
            QAccessibleStateChangeEvent event(interface, changed);
            sink_ ? sink_(event) : QAccessible::updateAccessibility(&event);
        }
    }
    if (pendingFocus_) {
        if (const int at = indexOf(pendingFocus_); at >= 0) {
            tell(interfaceOf(at), QAccessible::Focus);
        }
        pendingFocus_ = nullptr;
    }
}

} // namespace velmora::platform
