// SPDX-License-Identifier: MIT
#include "screens/near_view_rows.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace velmora::screens {
namespace {

constexpr double kView = 500;
constexpr std::size_t kEntries = 100;

using Drawn = std::vector<std::pair<std::string, double>>;

// A list of a hundred entries a hundred high, half a thousand of it in view, after one node that
// stands before the entries. Each built entry draws one rectangle named after its caption; an
// entry without a caption draws nothing.
struct List {
    platform::Display display{VELMORA_RESOURCES_DIR, "", QSize(768, 1024)};
    std::shared_ptr<platform::Group> content = display.newGroup(&display.root());
    std::vector<std::string> captions = std::vector<std::string>(kEntries);
    std::vector<std::size_t> built;
    std::vector<std::size_t> letGo;
    NearViewRows rows{display,
                      *content,
                      kView,
                      [this](std::size_t entry, platform::Group& slot) {
                          if (captions[entry].empty()) {
                              return false;
                          }
                          display.newRect(&slot, 384, 50, 768, 100)->setName(captions[entry]);
                          built.push_back(entry);
                          return true;
                      },
                      [this](std::size_t entry) { letGo.push_back(entry); },
                      1};

    List() {
        display.newRect(content.get(), 0, 0, 10, 10)->setName("leading");
        for (std::size_t i = 0; i < kEntries; ++i) {
            captions[i] = "entry " + std::to_string(i);
            rows.layout().append(100);
        }
    }

    // The names under the content in drawing order, with each slot's top.
    Drawn drawn() const {
        Drawn names;
        for (const auto& child : content->children()) {
            if (child->kind() == platform::NodeKind::Group) {
                const auto& slot = static_cast<const platform::Group&>(*child);
                names.emplace_back(slot.children().front()->name(), slot.y());
            } else {
                names.emplace_back(child->name(), child->y());
            }
        }
        return names;
    }

    // What a list built from `first` to `last` (not included) draws.
    Drawn entries(std::size_t first, std::size_t last) const {
        Drawn names{{"leading", 0}};
        for (std::size_t i = first; i < last; ++i) {
            if (!captions[i].empty()) {
                names.emplace_back(captions[i], rows.layout().top(i));
            }
        }
        return names;
    }
};

TEST(NearViewRows, BuildsAScreenEitherSideOfTheViewAfterTheLeadingNodes) {
    struct Case {
        double position;
        std::size_t first, last;
    };
    // A screen above the view, the view and a screen below, cut at the list's ends; a view that
    // ends on an entry's top edge does not reach into it.
    for (const Case c :
         {Case{0, 0, 10}, Case{5000, 45, 60}, Case{9500, 90, 100}, Case{550, 0, 16}}) {
        List list;
        list.rows.follow(c.position);
        EXPECT_EQ(list.drawn(), list.entries(c.first, c.last)) << c.position;
    }
}

TEST(NearViewRows, ScrollingBackDrawsTheEntriesAboveBeforeTheOthersSoTheListDrawsTopToBottom) {
    List list;
    list.rows.follow(5000);
    list.rows.follow(4000);
    // Kept from before: 45 to 54; built now: 35 to 44, in front of them; let go: what lies more
    // than a further screen below the view.
    EXPECT_EQ(list.drawn(), list.entries(35, 55));
    std::sort(list.letGo.begin(), list.letGo.end());
    EXPECT_EQ(list.letGo, (std::vector<std::size_t>{55, 56, 57, 58, 59}));
}

TEST(NearViewRows, LetsGoOnlyOfWhatLiesAFurtherScreenAwayAndBuildsEachEntryOnce) {
    List list;
    list.rows.follow(5000);
    // A finger going back and forth over an edge builds nothing twice.
    for (double position : {5100.0, 4950.0, 5100.0, 4950.0}) {
        list.rows.follow(position);
    }
    std::vector<std::size_t> once = list.built;
    std::sort(once.begin(), once.end());
    EXPECT_EQ(std::adjacent_find(once.begin(), once.end()), once.end());
    EXPECT_TRUE(list.letGo.empty());

    list.rows.follow(9500);
    EXPECT_EQ(list.drawn(), list.entries(90, 100));
    std::sort(list.letGo.begin(), list.letGo.end());
    EXPECT_EQ(list.letGo.front(), 44u);
    EXPECT_EQ(list.letGo.back(), 60u);
    EXPECT_EQ(list.letGo.size(), 17u);
}

TEST(NearViewRows, AnEntryWithNothingToDrawTakesNoPlaceAndTheOthersKeepTheirOrder) {
    List list;
    list.captions[3].clear();
    list.rows.follow(0);
    EXPECT_EQ(list.drawn(), list.entries(0, 10));
    EXPECT_FALSE(list.rows.isBuilt(3));
    EXPECT_TRUE(list.rows.isBuilt(4));
}

TEST(NearViewRows, RedrawShowsABuiltEntrysNewValueInPlaceAndOneNotBuiltWhenReached) {
    List list;
    list.rows.follow(5000);
    list.captions[50] = "entry 50 changed";
    list.captions[80] = "entry 80 changed";
    list.rows.redraw(50);
    list.rows.redraw(80);
    EXPECT_EQ(list.drawn(), list.entries(45, 60));
    EXPECT_FALSE(list.rows.isBuilt(80));
    list.rows.follow(8000);
    const Drawn reached = list.drawn();
    EXPECT_NE(std::find(reached.begin(), reached.end(),
                        std::pair<std::string, double>{"entry 80 changed", 8000}),
              reached.end());
}

TEST(NearViewRows, AnEntryThatGrowsMovesTheBuiltEntriesBelowItAndRefollowBuildsForTheNewPlaces) {
    List list;
    list.rows.follow(5000);
    list.rows.layout().resize(50, 600);
    list.rows.placeBelow(50);
    EXPECT_EQ(list.drawn(), list.entries(45, 60));
    // Below the grown entry, the view now reaches fewer entries than were built for it.
    list.rows.refollow(5000);
    EXPECT_EQ(list.drawn(), list.entries(45, 60));
    list.rows.follow(6000);
    EXPECT_EQ(list.drawn().back(), (std::pair<std::string, double>{"entry 64", 6900}));
}

} // namespace
} // namespace velmora::screens
