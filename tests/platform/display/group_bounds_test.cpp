// SPDX-License-Identifier: MIT
#include "platform/display/display.h"
#include "platform/display/drawn.h"

#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

// A group's bounds are kept between frames; every change below it must show in them at once,
// however deep the change and whatever was asked before.
TEST(GroupBounds, FollowEveryChangeBelowTheGroup) {
    Display display(VELMORA_RESOURCES_DIR, "", QSize(768, 1024));
    auto outer = display.newGroup(&display.root());
    auto inner = display.newGroup(outer.get());
    auto box = display.newRect(inner.get(), 50, 50, 100, 100); // 0..100 each way
    auto other = display.newRect(outer.get(), 0, 0, 10, 10);   // -5..5
    // Has no parent yet, so its rectangle, 490 to 510 each way, stays out of the outer bounds
    // until the group is moved in.
    auto spare = display.newGroup(nullptr);
    auto far = display.newRect(spare.get(), 500, 500, 20, 20);

    struct Step {
        const char* what;
        std::function<void()> change;
        QRectF expected;
    };
    // The steps build on one another, so their order matters. Moved to (150, 50), the box spans
    // 100..200 by 0..100; scaled by 2 it spans 200..400 by 0..200, and joined with the small
    // rectangle from -5 that gives 405 by 205. The move made while hidden shows only later:
    // 950..1050 doubled ends at 2100, hence 2105.
    const Step steps[] = {
        {"as built", [] {}, QRectF(-5, -5, 105, 105)},
        {"a leaf two levels down moves", [&] { box->setPosition(150, 50); },
         QRectF(-5, -5, 205, 105)},
        {"the inner group is scaled", [&] { inner->setScale(2, 2); }, QRectF(-5, -5, 405, 205)},
        {"the inner group is hidden", [&] { inner->setVisible(false); }, QRectF(-5, -5, 10, 10)},
        {"a hidden leaf moves", [&] { box->setPosition(1000, 1000); }, QRectF(-5, -5, 10, 10)},
        {"the inner group shows again", [&] { inner->setVisible(true); },
         QRectF(-5, -5, 2105, 2105)},
        {"a leaf is resized", [&] { other->setSize(40, 40); }, QRectF(-20, -20, 2120, 2120)},
        {"a group is moved in", [&] { outer->insert(spare); }, QRectF(-20, -20, 2120, 2120)},
        {"the inner group leaves", [&] { outer->remove(inner.get()); }, QRectF(-20, -20, 530, 530)},
        {"a leaf is moved to another parent", [&] { inner->insert(far); },
         QRectF(-20, -20, 40, 40)},
        {"the group is clipped", [&] { outer->setClip(QRectF(0, 0, 10, 10)); },
         QRectF(0, 0, 10, 10)},
        {"everything goes",
         [&] {
             outer->setClip(std::nullopt);
             outer->clear();
         },
         QRectF()},
    };
    for (const Step& step : steps) {
        // Asking first keeps the bounds, so a change that failed to forget them would show.
        outer->localBounds();
        step.change();
        EXPECT_EQ(outer->localBounds(), step.expected) << step.what;
    }
}

TEST(GroupBounds, TextChangesReachTheGroupsAbove) {
    Display display(VELMORA_RESOURCES_DIR, "", QSize(768, 1024));
    auto row = display.newGroup(&display.root());
    auto label = display.newText(row.get(), "--", 0, 0, {"Helvetica", 19, 0, TextAlign::Left});
    // This first question also makes the row keep its bounds, which the longer text must then
    // replace.
    const double narrow = row->localBounds().width();
    label->setText("104:59 and more");
    EXPECT_GT(row->localBounds().width(), narrow);
    EXPECT_EQ(row->localBounds().width(), label->width());
}

// A text that keeps its size (a clock's next second) leaves the bounds above as they were known;
// every other change of its words must still reach them, one kept bounds after another.
TEST(GroupBounds, FollowATextWhateverItsNewWidth) {
    Display display(VELMORA_RESOURCES_DIR, "", QSize(768, 1024));
    auto list = display.newGroup(&display.root());
    auto row = display.newGroup(list.get());
    row->setPosition(10, 50);
    auto label =
        display.newText(row.get(), "31:02", 200, 0, {"Helvetica", 19, 0, TextAlign::Center});
    const double digits = label->width();
    // Neighbouring texts cover equal, narrower and wider cases: "31:03" is as wide as the text
    // before it, "1" shrinks and "31:04" grows again.
    for (const char* text : {"31:03", "1", "31:04", "Entretiempo 45+2'", "90:00", "90:01"}) {
        list->localBounds();
        label->setText(text);
        // Worked out from the label itself, then carried through the row's offset of (10, 50), so
        // neither group's kept bounds feed the expected value.
        const QRectF expected = label->localTransform().mapRect(label->localBounds());
        EXPECT_EQ(row->localBounds(), expected) << text;
        EXPECT_EQ(list->localBounds(), row->localTransform().mapRect(expected)) << text;
    }
    EXPECT_EQ(label->width(), digits) << "the clock's digits are all as wide";
}

TEST(GroupBounds, GroupsOutsideTheVisibleAreaAreSkippedButNothingVisibleIs) {
    Display display(VELMORA_RESOURCES_DIR, "", QSize(768, 1024));
    auto content = display.newGroup(&display.root());
    for (int i = 0; i < 30; ++i) {
        auto row = display.newGroup(content.get());
        row->setPosition(0, 100.0 * i);
        // Row i covers 100i to 100i + 100 in the content, with one rectangle each, so the count
        // equals the rows reached.
        display.newRect(row.get(), 384, 50, 768, 100);
    }
    const auto count = [&] {
        int drawn = 0;
        forEachDrawn(display.root(), display.canvas().visibleArea(),
                     [&](const DrawnNode&) { ++drawn; });
        return drawn;
    };
    EXPECT_EQ(count(), 11) << "rows 0 to 10 touch the 1024 units shown";
    content->setPosition(0, -1500);
    EXPECT_EQ(count(), 11) << "rows 15 to 25";
    // Row 29 now spans -50 to 50, while row 28 ends at -50, above the screen.
    content->setPosition(0, -2950);
    EXPECT_EQ(count(), 1);
}

} // namespace
} // namespace velmora::platform
