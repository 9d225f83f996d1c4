// SPDX-License-Identifier: MIT
#include "platform/accessibility/accessible_tree.h"
#include "platform/accessibility/spoken_info.h"
#include "platform/dialogs/alerts.h"
#include "platform/widgets/widget_fixture.h"

#include <string>
#include <vector>

namespace velmora::testing {
namespace {

class AccessibleTreeTest : public WidgetTest {
protected:
    TextStyle style{"Helvetica", 22, 0, TextAlign::Left, {1, 1, 1, 1}};

    std::shared_ptr<Group> row(Group* parent, double y, const std::string& name) {
        auto group = display.newGroup(parent);
        // The image button the row is drawn on is the row to the reader, not a second item.
        auto button = display.newGroup(group.get());
        display.newRect(button.get(), 384, y, 576, 100)->setFill({0.2f, 0.2f, 0.2f, 1});
        button->setAccessible(spoken(AccessibleRole::Button, ""));
        button->setTouchHandler([](const TouchEvent&) { return true; });
        display.newText(group.get(), name + " home", 200, y, style);
        display.newText(group.get(), name + " away", 500, y, style);
        group->setTouchHandler([](const TouchEvent&) { return true; });
        group->setAccessible(spoken(AccessibleRole::ListItem, name));
        return group;
    }

    // Each item as "role name" with its depth, in the tree's order.
    std::vector<std::string> outline() const {
        const AccessibleTree tree = readAccessibleTree(display);
        std::vector<std::string> lines;
        for (const AccessibleItem& item : tree.items) {
            std::string indent;
            for (int p = item.parent; p >= 0; p = tree.items[static_cast<std::size_t>(p)].parent) {
                indent += "  ";
            }
            lines.push_back(indent + roleName(item.info.role) + " " + item.info.name);
        }
        return lines;
    }
};

TEST_F(AccessibleTreeTest, NamedNodesSpeakForTheirTextsAndDecorationStaysOut) {
    display.newRect(&display.root(), 384, 512, 768, 1024)->setFill({0, 0, 0, 1});
    display.newText(&display.root(), "TODAY", 150, 150, style);
    auto list = display.newGroup(&display.root());
    list->setAccessible(spoken(AccessibleRole::List, "Matches"));
    display.newText(list.get(), "Group A", 150, 220, style);
    row(list.get(), 300, "Arsenal against Everton, 17:30");
    row(list.get(), 400, "Liverpool 1, Napoli 0, minute 67");
    display.newText(&display.root(), " ", 150, 900, style);

    EXPECT_EQ(outline(), (std::vector<std::string>{
                             "static_text TODAY",
                             "list Matches",
                             "  static_text Group A",
                             "  list_item Arsenal against Everton, 17:30",
                             "  list_item Liverpool 1, Napoli 0, minute 67",
                         }));
}

TEST_F(AccessibleTreeTest, ReadsTopToBottomThenLeftToRight) {
    // Inserted out of order; the two on one line differ a little in their tops.
    display.newText(&display.root(), "bottom", 150, 700, style);
    display.newText(&display.root(), "right", 500, 302, style);
    display.newText(&display.root(), "left", 150, 300, style);
    display.newText(&display.root(), "top", 400, 100, style);

    EXPECT_EQ(outline(), (std::vector<std::string>{"static_text top", "static_text left",
                                                   "static_text right", "static_text bottom"}));
}

TEST_F(AccessibleTreeTest, AMatchDetailReadsLineByLine) {
    // Where a match detail's parts lie, inserted in the order the detail builds them.
    const std::vector<std::pair<std::string, QRectF>> parts{
        {"date", {280, 40, 206, 23}},        {"stage", {203, 72, 360, 19}},
        {"score", {334, 132, 100, 56}},      {"home", {106, 210, 190, 21}},
        {"away", {472, 210, 190, 43}},       {"back", {101, 15, 90, 90}},
        {"summary", {96, 300, 288, 80}},     {"line-ups", {384, 300, 288, 80}},
        {"possession", {323, 408, 122, 25}}, {"home share", {126, 407, 48, 27}},
        {"away share", {594, 407, 48, 27}},  {"minute", {372, 541, 25, 21}},
        {"scorer", {484, 540, 200, 25}},
    };
    // Beneath it, the list it covers, as tall as the screen.
    auto list = display.newGroup(&display.root());
    list->setAccessible(spoken(AccessibleRole::List, "Matches"));
    display.newRect(list.get(), 384, 612, 576, 824)->setFill({0.1f, 0.1f, 0.1f, 1});
    display.newRect(&display.root(), 384, 512, 576, 1024)->setFill({0, 0, 0, 1});
    for (const auto& [name, box] : parts) {
        auto part = display.newGroup(&display.root());
        display.newRect(part.get(), box.center().x(), box.center().y(), box.width(), box.height())
            ->setFill({0.2f, 0.2f, 0.2f, 0.5f});
        part->setAccessible(spoken(AccessibleRole::Button, name));
    }
    EXPECT_EQ(outline(),
              (std::vector<std::string>{
                  "button back", "button date", "button stage", "button score", "button home",
                  "button away", "button summary", "button line-ups", "button home share",
                  "button possession", "button away share", "button minute", "button scorer"}));
}

TEST_F(AccessibleTreeTest, OnlyWhatTheScreenShowsIsExposedWithItsShownPart) {
    auto clipped = display.newGroup(&display.root());
    clipped->setClip(QRectF(96, 200, 576, 250));
    auto shown = row(clipped.get(), 300, "shown");
    auto cut = row(clipped.get(), 420, "cut");
    row(clipped.get(), 600, "scrolled away");
    row(&display.root(), 800, "hidden")->setVisible(false);
    row(&display.root(), 900, "transparent")->setAlpha(0);

    const AccessibleTree tree = readAccessibleTree(display);
    ASSERT_EQ(tree.items.size(), 2u);
    EXPECT_EQ(tree.items[0].info.name, "shown");
    EXPECT_EQ(tree.items[0].bounds, QRectF(96, 250, 576, 100));
    EXPECT_EQ(tree.items[1].info.name, "cut");
    // Only the 80 units above the clip's edge show.
    EXPECT_EQ(tree.items[1].bounds, QRectF(96, 370, 576, 80));
    EXPECT_EQ(tree.indexOf(cut.get()), 1);
}

TEST_F(AccessibleTreeTest, OnlyRowsTabsAndButtonsThatReactAreTappable) {
    row(&display.root(), 300, "reacts");
    auto still = display.newGroup(&display.root());
    display.newRect(still.get(), 384, 400, 576, 100)->setFill({0.2f, 0.2f, 0.2f, 1});
    still->setAccessible(spoken(AccessibleRole::ListItem, "turned off"));
    auto text = display.newText(&display.root(), "tap me", 150, 600, style);
    text->setTouchHandler([](const TouchEvent&) { return true; });

    const AccessibleTree tree = readAccessibleTree(display);
    ASSERT_EQ(tree.items.size(), 3u);
    EXPECT_TRUE(tree.items[0].tappable);
    EXPECT_FALSE(tree.items[1].tappable);
    EXPECT_FALSE(tree.items[2].tappable) << "a text stands on its own, it is read, not pressed";
}

TEST_F(AccessibleTreeTest, AnAlertIsADialogWithItsButtonsAfterTheApp) {
    display.newText(&display.root(), "beneath", 150, 500, style);
    Alerts alerts(display, input);
    alerts.show({"Velmora", "No connection", {"OK", "Try again"}}, {});

    // Modal: what lies beneath its backdrop is not read until it closes.
    EXPECT_EQ(outline(),
              (std::vector<std::string>{"dialog Velmora", "  button OK", "  button Try again"}));
    const AccessibleTree tree = readAccessibleTree(display);
    EXPECT_EQ(tree.items[0].info.description, "No connection");
    EXPECT_TRUE(tree.items[1].tappable);
}

TEST_F(AccessibleTreeTest, WhatATouchTakingLayerCoversStaysOutAndWhatItLeavesShowsStays) {
    auto list = display.newGroup(&display.root());
    list->setAccessible(spoken(AccessibleRole::List, "Matches"));
    row(list.get(), 300, "covered row");
    display.newText(&display.root(), "top bar", 384, 50, style);
    // A detail over everything below y 100, taking the touches there.
    auto detail = display.newGroup(&display.root());
    display.newRect(detail.get(), 384, 600, 576, 1000)->setTouchHandler([](const TouchEvent&) {
        return true;
    });
    display.newText(detail.get(), "AS MONACO", 200, 200, style);
    EXPECT_EQ(outline(),
              (std::vector<std::string>{"static_text top bar", "static_text AS MONACO"}));

    detail->removeFromParent();
    EXPECT_EQ(outline(), (std::vector<std::string>{"static_text top bar", "list Matches",
                                                   "  list_item covered row"}));

    // A solid panel hides the top bar without taking touches; a dimming veil does not.
    display.newRect(&display.root(), 384, 50, 576, 100)->setFill({0.5f, 0.5f, 0.5f, 0.6f});
    EXPECT_EQ(outline().front(), "static_text top bar");
    display.newRect(&display.root(), 384, 50, 576, 100)->setFill({0.1f, 0.1f, 0.1f, 1});
    EXPECT_EQ(outline().front(), "list Matches");
}

} // namespace
} // namespace velmora::testing
