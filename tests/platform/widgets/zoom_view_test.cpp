// SPDX-License-Identifier: MIT
#include "platform/widgets/zoom_view.h"
#include "widget_fixture.h"

namespace velmora::testing {
namespace {

// A picture 740 wide and 1200 high in a frame the visible width wide, from y 300 to the foot.
constexpr double kLeft = 96, kTop = 300, kWidth = 576, kHeight = 724;
constexpr double kPictureWidth = 740, kPictureHeight = 1200;

class ZoomViewTest : public WidgetTest {
protected:
    ZoomViewTest() {
        view = ZoomView::create(context, &display.root(), {kLeft, kTop, kWidth, kHeight});
        picture = display.newRect(&view->content(), 0, 0, kPictureWidth, kPictureHeight);
        picture->setAnchor(0, 0);
        // Comes after the picture is added, since the scale is worked out from the content's
        // width.
        view->fitToWidth();
    }

    QRectF shown() const { return picture->canvasBounds(); }

    void doubleTap(QPointF at) {
        tap(at);
        runtime.advance(120);
        tap(at);
    }

    std::shared_ptr<ZoomView> view;
    std::shared_ptr<RectNode> picture;
};

TEST_F(ZoomViewTest, OpensFittedToTheVisibleWidthFromTheTop) {
    EXPECT_DOUBLE_EQ(shown().left(), kLeft);
    EXPECT_DOUBLE_EQ(shown().right(), kLeft + kWidth);
    EXPECT_DOUBLE_EQ(shown().top(), kTop);
    EXPECT_DOUBLE_EQ(view->scale(), kWidth / kPictureWidth);
}

TEST_F(ZoomViewTest, NarrowContentIsNeitherEnlargedNorCut) {
    auto narrow = ZoomView::create(context, &display.root(), {kLeft, kTop, kWidth, kHeight});
    auto box = display.newRect(&narrow->content(), 0, 0, 400, 300);
    box->setAnchor(0, 0);
    narrow->fitToWidth();
    EXPECT_DOUBLE_EQ(narrow->scale(), 1);
    EXPECT_DOUBLE_EQ(box->canvasBounds().center().x(), kLeft + kWidth / 2);
}

TEST_F(ZoomViewTest, DoubleTapZoomsToFullSizeAroundTheTapAndBack) {
    // Fitted, this is about (128.5, 256.9) in the picture. At full size the corner then lands near
    // (67.5, 243.1) and the picture still covers the frame, so no edge pulls it away from the
    // finger.
    const QPointF at{kLeft + 100, kTop + 200};
    // The picture point under the finger stays under it.
    const QPointF under = (at - shown().topLeft()) / view->scale();
    doubleTap(at);
    EXPECT_DOUBLE_EQ(view->scale(), 1);
    EXPECT_NEAR(shown().left() + under.x(), at.x(), 1e-6);
    EXPECT_NEAR(shown().top() + under.y(), at.y(), 1e-6);

    doubleTap(at);
    EXPECT_DOUBLE_EQ(view->scale(), kWidth / kPictureWidth);
    EXPECT_DOUBLE_EQ(shown().left(), kLeft);
    EXPECT_DOUBLE_EQ(shown().right(), kLeft + kWidth);
}

TEST_F(ZoomViewTest, TwoSlowOrDistantTapsDoNotZoom) {
    tap({kLeft + 100, kTop + 200});
    runtime.advance(ZoomView::kDoubleTapMs + 50);
    tap({kLeft + 100, kTop + 200});
    EXPECT_LT(view->scale(), 1);
    // Lets the second tap expire as well, or it could pair with the next one.
    runtime.advance(ZoomView::kDoubleTapMs + 50);
    tap({kLeft + 100, kTop + 200});
    runtime.advance(100);
    tap({kLeft + 300, kTop + 400});
    EXPECT_LT(view->scale(), 1);
}

TEST_F(ZoomViewTest, ZoomedInADragPansBothWaysUpToTheEdges) {
    doubleTap({kLeft + 10, kTop + 10});
    ASSERT_DOUBLE_EQ(view->scale(), 1);
    // At full size there are 740 - 576 = 164 units of play across and 1200 - 724 = 476 down, so a
    // drag of 100 each way meets no edge.
    const QRectF before = shown();
    drag({400, 700}, {300, 600}, 10, 16);
    EXPECT_DOUBLE_EQ(shown().left(), before.left() - 100);
    EXPECT_DOUBLE_EQ(shown().top(), before.top() - 100);

    // Far past the right and bottom edges: the picture's far corner meets the frame's.
    drag({600, 900}, {100, 320}, 10, 16);
    drag({600, 900}, {100, 320}, 10, 16);
    drag({600, 900}, {100, 320}, 10, 16);
    EXPECT_DOUBLE_EQ(shown().right(), kLeft + kWidth);
    EXPECT_DOUBLE_EQ(shown().bottom(), kTop + kHeight);
    drag({100, 320}, {600, 1000}, 10, 16);
    drag({100, 320}, {600, 1000}, 10, 16);
    drag({100, 320}, {600, 1000}, 10, 16);
    EXPECT_DOUBLE_EQ(shown().left(), kLeft);
    EXPECT_DOUBLE_EQ(shown().top(), kTop);
}

TEST_F(ZoomViewTest, FittedItPansOnlyDownTheContent) {
    // Mostly sideways, yet just the 100 upwards counts: the fitted width equals the frame's and
    // leaves no play across.
    drag({400, 900}, {200, 800}, 10, 16);
    EXPECT_DOUBLE_EQ(shown().left(), kLeft);
    EXPECT_DOUBLE_EQ(shown().top(), kTop - 100);
    // No further than the picture's foot.
    drag({400, 900}, {400, 320}, 10, 16);
    EXPECT_DOUBLE_EQ(shown().bottom(), kTop + kHeight);
}

TEST_F(ZoomViewTest, ZoomWheelZoomsInStepsAndBackToTheFit) {
    const QPointF at{kLeft + 288, kTop + 300};
    ASSERT_TRUE(input.zoom(at, 1));
    EXPECT_NEAR(view->scale(), kWidth / kPictureWidth * 1.25, 1e-9);
    // One step already gave about 0.973, so three more would pass full size; the scale has to stop
    // at 1.
    input.zoom(at, 3);
    EXPECT_DOUBLE_EQ(view->scale(), 1);
    // Already at full size: the wheel is left to others.
    EXPECT_FALSE(input.zoom(at, 1));
    input.zoom(at, -10);
    EXPECT_DOUBLE_EQ(view->scale(), kWidth / kPictureWidth);
}

TEST_F(ZoomViewTest, TheBannerLeavesRoomAtTheFoot) {
    // Set after the view was made, so the view has to follow later changes. With the foot at 944
    // instead of 1024, the play downwards grows from about 210 to 290.
    display.setFooterTop(944);
    drag({400, 900}, {400, 320}, 10, 16);
    drag({400, 900}, {400, 320}, 10, 16);
    drag({400, 900}, {400, 320}, 10, 16);
    EXPECT_DOUBLE_EQ(shown().bottom(), 944);
}

} // namespace
} // namespace velmora::testing
