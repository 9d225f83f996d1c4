// SPDX-License-Identifier: MIT
#include "platform/accessibility/spoken_info.h"
#include "platform/dialogs/alerts.h"
#include "platform/input/keyboard_focus.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget_fixture.h"

#include <map>
#include <string>

namespace velmora::testing {
namespace {

class KeyboardFocusTest : public WidgetTest {
protected:
    // A tappable named block that counts its taps.
    std::shared_ptr<Group> block(Group* parent, QPointF centre, const std::string& name,
                                 AccessibleRole role = AccessibleRole::Button,
                                 QSizeF size = {200, 80}) {
        auto group = display.newGroup(parent);
        display.newRect(group.get(), centre.x(), centre.y(), size.width(), size.height())
            ->setFill({0.3f, 0.3f, 0.3f, 1});
        group->setAccessible(spoken(role, name));
        group->setTouchHandler([this, name](const TouchEvent& e) {
            if (e.phase == TouchPhase::Ended) {
                ++taps[name];
            }
            return true;
        });
        return group;
    }

    std::string focusedName() const {
        const Node* node = keyboard.focused();
        return node && node->accessible() ? node->accessible()->name : "";
    }

    // The ring as drawn: its rectangle on the canvas, or none.
    std::optional<QRectF> ring() const {
        std::optional<QRectF> found;
        forEachDrawn(display.overlay(), display.canvas().visibleArea(),
                     [&](const DrawnNode& d) { found = d.bounds; });
        return found;
    }

    // A list of `count` rows 100 high in a scroll view from y 200 to 500, and a button beside.
    std::shared_ptr<ScrollView> list(int count) {
        ScrollViewOptions options;
        options.left = 96;
        options.top = 200;
        options.width = 576;
        options.height = 300;
        auto view = ScrollView::create(context, &display.root(), options);
        view->content().setAccessible(spoken(AccessibleRole::List, "Matches"));
        for (int i = 0; i < count; ++i) {
            block(&view->content(), {288, 50 + 100.0 * i}, "row " + std::to_string(i),
                  AccessibleRole::ListItem, {576, 100});
        }
        return view;
    }

    KeyboardFocus keyboard{display, input};
    std::map<std::string, int> taps;
};

TEST_F(KeyboardFocusTest, TabGoesThroughWhatATapReachesInReadingOrderAndWrapsAround) {
    block(&display.root(), {500, 100}, "refresh");
    block(&display.root(), {200, 100}, "menu");
    block(&display.root(), {384, 600}, "below");
    // A panel that takes touches covers this one, as the side menu covers the screen.
    block(&display.root(), {384, 900}, "covered");
    display.newRect(&display.root(), 384, 900, 576, 120)->setTouchHandler([](const TouchEvent&) {
        return true;
    });

    const std::vector<std::pair<FocusKey, std::string>> steps{
        {FocusKey::Next, "menu"}, {FocusKey::Next, "refresh"},   {FocusKey::Next, "below"},
        {FocusKey::Next, "menu"}, {FocusKey::Previous, "below"}, {FocusKey::Previous, "refresh"},
    };
    for (const auto& [key, expected] : steps) {
        EXPECT_TRUE(keyboard.key(key));
        EXPECT_EQ(focusedName(), expected);
    }
}

TEST_F(KeyboardFocusTest, WhileAnAlertShowsOnlyItsButtonsTakeTheFocus) {
    block(&display.root(), {384, 300}, "beneath");
    Alerts alerts(display, input);
    int pressed = 0;
    alerts.show({"Velmora", "No connection", {"OK", "Try again"}},
                [&](const AlertEvent& e) { pressed = e.index; });

    keyboard.key(FocusKey::Next);
    EXPECT_EQ(focusedName(), "OK");
    keyboard.key(FocusKey::Next);
    EXPECT_EQ(focusedName(), "Try again");
    keyboard.key(FocusKey::Next);
    EXPECT_EQ(focusedName(), "OK");
    keyboard.key(FocusKey::Previous);
    EXPECT_TRUE(keyboard.key(FocusKey::Press));
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(taps["beneath"], 0);
}

TEST_F(KeyboardFocusTest, EnterTapsTheFocusAndTheRingShowsOnlyAfterAKeyUntilATouch) {
    block(&display.root(), {384, 300}, "menu");
    EXPECT_FALSE(keyboard.key(FocusKey::Press)) << "nothing is focused yet";
    EXPECT_FALSE(ring()) << "a key that found nothing draws no ring";

    keyboard.key(FocusKey::Next);
    ASSERT_TRUE(ring());
    EXPECT_TRUE(ring()->contains(QRectF(284, 260, 200, 80)));
    keyboard.key(FocusKey::Press);
    EXPECT_EQ(taps["menu"], 1);
    EXPECT_TRUE(ring()) << "the keyboard's own tap keeps the ring";

    tap({384, 300});
    EXPECT_EQ(taps["menu"], 2);
    keyboard.refresh();
    EXPECT_FALSE(ring()) << "a touch hides it";
    keyboard.key(FocusKey::Press);
    EXPECT_EQ(taps["menu"], 3);
    EXPECT_TRUE(ring());
}

TEST_F(KeyboardFocusTest, NoRingIsDrawnWhileNoKeyIsUsed) {
    block(&display.root(), {384, 300}, "menu");
    tap({384, 300});
    keyboard.refresh();
    EXPECT_FALSE(ring());
    EXPECT_EQ(display.overlay().size(), 0u);
}

TEST_F(KeyboardFocusTest, ArrowsStayInTheListAndBringTheNextRowIntoView) {
    auto view = list(6);
    block(&display.root(), {384, 700}, "outside");
    keyboard.key(FocusKey::Next);
    ASSERT_EQ(focusedName(), "row 0");
    keyboard.key(FocusKey::Down);
    keyboard.key(FocusKey::Down);
    EXPECT_EQ(focusedName(), "row 2");
    EXPECT_DOUBLE_EQ(view->scrollPosition(), 0);
    // Row 3 lies below the frame's edge: the list scrolls to show it whole.
    keyboard.key(FocusKey::Down);
    EXPECT_EQ(focusedName(), "row 3");
    EXPECT_DOUBLE_EQ(view->scrollPosition(), 100);
    keyboard.key(FocusKey::Down);
    keyboard.key(FocusKey::Down);
    EXPECT_EQ(focusedName(), "row 5");
    EXPECT_FALSE(keyboard.key(FocusKey::Down)) << "the last row: nothing further";
    EXPECT_EQ(focusedName(), "row 5");
    keyboard.key(FocusKey::Up);
    EXPECT_EQ(focusedName(), "row 4");
}

TEST_F(KeyboardFocusTest, DownScrollsPastAHeaderUntilTheRowUnderABannerCanBeReached) {
    auto view = list(0);
    for (const auto& [name, top] :
         {std::pair{"row 0", 0.0}, {"row 1", 100.0}, {"row 2", 280.0}, {"row 3", 380.0}}) {
        block(&view->content(), {288, top + 50}, name, AccessibleRole::ListItem, {576, 100});
    }
    // The day's header between rows 1 and 2, and a banner over the list's foot that takes
    // touches: row 2 first shows under the banner, out of a tap's reach.
    display.newRect(&view->content(), 288, 240, 576, 80)->setFill({0.1f, 0.1f, 0.1f, 1});
    display.setFooterTop(440);
    display.newRect(&display.root(), 384, 470, 576, 60)->setTouchHandler([](const TouchEvent&) {
        return true;
    });

    keyboard.key(FocusKey::Next);
    keyboard.key(FocusKey::Down);
    ASSERT_EQ(focusedName(), "row 1");
    EXPECT_TRUE(keyboard.key(FocusKey::Down));
    EXPECT_EQ(focusedName(), "row 2");
    keyboard.key(FocusKey::Down);
    EXPECT_EQ(focusedName(), "row 3");
    EXPECT_FALSE(keyboard.key(FocusKey::Down)) << "the last row: nothing further";
    keyboard.key(FocusKey::Up);
    keyboard.key(FocusKey::Up);
    EXPECT_EQ(focusedName(), "row 1");
}

TEST_F(KeyboardFocusTest, ArrowsScrollATabBarSidewaysToTheTabsBeyondItsEdges) {
    ScrollViewOptions options;
    options.direction = ScrollDirection::Horizontal;
    options.left = 96;
    options.top = 100;
    options.width = 576;
    options.height = 85;
    auto bar = ScrollView::create(context, &display.root(), options);
    bar->content().setAccessible(spoken(AccessibleRole::TabBar, "Tabs"));
    for (int i = 0; i < 4; ++i) {
        block(&bar->content(), {100 + 200.0 * i, 42}, "tab " + std::to_string(i),
              AccessibleRole::PageTab, {200, 85});
    }

    keyboard.key(FocusKey::Next);
    keyboard.key(FocusKey::Down);
    keyboard.key(FocusKey::Down);
    ASSERT_EQ(focusedName(), "tab 2");
    // Tab 3 starts past the bar's right edge.
    EXPECT_TRUE(keyboard.key(FocusKey::Down));
    EXPECT_EQ(focusedName(), "tab 3");
    EXPECT_DOUBLE_EQ(bar->scrollPosition(), bar->maxScrollPosition());
    // Tab 0 is now past its left edge.
    for (const std::string expected : {"tab 2", "tab 1", "tab 0"}) {
        EXPECT_TRUE(keyboard.key(FocusKey::Up));
        EXPECT_EQ(focusedName(), expected);
    }
    EXPECT_DOUBLE_EQ(bar->scrollPosition(), 0);
}

TEST_F(KeyboardFocusTest, PageKeysScrollTheFocusedListAndTheFocusStaysInIt) {
    auto view = list(12);
    keyboard.key(FocusKey::Next);
    ASSERT_EQ(focusedName(), "row 0");
    EXPECT_TRUE(keyboard.key(FocusKey::PageDown));
    EXPECT_DOUBLE_EQ(view->scrollPosition(), 270);
    EXPECT_EQ(focusedName(), "row 2") << "the first row the list shows now";
    EXPECT_TRUE(keyboard.key(FocusKey::End));
    EXPECT_DOUBLE_EQ(view->scrollPosition(), view->maxScrollPosition());
    EXPECT_EQ(focusedName(), "row 11");
    EXPECT_TRUE(keyboard.key(FocusKey::Home));
    EXPECT_DOUBLE_EQ(view->scrollPosition(), 0);
    EXPECT_EQ(focusedName(), "row 0");
    EXPECT_FALSE(keyboard.key(FocusKey::PageUp)) << "already at the top";
}

TEST_F(KeyboardFocusTest, ADetailOpenedByEnterTakesTheFocusAndGivesItBackOnClose) {
    std::shared_ptr<Group> detail;
    auto rowGroup = block(&display.root(), {384, 500}, "Liverpool 1, Napoli 0, minute 67",
                          AccessibleRole::ListItem, {576, 100});
    block(&display.root(), {200, 100}, "menu");
    rowGroup->setTouchHandler([&](const TouchEvent& e) {
        if (e.phase == TouchPhase::Ended) {
            // The detail covers the list beneath the top bar and swallows its touches.
            detail = display.newGroup(&display.root());
            display.newRect(detail.get(), 384, 600, 576, 800)
                ->setTouchHandler([](const TouchEvent&) { return true; });
            block(detail.get(), {300, 300}, "back");
        }
        return true;
    });
    keyboard.key(FocusKey::Next);
    keyboard.key(FocusKey::Next);
    ASSERT_EQ(focusedName(), "Liverpool 1, Napoli 0, minute 67");
    keyboard.key(FocusKey::Press);
    keyboard.refresh();
    EXPECT_EQ(focusedName(), "back") << "not the menu, which was there before";
    ASSERT_TRUE(ring());
    EXPECT_TRUE(ring()->contains(QRectF(200, 260, 200, 80)));

    detail->removeFromParent();
    detail.reset();
    keyboard.refresh();
    EXPECT_EQ(focusedName(), "Liverpool 1, Napoli 0, minute 67");
}

TEST(FocusKeyNames, TheDriverNamesEachKeyAndNothingElse) {
    const std::vector<std::pair<std::string, std::optional<FocusKey>>> cases{
        {"tab", FocusKey::Next},
        {"shift-tab", FocusKey::Previous},
        {"enter", FocusKey::Press},
        {"space", FocusKey::Press},
        {"up", FocusKey::Up},
        {"down", FocusKey::Down},
        {"page-down", FocusKey::PageDown},
        {"page-up", FocusKey::PageUp},
        {"home", FocusKey::Home},
        {"end", FocusKey::End},
        {"back", std::nullopt},
        {"Tab", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(focusKeyNamed(name), key) << name;
    }
}

} // namespace
} // namespace velmora::testing
