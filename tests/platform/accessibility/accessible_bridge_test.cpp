// SPDX-License-Identifier: MIT
#include "platform/accessibility/accessible_bridge.h"
#include "platform/accessibility/spoken_info.h"
#include "platform/widgets/widget_fixture.h"

#include <QAccessibleEvent>
#include <QWindow>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

struct Heard {
    QAccessible::Event type;
    std::string name;
};

std::vector<Heard>& heard() {
    static std::vector<Heard> events;
    return events;
}

void record(QAccessibleEvent* event) {
    QAccessibleInterface* interface = event->accessibleInterface();
    heard().push_back(
        {event->type(), interface ? interface->text(QAccessible::Name).toStdString() : ""});
}

// The window's interface as a screen reader meets it, with the events it hears recorded.
class AccessibleBridgeTest : public WidgetTest {
protected:
    void SetUp() override { heard().clear(); }

    std::shared_ptr<Group> row(Group* parent, double y, const std::string& name) {
        auto group = display.newGroup(parent);
        display.newRect(group.get(), 384, y, 576, 100)->setFill({0.2f, 0.2f, 0.2f, 1});
        group->setAccessible(spoken(AccessibleRole::ListItem, name));
        group->setTouchHandler([this, name](const TouchEvent& e) {
            if (e.phase == TouchPhase::Ended) {
                tapped.push_back(name);
            }
            return true;
        });
        return group;
    }

    // The next frame's look at the screen.
    void frame() {
        runtime.step(Runtime::kFrameMs);
        bridge.followScreen();
    }

    std::vector<std::string> heardOf(QAccessible::Event type) const {
        std::vector<std::string> names;
        for (const Heard& h : heard()) {
            if (h.type == type) {
                names.push_back(h.name);
            }
        }
        return names;
    }

    QWindow window;
    KeyboardFocus keyboard{display, input};
    AccessibleBridge bridge{window,
                            display,
                            runtime,
                            keyboard,
                            [](const QRectF& canvas) { return canvas.toAlignedRect(); },
                            [](QAccessibleEvent& event) { record(&event); }};
    std::vector<std::string> tapped;
};

TEST_F(AccessibleBridgeTest, TheWindowHasTheTreeAsChildrenWithRolesNamesAndAPressAction) {
    TextStyle style{"Helvetica", 22, 0, TextAlign::Left, {1, 1, 1, 1}};
    display.newText(&display.root(), "TODAY", 150, 150, style);
    auto list = display.newGroup(&display.root());
    list->setAccessible(spoken(AccessibleRole::List, "Matches"));
    row(list.get(), 300, "Arsenal against Everton, 17:30");
    row(list.get(), 400, "Liverpool 1, Napoli 0, minute 67");
    frame();

    QAccessibleInterface* root = bridge.root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->role(), QAccessible::Window);
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(0)->role(), QAccessible::StaticText);
    EXPECT_EQ(root->child(0)->text(QAccessible::Name), "TODAY");
    QAccessibleInterface* matches = root->child(1);
    EXPECT_EQ(matches->role(), QAccessible::List);
    ASSERT_EQ(matches->childCount(), 2);
    QAccessibleInterface* second = matches->child(1);
    EXPECT_EQ(second->role(), QAccessible::ListItem);
    EXPECT_EQ(second->text(QAccessible::Name), "Liverpool 1, Napoli 0, minute 67");
    EXPECT_EQ(second->parent(), matches);
    EXPECT_EQ(second->rect(), QRect(96, 350, 576, 100));
    EXPECT_EQ(root->childAt(300, 400), matches);
    EXPECT_EQ(matches->childAt(300, 400), second);

    QAccessibleActionInterface* action = second->actionInterface();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(tapped, std::vector<std::string>{"Liverpool 1, Napoli 0, minute 67"});
    EXPECT_EQ(matches->actionInterface(), nullptr) << "a list is not pressed";
}

TEST_F(AccessibleBridgeTest, TheReaderHearsWhatCameWentWasRenamedAndWhereTheFocusWent) {
    auto first = row(&display.root(), 300, "Liverpool 0, Napoli 0, minute 66");
    auto second = row(&display.root(), 400, "Arsenal against Everton, 17:30");
    frame();
    EXPECT_EQ(heardOf(QAccessible::ObjectCreated),
              (std::vector<std::string>{"Liverpool 0, Napoli 0, minute 66",
                                        "Arsenal against Everton, 17:30"}));
    heard().clear();
    frame();
    EXPECT_TRUE(heard().empty()) << "nothing changed, nothing is said";

    first->setAccessible(spoken(AccessibleRole::ListItem, "Liverpool 1, Napoli 0, minute 67"));
    second->removeFromParent();
    keyboard.key(FocusKey::Next);
    frame();
    EXPECT_EQ(heardOf(QAccessible::NameChanged),
              std::vector<std::string>{"Liverpool 1, Napoli 0, minute 67"});
    EXPECT_EQ(heardOf(QAccessible::ObjectDestroyed),
              std::vector<std::string>{"Arsenal against Everton, 17:30"});
    EXPECT_EQ(heardOf(QAccessible::Focus),
              std::vector<std::string>{"Liverpool 1, Napoli 0, minute 67"});
    EXPECT_TRUE(bridge.root()->child(0)->state().focused);
}

TEST_F(AccessibleBridgeTest, ItemsThatChangePlacesGoAndComeAgainInTheirNewOrder) {
    auto first = row(&display.root(), 300, "first");
    auto second = row(&display.root(), 400, "second");
    row(&display.root(), 700, "stays below");
    frame();
    heard().clear();
    first->setY(200);
    second->setY(-200);
    frame();
    EXPECT_EQ(heardOf(QAccessible::ObjectDestroyed),
              (std::vector<std::string>{"stays below", "second", "first"}))
        << "the last first, each at its place as told";
    EXPECT_EQ(heardOf(QAccessible::ObjectCreated),
              (std::vector<std::string>{"second", "first", "stays below"}));
    EXPECT_EQ(bridge.root()->child(0)->text(QAccessible::Name), "second");
}

TEST_F(AccessibleBridgeTest, ARunningClockIsAnnouncedOnceAMinute) {
    TextStyle style{"Helvetica", 22, 0, TextAlign::Left, {1, 1, 1, 1}};
    auto clock = display.newText(&display.root(), "67:00", 150, 150, style);
    frame();
    heard().clear();
    for (int second = 1; second <= 150; ++second) {
        runtime.advance(1000 - Runtime::kFrameMs);
        clock->setText("67:" + std::to_string(second));
        frame();
    }
    // At the first tick, then a minute later and a minute after that.
    EXPECT_EQ(heardOf(QAccessible::NameChanged).size(), 3u);
    EXPECT_EQ(bridge.root()->child(0)->text(QAccessible::Name), "67:150")
        << "asked, it always reads what shows";
}

} // namespace
} // namespace velmora::testing
