// SPDX-License-Identifier: MIT
#include "platform/widgets/radio_switch.h"
#include "widget_fixture.h"

namespace velmora::testing {
namespace {

class RadioSwitchTest : public WidgetTest {
protected:
    std::shared_ptr<RadioSwitch> add(const std::string& id, double y, bool on) {
        RadioSwitchOptions options;
        options.id = id;
        options.x = 600;
        options.y = y;
        options.on = on;
        auto radio = RadioSwitch::create(context, &display.root(), radios, options);
        members.push_back(radio);
        return radio;
    }

    // Joins the ids of all switches that are on, so two on at once would show as "esen" and none
    // as an empty string.
    std::string onIds() const {
        std::string ids;
        for (const auto& radio : members) {
            if (radio->isOn()) {
                ids += radio->id();
            }
        }
        return ids;
    }

    std::vector<std::string> chosen;
    // The callback writes to chosen, which is declared earlier and so is destroyed later.
    std::shared_ptr<RadioGroup> radios =
        RadioGroup::create([this](const std::string& id) { chosen.push_back(id); });
    std::vector<std::shared_ptr<RadioSwitch>> members;
};

TEST_F(RadioSwitchTest, InitialSelectionIsTheOneMarkedOn) {
    add("es", 300, false);
    add("en", 400, true);
    EXPECT_EQ(onIds(), "en");
    EXPECT_EQ(radios->selected(), "en");
    EXPECT_TRUE(chosen.empty());
}

TEST_F(RadioSwitchTest, LaterSwitchCreatedOnTakesTheSelection) {
    add("es", 300, true);
    add("en", 400, true);
    EXPECT_EQ(onIds(), "en");
}

TEST_F(RadioSwitchTest, TapTurnsOneOnAndTheOthersOff) {
    add("es", 300, true);
    add("en", 400, false);
    add("fr", 500, false);
    tap({600, 400});
    EXPECT_EQ(onIds(), "en");
    tap({600, 500});
    EXPECT_EQ(onIds(), "fr");
    tap({600, 300});
    EXPECT_EQ(onIds(), "es");
    EXPECT_EQ(chosen, (std::vector<std::string>{"en", "fr", "es"}));
}

TEST_F(RadioSwitchTest, TapOnTheSelectedOneChangesNothing) {
    add("es", 300, true);
    add("en", 400, false);
    tap({600, 300});
    EXPECT_EQ(onIds(), "es");
    EXPECT_TRUE(chosen.empty());
}

TEST_F(RadioSwitchTest, ScaledSwitchTakesTouchesOverItsScaledSize) {
    auto radio = add("en", 400, false);
    // The reach grows to 30 * 1.3 = 39 units, which takes in the 36.
    radio->group().setScale(1.3, 1.3);
    // 36 units from the centre: outside the unscaled 30-unit touch pad, inside the scaled one.
    tap({636, 400});
    EXPECT_EQ(onIds(), "en");
}

TEST_F(RadioSwitchTest, DragOffBeforeLiftingChoosesNothing) {
    add("es", 300, true);
    add("en", 400, false);
    touch(TouchPhase::Began, {600, 400});
    touch(TouchPhase::Moved, {600, 300});
    touch(TouchPhase::Ended, {600, 300});
    EXPECT_EQ(onIds(), "es");
    EXPECT_TRUE(chosen.empty());
}

TEST_F(RadioSwitchTest, SelectFromTheProgramDoesNotReport) {
    add("es", 300, true);
    add("en", 400, false);
    radios->select("en");
    EXPECT_EQ(onIds(), "en");
    // No member has this id: the old choice is cleared all the same and nothing stays selected.
    radios->select("de");
    EXPECT_EQ(onIds(), "");
    EXPECT_EQ(radios->selected(), "");
    EXPECT_TRUE(chosen.empty());
}

TEST_F(RadioSwitchTest, GroupOutlivesAMemberThatIsGone) {
    add("es", 300, false);
    add("en", 400, true);
    // The tree and members each hold a reference; with both dropped, the group must no longer name
    // this switch as selected.
    members.back()->group().removeFromParent();
    members.pop_back();
    EXPECT_EQ(radios->selected(), "");
    tap({600, 300});
    EXPECT_EQ(onIds(), "es");
    EXPECT_EQ(radios->selected(), "es");
}

} // namespace
} // namespace velmora::testing
