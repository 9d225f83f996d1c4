// SPDX-License-Identifier: MIT
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget_button.h"
#include "widget_fixture.h"

#include <cmath>
#include <map>

namespace velmora::testing {
namespace {

// The frame of the list under test: the visible width, from y 200 down to 800.
constexpr double kLeft = 96, kTop = 200, kWidth = 576, kHeight = 600;
// Row i covers content y from i * 100 to (i + 1) * 100, so frame y 250 falls in row 2 while the
// list is unscrolled.
constexpr double kRowHeight = 100;

// Turns a point given from the frame's top-left corner into canvas units: (100, 250) becomes (196,
// 450). It takes no account of scrolling.
QPointF inView(double x, double y) {
    return {kLeft + x, kTop + y};
}

class ScrollViewTest : public WidgetTest {
protected:
    std::shared_ptr<ScrollView> makeView(bool bounce = true,
                                         ScrollDirection direction = ScrollDirection::Vertical) {
        ScrollViewOptions options;
        options.left = kLeft;
        options.top = kTop;
        options.width = kWidth;
        options.height = kHeight;
        options.bounce = bounce;
        options.direction = direction;
        options.listener = [this](const TouchEvent& e) { heard.push_back(e.phase); };
        return ScrollView::create(context, &display.root(), options);
    }

    // Rows 200 wide at the left of the content, one under the other, the way the match list
    // builds them: each hands its touch to the view once the finger has moved vertically.
    void addRows(ScrollView& view, int count) {
        for (int i = 0; i < count; ++i) {
            WidgetButtonOptions row;
            row.id = std::to_string(i);
            row.defaultFile = "images/row.png";
            row.overFile = "images/row_over.png";
            row.width = 200;
            row.height = kRowHeight;
            row.x = 100;
            // x and y place the row's centre: row 2 sits at y 50 + 200 = 250. With x 100 and width
            // 200 the rows end at content x 200, which leaves frame x 450 free for touches on
            // empty space.
            row.y = kRowHeight / 2 + i * kRowHeight;
            // The handler lives as long as its row, so a strong reference here would keep the view
            // alive after the test lets go of it.
            std::weak_ptr<ScrollView> weak = view.shared_from_this();
            row.onTouch = [this, weak](const TouchEvent& e, WidgetButton& button) {
                rowPhases[button.id()].push_back(e.phase);
                auto list = weak.lock();
                // Needs more than the slop, measured from where the touch began and not from the
                // last move, so many tiny moves add up.
                if (e.phase == TouchPhase::Moved && list &&
                    std::abs(e.pos.y() - e.start.y()) > ScrollView::kTouchSlop) {
                    list->takeFocus(e);
                }
            };
            row.onRelease = [this](const TouchEvent&, WidgetButton& button) {
                opened.push_back(button.id());
            };
            rows.push_back(WidgetButton::create(context, &view.content(), row));
        }
    }

    std::vector<std::shared_ptr<WidgetButton>> rows;
    std::vector<std::string> opened;
    std::map<std::string, std::vector<TouchPhase>> rowPhases;
    std::vector<TouchPhase> heard;
};

TEST_F(ScrollViewTest, TapOnARowOpensItAndLeavesTheListStill) {
    auto view = makeView();
    addRows(*view, 20);
    tap(inView(100, 250));
    EXPECT_EQ(opened, std::vector<std::string>{"2"});
    EXPECT_DOUBLE_EQ(view->scrollPosition(), 0);
}

TEST_F(ScrollViewTest, SmallWobbleOfTheFingerStillOpensTheRow) {
    auto view = makeView();
    addRows(*view, 20);
    // The finger ends 8 units down and 4 across, which does not exceed the slop, so the row keeps
    // the touch to the end.
    drag(inView(100, 250), inView(104, 258), 2, 16, 200);
    EXPECT_EQ(opened, std::vector<std::string>{"2"});
    EXPECT_DOUBLE_EQ(view->scrollPosition(), 0);
}

TEST_F(ScrollViewTest, DragBeyondTheSlopGoesToTheViewAndCancelsTheRow) {
    auto view = makeView();
    addRows(*view, 20);
    // 15 units a step: the first move passes the slop, the nine after it scroll 135 units.
    drag(inView(100, 250), inView(100, 100), 10, 40, 200);
    EXPECT_TRUE(opened.empty());
    const std::vector<TouchPhase> expected{TouchPhase::Began, TouchPhase::Moved,
                                           TouchPhase::Cancelled};
    // The row hears the one move that passes the slop, from 250 to 235, and then the cancel in
    // place of a release.
    EXPECT_EQ(rowPhases["2"], expected);
    EXPECT_FALSE(rows[2]->pressed());
    // Scrolling counts from the point of the takeover: 235 - 100 = 135, not the whole 150.
    EXPECT_DOUBLE_EQ(view->scrollPosition(), 135);
    // The view heard the rest of the touch, the release included.
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), TouchPhase::Ended);
}

TEST_F(ScrollViewTest, HandOverCancelsARowThatNeverHeldTheTouch) {
    auto view = makeView();
    auto cell = display.newRect(&view->content(), 100, 50, 200, 100);
    std::vector<TouchPhase> phases;
    cell->setTouchHandler([&](const TouchEvent& e) {
        phases.push_back(e.phase);
        if (e.phase == TouchPhase::Moved) {
            // No slop check here, so the first move, from 50 to 30, already hands the touch over;
            // the second, from 30 to 10, gives the 20 units scrolled.
            view->takeFocus(e);
        }
        return true;
    });
    display.newRect(&view->content(), 100, 1500, 10, 10); // makes the content scrollable
    touch(TouchPhase::Began, inView(100, 50));
    touch(TouchPhase::Moved, inView(100, 30));
    touch(TouchPhase::Moved, inView(100, 10));
    touch(TouchPhase::Ended, inView(100, 10));
    const std::vector<TouchPhase> expected{TouchPhase::Began, TouchPhase::Moved,
                                           TouchPhase::Cancelled};
    EXPECT_EQ(phases, expected);
    EXPECT_DOUBLE_EQ(view->scrollPosition(), 20);
}

TEST_F(ScrollViewTest, DragStartingOnEmptySpaceScrolls) {
    auto view = makeView();
    addRows(*view, 20);
    drag(inView(450, 400), inView(450, 100), 10, 40, 200);
    EXPECT_DOUBLE_EQ(view->scrollPosition(), 300);
    EXPECT_TRUE(opened.empty());
}

TEST_F(ScrollViewTest, ScrolledOutRowsAreClippedFromTouchesAndDrawing) {
    auto view = makeView();
    addRows(*view, 20);
    // A time of 0 puts the list there at once, with no need to advance the clock.
    view->scrollTo(150, 0);
    // Row 0 now lies 150 units above the frame's top, over whatever is drawn there.
    tap(QPointF(kLeft + 100, kTop - 100));
    EXPECT_TRUE(opened.empty());
    // Row 1 is cut in half by the frame's top and still opens from its visible part.
    tap(inView(100, 20));
    EXPECT_EQ(opened, std::vector<std::string>{"1"});
    int drawnRows = 0;
    forEachDrawn(display.root(), display.canvas().visibleArea(), [&](const DrawnNode& d) {
        if (d.node.kind() == NodeKind::Image) {
            ++drawnRows;
            EXPECT_GE(d.bounds.bottom(), kTop);
            EXPECT_LE(d.bounds.top(), kTop + kHeight);
        }
    });
    // The frame shows content y 150 to 750, which touches rows 1 (100 to 200) through 7 (700 to
    // 800).
    EXPECT_EQ(drawnRows, 7); // rows 1 to 7, the first and last cut by the frame
}

TEST_F(ScrollViewTest, LockedViewDoesNotScrollAndRowsKeepTheirTouch) {
    auto view = makeView();
    addRows(*view, 20);
    view->setLocked(true);
    drag(inView(450, 400), inView(450, 100), 10, 40, 200);
    EXPECT_DOUBLE_EQ(view->scrollPosition(), 0);
    // The return value tells whether the wheel was used; a locked view has to leave it unused.
    EXPECT_FALSE(input.wheel(inView(450, 300), -1));
    EXPECT_DOUBLE_EQ(view->scrollPosition(), 0);
    // A locked view takes nothing: the row keeps its touch and hears no cancel.
    drag(inView(100, 250), inView(100, 150), 5, 40);
    // Five moves of 20 units: the finger is off row 2 from the third, at 190, yet the row goes on
    // hearing them because it holds the touch.
    const std::vector<TouchPhase> kept{TouchPhase::Began,    TouchPhase::Moved, TouchPhase::Moved,
                                       TouchPhase::Moved,    TouchPhase::Moved, TouchPhase::Moved,
                                       TouchPhase::Cancelled}; // lifted off the row, not taken
    EXPECT_EQ(rowPhases["2"], kept);
    EXPECT_TRUE(opened.empty());
    EXPECT_DOUBLE_EQ(view->scrollPosition(), 0);

    view->setLocked(false);
    drag(inView(450, 400), inView(450, 100), 10, 40, 200);
    EXPECT_DOUBLE_EQ(view->scrollPosition(), 300);
}

TEST_F(ScrollViewTest, ListenerHearsTouchesEvenWhenLocked) {
    auto view = makeView();
    addRows(*view, 3);
    view->setLocked(true);
    drag(inView(450, 400), inView(300, 400), 3, 16);
    const std::vector<TouchPhase> expected{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved,
                                           TouchPhase::Moved, TouchPhase::Ended};
    EXPECT_EQ(heard, expected);
}

// One pull past an end: the position expected while the finger still holds, and the one after it
// lifts and the view settles.
struct PullCase {
    const char* name;
    bool bounce;
    bool pastTheEnd; // pull up past the last row rather than down past the first
    double duringPull;
    double afterRelease;
    // GoogleTest finds this by argument lookup and prints the name instead of the struct's raw
    // bytes.
    friend void PrintTo(const PullCase& c, std::ostream* os) { *os << c.name; }
};

class ScrollViewPullTest : public ScrollViewTest, public ::testing::WithParamInterface<PullCase> {};

// Twenty rows in a 600-high frame: the last position is 2000 - 600.
TEST_P(ScrollViewPullTest, PullPastAnEndRubberBandsAndReturnsOrStaysAtTheEdge) {
    const PullCase& c = GetParam();
    auto view = makeView(c.bounce);
    addRows(*view, 20);
    if (c.pastTheEnd) {
        view->scrollTo(1400, 0);
    }
    // Moving the finger up, a negative y, scrolls on towards the end; moving it down pulls past
    // the start.
    const double pull = c.pastTheEnd ? -200 : 200;
    touch(TouchPhase::Began, inView(450, 300));
    for (int i = 1; i <= 10; ++i) {
        runtime.advance(40);
        touch(TouchPhase::Moved, inView(450, 300 + pull * i / 10));
    }
    // A bouncing view gives way by half the pull: 200 units of finger lead to -100 at the top, or
    // 1400 + 100 = 1500 at the bottom.
    EXPECT_DOUBLE_EQ(view->scrollPosition(), c.duringPull);
    // The finger rests before it lifts, so the release has no speed and just the way back to the
    // edge remains.
    runtime.advance(200);
    touch(TouchPhase::Ended, inView(450, 300 + pull));
    runtime.advance(400);
    EXPECT_DOUBLE_EQ(view->scrollPosition(), c.afterRelease);
    EXPECT_FALSE(runtime.tweensRunning());
}

// The last argument turns each case's name into the test's suffix, so the names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ends, ScrollViewPullTest,
                         ::testing::Values(PullCase{"BounceTop", true, false, -100, 0},
                                           PullCase{"BounceBottom", true, true, 1500, 1400},
                                           PullCase{"StiffTop", false, false, 0, 0},
                                           PullCase{"StiffBottom", false, true, 1400, 1400}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollViewTest, ScrollToEasesThereInTheGivenTime) {
    auto view = makeView();
    addRows(*view, 20);
    view->scrollTo(300, 400);
    runtime.advance(200);
    EXPECT_GT(view->scrollPosition(), 0);
    EXPECT_LT(view->scrollPosition(), 300);
    // 200 + 217 = 417 ms, one 17 ms frame beyond the asked 400, so the last step has run.
    runtime.advance(217);
    EXPECT_DOUBLE_EQ(view->scrollPosition(), 300);
    EXPECT_FALSE(runtime.tweensRunning());
}

TEST_F(ScrollViewTest, ScrollToIsClampedToTheContent) {
    auto view = makeView();
    addRows(*view, 20);
    const std::vector<std::pair<double, double>> cases{
        {5000, 1400}, {-50, 0}, {700, 700}, {1400, 1400}};
    for (const auto& [asked, reached] : cases) {
        view->scrollTo(asked, 0);
        EXPECT_DOUBLE_EQ(view->scrollPosition(), reached) << "asked " << asked;
        // Back to the start, so the timed call below sets out from the same place in each case.
        view->scrollTo(0, 0);
        view->scrollTo(asked, 1);
        runtime.advance(17);
        EXPECT_DOUBLE_EQ(view->scrollPosition(), reached) << "asked " << asked << " in 1 ms";
    }
}

TEST_F(ScrollViewTest, ScrollLimitsFollowTheContentAndThePadding) {
    ScrollViewOptions options;
    options.height = kHeight;
    options.topPadding = 50;
    options.bottomPadding = 30;
    auto view = ScrollView::create(context, &display.root(), options);
    EXPECT_DOUBLE_EQ(view->maxScrollPosition(), 0);
    display.newRect(&view->content(), 100, 50, 100, 100); // content now 0..100
    // 50 + 100 + 30 = 180 is less than the frame's 600, and the limit stays at 0 instead of
    // turning negative.
    EXPECT_DOUBLE_EQ(view->maxScrollPosition(), 0);
    display.newRect(&view->content(), 100, 950, 100, 100); // content now reaches 1000
    EXPECT_DOUBLE_EQ(view->maxScrollPosition(), 50 + 1000 + 30 - kHeight);
    // At the top, the padding shows above the content.
    EXPECT_DOUBLE_EQ(view->content().y(), 50);
    view->scrollTo(1e9, 0);
    // At the limit of 480 the content stands at 50 - 480 = -430, with the bottom padding showing
    // below it.
    EXPECT_DOUBLE_EQ(view->content().y(), kHeight - 30 - 1000);
}

TEST_F(ScrollViewTest, FlingCarriesOnAfterReleaseAndStopsOnTheRuntimeClock) {
    auto view = makeView();
    addRows(*view, 200); // 20000 long: this fling cannot reach the end
    // 30 units a frame: 1.8 units per ms.
    drag(inView(450, 500), inView(450, 200), 10, 1000.0 / 60);
    const double released = view->scrollPosition();
    EXPECT_DOUBLE_EQ(released, 300);
    runtime.advance(100);
    const double early = view->scrollPosition();
    // At an undiminished 1.8 units per ms it would gain 180 in 100 ms; asking for 100 leaves room
    // for slowing down.
    EXPECT_GT(early, released + 100);
    runtime.advance(3000);
    const double stopped = view->scrollPosition();
    EXPECT_GT(stopped, early);
    // Stopping short of the limit shows that the fling ran down by itself and was not halted by
    // the end.
    EXPECT_LT(stopped, view->maxScrollPosition());
    EXPECT_FALSE(runtime.tweensRunning());
    runtime.advance(1000);
    EXPECT_DOUBLE_EQ(view->scrollPosition(), stopped);
}

TEST_F(ScrollViewTest, HardFlingEndsExactlyAtTheEnd) {
    for (bool bounce : {true, false}) {
        display.root().clear();
        auto view = makeView(bounce);
        addRows(*view, 20);
        // 90 units a frame, three times the speed of the fling above, on a list with only 1400 to
        // scroll.
        drag(inView(450, 550), inView(450, 100), 5, 1000.0 / 60);
        double furthest = 0;
        // Stepped frame by frame, as one long advance would show the final position and miss the
        // overshoot.
        for (int frame = 0; frame < 300; ++frame) {
            runtime.advance(1000.0 / 60);
            furthest = std::max(furthest, view->scrollPosition());
        }
        EXPECT_DOUBLE_EQ(view->scrollPosition(), 1400) << "bounce " << bounce;
        if (bounce) {
            EXPECT_GT(furthest, 1400); // it overshot and came back
        } else {
            EXPECT_DOUBLE_EQ(furthest, 1400);
        }
    }
}

TEST_F(ScrollViewTest, FingerDownStopsAFling) {
    auto view = makeView();
    addRows(*view, 200);
    drag(inView(450, 500), inView(450, 200), 10, 1000.0 / 60);
    runtime.advance(100);
    touch(TouchPhase::Began, inView(450, 300));
    const double caught = view->scrollPosition();
    runtime.advance(500);
    EXPECT_DOUBLE_EQ(view->scrollPosition(), caught);
    touch(TouchPhase::Ended, inView(450, 300));
    EXPECT_TRUE(opened.empty());
}

TEST_F(ScrollViewTest, WheelScrollsByStepsWithinTheContent) {
    auto view = makeView();
    addRows(*view, 20);
    EXPECT_FALSE(input.wheel(inView(450, 300), 1)) << "already at the top";
    EXPECT_TRUE(input.wheel(inView(100, 300), -2)) << "over a row, which takes no wheel";
    // Each wheel step is worth 80 units, and negative steps scroll towards the end.
    EXPECT_DOUBLE_EQ(view->scrollPosition(), 160);
    EXPECT_TRUE(input.wheel(inView(450, 300), 1));
    EXPECT_DOUBLE_EQ(view->scrollPosition(), 80);
    EXPECT_TRUE(input.wheel(inView(450, 300), -100));
    EXPECT_DOUBLE_EQ(view->scrollPosition(), 1400);
    // Position 1400 could still scroll back, so it is the place of the pointer that makes this one
    // fail.
    EXPECT_FALSE(input.wheel(QPointF(kLeft + 100, kTop + kHeight + 50), 1)) << "below the frame";
    EXPECT_DOUBLE_EQ(view->scrollPosition(), 1400);
}

TEST_F(ScrollViewTest, HorizontalViewFollowsOnlySidewaysMoves) {
    auto view = makeView(false, ScrollDirection::Horizontal);
    display.newRect(&view->content(), 1000, 100, 2000, 200); // content 0..2000 wide
    drag(inView(400, 300), inView(400, 50), 5, 40, 200);
    EXPECT_DOUBLE_EQ(view->scrollPosition(), 0);
    // 300 units left and 50 down: only the sideways part counts.
    drag(inView(400, 300), inView(100, 350), 5, 40, 200);
    EXPECT_DOUBLE_EQ(view->scrollPosition(), 300);
    EXPECT_DOUBLE_EQ(view->content().x(), -300);
    EXPECT_DOUBLE_EQ(view->content().y(), 0);
    EXPECT_DOUBLE_EQ(view->maxScrollPosition(), 2000 - kWidth);
}

TEST_F(ScrollViewTest, NothingFiresIntoAViewThatIsGone) {
    auto view = makeView();
    addRows(*view, 200);
    // Watches the content without owning it, to show that the running fling does not keep it
    // alive.
    std::weak_ptr<Group> content =
        std::static_pointer_cast<Group>(view->content().shared_from_this());
    drag(inView(450, 500), inView(450, 200), 10, 1000.0 / 60);
    ASSERT_TRUE(runtime.tweensRunning());
    view->group().removeFromParent();
    rows.clear();
    view.reset();
    EXPECT_TRUE(content.expired());
    runtime.advance(3000);
    EXPECT_FALSE(runtime.tweensRunning());
}

// A list that builds its rows as it scrolls learns every move of the position, whatever moved it.
TEST_F(ScrollViewTest, PositionListenerHearsDragFlingWheelAndScrollTo) {
    auto view = makeView(false);
    addRows(*view, 100);
    std::vector<double> positions;
    view->setPositionListener([&positions](double position) { positions.push_back(position); });

    drag(inView(450, 500), inView(450, 200), 10, 1000.0 / 60);
    ASSERT_FALSE(positions.empty());
    EXPECT_DOUBLE_EQ(positions.back(), 300);
    // The fling goes on after the finger lifted, on the runtime's clock.
    runtime.advance(2000);
    EXPECT_GT(positions.back(), 300);
    EXPECT_DOUBLE_EQ(positions.back(), view->scrollPosition());

    view->scrollTo(1000, 200);
    runtime.advance(250);
    EXPECT_DOUBLE_EQ(positions.back(), 1000);

    EXPECT_TRUE(input.wheel(inView(450, 300), 1));
    EXPECT_DOUBLE_EQ(positions.back(), 920);

    // An empty function takes the listener off.
    view->setPositionListener({});
    const std::size_t before = positions.size();
    view->scrollTo(0, 0);
    EXPECT_EQ(positions.size(), before);
}

// The rows past the built ones are not there yet, but the view must scroll as far as they reach.
TEST_F(ScrollViewTest, ContentLengthReachesPastWhatIsBuilt) {
    auto view = makeView(false);
    addRows(*view, 10);
    EXPECT_DOUBLE_EQ(view->maxScrollPosition(), 1000 - kHeight);
    view->setContentLength(5000);
    EXPECT_DOUBLE_EQ(view->maxScrollPosition(), 5000 - kHeight);
    view->scrollTo(1e9, 0);
    EXPECT_DOUBLE_EQ(view->scrollPosition(), 5000 - kHeight);
    // Once given, the length is the content's: the rows built are not measured against it.
    view->setContentLength(kHeight + 50);
    // 650 - 600 = 50, though the ten rows built reach to 1000.
    EXPECT_DOUBLE_EQ(view->maxScrollPosition(), 50);
    view->scrollTo(1e9, 0);
    EXPECT_DOUBLE_EQ(view->scrollPosition(), 50);
}

// Content above the view grew while the finger drags: what lies under the finger stays there
// for the rest of the drag, instead of jumping back to where the old start would put it.
TEST_F(ScrollViewTest, ShiftKeepsWhatIsUnderADraggingFinger) {
    auto view = makeView(false);
    addRows(*view, 100);
    view->setContentLength(100 * kRowHeight + 40);
    touch(TouchPhase::Began, inView(450, 500));
    runtime.advance(16);
    touch(TouchPhase::Moved, inView(450, 400));
    EXPECT_DOUBLE_EQ(view->scrollPosition(), 100);
    view->shiftPosition(40);
    EXPECT_DOUBLE_EQ(view->scrollPosition(), 140);
    runtime.advance(16);
    touch(TouchPhase::Moved, inView(450, 350));
    // The last 50 units of finger add to the shifted 140. Counted from the old start it would be
    // 500 - 350 = 150, a jump back of 40.
    EXPECT_DOUBLE_EQ(view->scrollPosition(), 190);
    touch(TouchPhase::Ended, inView(450, 350));
}

} // namespace
} // namespace velmora::testing
