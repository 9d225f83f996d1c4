// SPDX-License-Identifier: MIT
// The layout check on small dumps: each case plants one thing a user would see wrong, or one
// that looks alike and is right, on a 9:16 visible area.

#include "layout/layout_faults.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace velmora::layout {
namespace {

QJsonArray box(double x, double y, double w, double h) {
    return {x, y, w, h};
}

QJsonObject text(const char* shown, QJsonArray ink, QJsonArray clip = {}) {
    QJsonObject o{{"kind", "text"}, {"text", shown}, {"bounds", ink}, {"ink", ink}};
    if (!clip.isEmpty()) {
        o["clip"] = clip;
    }
    return o;
}

QJsonObject image(const char* file, QJsonArray bounds, bool listening = false) {
    return {{"kind", "image"}, {"file", file}, {"bounds", bounds}, {"listening", listening}};
}

QJsonObject dumpOf(std::vector<QJsonObject> objects) {
    QJsonArray all;
    for (const QJsonObject& o : objects) {
        all.append(o);
    }
    return {{"visible_area", QJsonObject{{"x", 96}, {"y", 0}, {"width", 576}, {"height", 1024}}},
            {"objects", all}};
}

struct Case {
    const char* name;
    std::vector<QJsonObject> objects;
    std::vector<std::string> faults;
};

// ctest names a case by its parameter: by what it is, not by its bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class LayoutFaults : public ::testing::TestWithParam<Case> {};

TEST_P(LayoutFaults, NamesWhatIsLaidOutWrong) {
    EXPECT_EQ(layoutFaults(dumpOf(GetParam().objects)), GetParam().faults);
}

INSTANTIATE_TEST_SUITE_P(
    Dumps, LayoutFaults,
    ::testing::Values(
        Case{"two_names_apart_on_a_row",
             {text("ARSENAL", box(110, 300, 120, 20)), text("CHELSEA", box(500, 300, 120, 20))},
             {}},
        Case{"two_names_run_together",
             {text("EK ATHENS", box(110, 300, 160, 20)), text("2 - 1", box(260, 302, 60, 18))},
             {"\"EK ATHENS\" overlaps \"2 - 1\""}},
        Case{"touching_is_not_overlapping",
             {text("A", box(110, 300, 50, 20)), text("B", box(160.5, 300, 50, 20))},
             {}},
        Case{"a_name_past_the_right_edge",
             {text("HOFFENHEIM", box(600, 300, 90, 20))},
             {"\"HOFFENHEIM\" leaves the visible area"}},
        Case{"a_row_cut_by_its_list",
             {text("HOFFENHEIM", box(200, 1015, 90, 20), box(96, 209, 576, 815))},
             {}},
        Case{"a_row_cut_where_a_strip_begins",
             {image("images/btn_tab_tabla.png", box(500, 150, 80, 70), true),
              text("Marco Camavinga", box(420, 200, 150, 20), box(96, 222, 576, 802))},
             {}},
        Case{"a_row_drawn_over_a_button",
             {image("images/btn_tab_tabla.png", box(500, 150, 80, 70), true),
              text("Marco Camavinga", box(420, 200, 150, 20), box(96, 190, 576, 834))},
             {"\"Marco Camavinga\" runs into images/btn_tab_tabla.png"}},
        Case{"a_name_under_the_live_badge",
             {image("images/badge_live.png", box(400, 90, 60, 30)),
              text("BAYERN MÜNC", box(300, 95, 120, 20))},
             {"\"BAYERN MÜNC\" runs into images/badge_live.png"}},
        Case{"a_label_on_its_own_button",
             {image("images/btn_actualizar.png", box(600, 40, 70, 70), true),
              text("OK", box(620, 65, 30, 20))},
             {}},
        Case{"a_name_hidden_behind_a_panel",
             {text("ARSENAL", box(110, 300, 120, 20)),
              image("images/background.jpg", box(0, 0, 768, 1024)),
              text("Velmora", box(150, 305, 100, 20))},
             {}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace velmora::layout
