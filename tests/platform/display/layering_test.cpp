// SPDX-License-Identifier: MIT
#include "platform/display/layering.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace velmora::platform {
namespace {

// A node under test at the bottom of a small stage, and what lies above it.
struct Stage {
    Display display{VELMORA_RESOURCES_DIR, "", QSize(1080, 1920)};

    std::shared_ptr<ImageNode> photo(double x, double y, double size) {
        auto image = display.newImage(&display.root(), "images/background.jpg");
        image->setSize(size, size);
        image->setPosition(x, y);
        return image;
    }
};

std::size_t indexOf(const DrawnFrame& frame, const Node& node) {
    for (std::size_t i = 0; i < frame.nodes.size(); ++i) {
        if (&frame.nodes[i].node == &node) {
            return i;
        }
    }
    ADD_FAILURE() << "the node is not drawn";
    return 0;
}

struct Case {
    std::string name;
    // Builds the stage and returns the node asked about.
    std::function<std::shared_ptr<Node>(Stage&)> build;
    bool hidden;
    bool limited;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class LayeringCases : public testing::TestWithParam<Case> {};

TEST_P(LayeringCases, HidesOrLimitsOnlyWhatOpaquePicturesAboveCover) {
    Stage stage;
    const std::shared_ptr<Node> asked = GetParam().build(stage);
    const DrawnFrame frame = drawnFrame(stage.display);
    Layering layering(frame.nodes, stage.display.canvas().toScreen(), stage.display.paintCache());
    const Layering::Outcome& outcome = layering.outcome(indexOf(frame, *asked));
    EXPECT_EQ(outcome.hidden, GetParam().hidden);
    EXPECT_EQ(outcome.limit.has_value(), GetParam().limited);
}

std::shared_ptr<Node> rect(Stage& s) {
    auto r = s.display.newRect(&s.display.root(), 300, 300, 100, 100);
    r->setFill({1, 0, 0, 1});
    return r;
}

INSTANTIATE_TEST_SUITE_P(Layering, LayeringCases,
                         testing::Values(Case{"RectUnderAnOpaquePicture",
                                              [](Stage& s) {
                                                  auto r = rect(s);
                                                  s.photo(300, 300, 200);
                                                  return r;
                                              },
                                              true, false},
                                         Case{"RectHalfUnderAnOpaquePicture",
                                              [](Stage& s) {
                                                  auto r = rect(s);
                                                  s.photo(400, 300, 100);
                                                  return r;
                                              },
                                              false, false},
                                         Case{"RectUnderASeeThroughPicture",
                                              [](Stage& s) {
                                                  auto r = rect(s);
                                                  auto star = s.display.newImage(&s.display.root(),
                                                                                 "images/star.png");
                                                  star->setSize(200, 200);
                                                  star->setPosition(300, 300);
                                                  return r;
                                              },
                                              false, false},
                                         Case{"RectUnderAHalfFadedPicture",
                                              [](Stage& s) {
                                                  auto r = rect(s);
                                                  s.photo(300, 300, 200)->setAlpha(0.5);
                                                  return r;
                                              },
                                              false, false},
                                         Case{"RectUnderTwoPicturesThatTogetherCoverIt",
                                              [](Stage& s) {
                                                  auto r = rect(s);
                                                  s.photo(250, 300, 120);
                                                  s.photo(350, 300, 120);
                                                  return r;
                                              },
                                              true, false},
                                         Case{"OpaquePictureHalfUnderAnother",
                                              [](Stage& s) {
                                                  auto under = s.photo(300, 300, 100);
                                                  s.photo(350, 300, 100);
                                                  return under;
                                              },
                                              false, true},
                                         Case{"OpaquePictureWithNothingAbove",
                                              [](Stage& s) {
                                                  rect(s);
                                                  return s.photo(300, 300, 100);
                                              },
                                              false, false}),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// A picture partly covered is painted only where it shows: its limit leaves out all the picture
// above covers and keeps all it does not.
TEST(Layering, APartlyCoveredPictureIsLimitedToThePartThatShows) {
    Stage stage;
    auto under = stage.photo(300, 300, 100);
    auto over = stage.photo(350, 300, 100);
    const DrawnFrame frame = drawnFrame(stage.display);
    const QTransform toDevice = stage.display.canvas().toScreen();
    Layering layering(frame.nodes, toDevice, stage.display.paintCache());
    const std::size_t i = indexOf(frame, *under);
    const Layering::Outcome& outcome = layering.outcome(i);
    ASSERT_TRUE(outcome.limit.has_value());

    const QRect overPixels =
        opaquePixels(frame.nodes[indexOf(frame, *over)], toDevice, stage.display.paintCache());
    ASSERT_FALSE(overPixels.isEmpty());
    EXPECT_TRUE(outcome.limit->intersected(overPixels).isEmpty());
    QRect shows = opaquePixels(frame.nodes[i], toDevice, stage.display.paintCache());
    shows.setRight(overPixels.left() - 1);
    ASSERT_FALSE(shows.isEmpty());
    EXPECT_EQ(outcome.limit->intersected(shows), QRegion(shows));
}

} // namespace
} // namespace velmora::platform
