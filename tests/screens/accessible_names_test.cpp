// SPDX-License-Identifier: MIT
// What a screen reader is told of the app's own screens, in both languages: the real screens
// built through the app, each element's role, name and state read from its node.
#include "platform/display/accessible.h"
#include "platform/display/group.h"
#include "platform/display/image_node.h"
#include "platform/display/text_node.h"
#include "screens/follow_star.h"
#include "screens/matches/list/match_list_support.h"
#include "screens/standings/standings_fixture.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using platform::AccessibleInfo;
using platform::AccessibleRole;
using platform::Node;

const Node* findNode(const Node& node, const std::function<bool(const Node&)>& wanted) {
    if (wanted(node)) {
        return &node;
    }
    if (node.kind() == platform::NodeKind::Group) {
        for (const auto& child : static_cast<const platform::Group&>(node).children()) {
            if (const Node* found = findNode(*child, wanted)) {
                return found;
            }
        }
    }
    return nullptr;
}

// The nearest node at or above `node` that tells a screen reader something.
const AccessibleInfo* spokenFor(const Node* node) {
    for (; node; node = node->parent()) {
        if (node->accessible()) {
            return node->accessible();
        }
    }
    return nullptr;
}

const AccessibleInfo* named(const platform::Display& display, const std::string& nodeName) {
    return spokenFor(findNode(display.root(), [&](const Node& n) { return n.name() == nodeName; }));
}

// What speaks for the drawn text `text` or the picture `file`.
const AccessibleInfo* speakingFor(const platform::Display& display, const std::string& what) {
    return spokenFor(findNode(display.root(), [&](const Node& n) {
        if (n.kind() == platform::NodeKind::Text) {
            return static_cast<const platform::TextNode&>(n).text() == what;
        }
        return n.kind() == platform::NodeKind::Image &&
               static_cast<const platform::ImageNode&>(n).file() == what;
    }));
}

struct Spoken {
    AccessibleRole role;
    std::string name;
    std::optional<bool> selected = std::nullopt;
    std::optional<bool> checked = std::nullopt;
};

struct NameCase {
    const char* what;
    Spoken es;
    Spoken en;
};

void expectSpoken(const AccessibleInfo* info, const Spoken& expected, const std::string& where) {
    ASSERT_NE(info, nullptr) << where;
    EXPECT_EQ(info->role, expected.role) << where;
    EXPECT_EQ(info->name, expected.name) << where;
    EXPECT_EQ(info->selected, expected.selected) << where;
    EXPECT_EQ(info->checked, expected.checked) << where;
}

struct RowCase {
    matchtest::ListMatch match;
    Spoken es;
    Spoken en;
};

// The harness's now is 2018-12-11 20:31:00 UTC, and the tests run in UTC.
const matchtest::ListMatch kLive{.fecha = matchtest::relativeDay(0),
                                 // 66:30 on its clock: the 67th minute.
                                 .hora = "19:06:30",
                                 .estado = "LIVE",
                                 .local = "LIVERPOOL",
                                 .away = "NAPOLI",
                                 .homeGoals = 1,
                                 .awayGoals = 0};

// In kick-off order, which is the match list's: the n-th case is match n.
std::vector<RowCase> rowCases() {
    const std::string today = matchtest::relativeDay(0);
    std::vector<RowCase> cases;
    const auto add = [&](matchtest::ListMatch match, std::string es, std::string en) {
        cases.push_back({std::move(match),
                         {AccessibleRole::ListItem, std::move(es)},
                         {AccessibleRole::ListItem, std::move(en)}});
    };
    add({.fecha = today,
         .hora = "18:30:00",
         .estado = "PENALTIES",
         .local = "ATLÉTICO MADRID",
         .away = "PARIS SAINT-GERMAIN",
         .homeGoals = 1,
         .awayGoals = 1},
        "Atlético Madrid 1, Paris Saint-Germain 1, tanda de penales",
        "Atlético Madrid 1, Paris Saint-Germain 1, penalty shoot-out");
    add(kLive, "Liverpool 1, Napoli 0, minuto 67", "Liverpool 1, Napoli 0, minute 67");
    add({.fecha = today,
         .hora = "19:30:00",
         .estado = "FINISHED",
         .local = "ARSENAL",
         .away = "MANCHESTER UNITED",
         .homeGoals = 2,
         .awayGoals = 0},
        "Arsenal 2, Manchester United 0, finalizado", "Arsenal 2, Manchester United 0, full time");
    add({.fecha = today,
         .hora = "19:41:00",
         .estado = "LIVE",
         .local = "BURNLEY",
         .away = "WATFORD",
         .homeGoals = 0,
         .awayGoals = 0},
        "Burnley 0, Watford 0, descanso", "Burnley 0, Watford 0, half time");
    add({.fecha = today,
         .hora = "19:44:30",
         .estado = "LIVE",
         .local = "BURNLEY",
         .away = "WATFORD",
         .homeGoals = 0,
         .awayGoals = 1},
        "Burnley 0, Watford 1, minuto 45 más 2", "Burnley 0, Watford 1, minute 45 plus 2");
    add({.fecha = today,
         .hora = "21:00:00",
         .estado = "POSTPONED",
         .local = "CHELSEA",
         .away = "FULHAM"},
        "Chelsea contra Fulham, pospuesto", "Chelsea against Fulham, postponed");
    add({.fecha = today,
         .hora = "21:30:00",
         .estado = "TIMED",
         .local = "ARSENAL",
         .away = "EVERTON"},
        "Arsenal contra Everton, 21:30", "Arsenal against Everton, 21:30");
    add({.fecha = today,
         .hora = "22:00:00",
         .estado = "TBD",
         .local = "ARSENAL",
         .away = "EVERTON",
         .siguiente_ronda = 2},
        "Arsenal contra Everton, horario a definir, Everton pasa a la siguiente ronda",
        "Arsenal against Everton, time to be defined, Everton goes through");
    return cases;
}

class AccessibleNames : public ::testing::TestWithParam<const char*> {
protected:
    const Spoken& inLanguage(const NameCase& c) const {
        return std::string(GetParam()) == "es" ? c.es : c.en;
    }
};

TEST_P(AccessibleNames, MatchRowsReadTheirTeamsScoreAndHowTheMatchStands) {
    const std::vector<RowCase> cases = rowCases();
    std::vector<matchtest::ListMatch> matches;
    for (const RowCase& c : cases) {
        matches.push_back(c.match);
    }
    matchtest::MatchListHarness list(GetParam());
    list.showList(matches);
    const platform::Display& display = list.harness().platform().display();
    const bool spanish = std::string(GetParam()) == "es";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string row = "match:" + std::to_string(i + 1);
        expectSpoken(named(display, row), spanish ? cases[i].es : cases[i].en,
                     row + " " + cases[i].match.estado);
    }
}

TEST_P(AccessibleNames, TheBarsTheTableAndTheStarReadWhatTheyAreAndTheirState) {
    standings::testing::StandingsApp app(GetParam());
    app.feed().retornarPosiciones() = {{standings::testing::entry("liverpool", 46, 16, 45),
                                        standings::testing::entry("burnley", 15, 35, 1)}};
    app.showPicker();
    app.tapAndSettle("Premier League");
    const platform::Display& display = app.harness().platform().display();
    const bool spanish = std::string(GetParam()) == "es";

    const NameCase bars[] = {
        {"images/btn_actualizar.png",
         {AccessibleRole::Button, "Actualizar"},
         {AccessibleRole::Button, "Refresh"}},
        {spanish ? "POSICIONES" : "STANDINGS",
         {AccessibleRole::PageTab, "POSICIONES", true},
         {AccessibleRole::PageTab, "STANDINGS", true}},
        {spanish ? "PARTIDOS" : "MATCHES",
         {AccessibleRole::PageTab, "PARTIDOS", false},
         {AccessibleRole::PageTab, "MATCHES", false}},
        {"LIVERPOOL",
         {AccessibleRole::TableRow,
          "1, Liverpool, jugados 16, diferencia de goles más 30, 45 puntos"},
         {AccessibleRole::TableRow, "1, Liverpool, played 16, goal difference plus 30, 45 points"}},
        {"BURNLEY",
         {AccessibleRole::TableRow,
          "2, Burnley, jugados 16, diferencia de goles menos 20, 1 punto"},
         {AccessibleRole::TableRow, "2, Burnley, played 16, goal difference minus 20, 1 point"}},
    };
    for (const NameCase& c : bars) {
        expectSpoken(speakingFor(display, c.what), inLanguage(c), c.what);
    }

    // A table row opens the team, whose star says whom it follows and whether it does.
    app.tapAndSettle("LIVERPOOL");
    const NameCase star{screens::FollowStar::kNotFollowedImage,
                        {AccessibleRole::Button, "Seguir a LIVERPOOL", std::nullopt, false},
                        {AccessibleRole::Button, "Follow LIVERPOOL", std::nullopt, false}};
    expectSpoken(speakingFor(display, star.what), inLanguage(star), "star");
    ASSERT_TRUE(app.harness().tapImage(screens::FollowStar::kNotFollowedImage));
    app.settle();
    const NameCase followed{screens::FollowStar::kFollowedImage,
                            {AccessibleRole::Button, "Seguir a LIVERPOOL", std::nullopt, true},
                            {AccessibleRole::Button, "Follow LIVERPOOL", std::nullopt, true}};
    expectSpoken(speakingFor(display, followed.what), inLanguage(followed), "followed star");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, AccessibleNames, ::testing::Values("es", "en"));

// A screen reader hears of a live match when its minute changes, not at every tick of its clock.
TEST(LiveRowName, ChangesOnceAMinuteAsTheClockRuns) {
    matchtest::MatchListHarness list("en");
    list.showList({kLive});
    const platform::Display& display = list.harness().platform().display();
    const std::uint64_t drawn = platform::accessibleRevision();

    // From 66:30 to 66:59: still the 67th minute.
    list.harness().advance(29'000);
    EXPECT_EQ(list.textOf("clock:1"), "66:59");
    EXPECT_EQ(named(display, "match:1")->name, "Liverpool 1, Napoli 0, minute 67");
    EXPECT_EQ(platform::accessibleRevision(), drawn);

    // 67:01 is the 68th minute; the next change is a minute away.
    list.harness().advance(2'000);
    EXPECT_EQ(named(display, "match:1")->name, "Liverpool 1, Napoli 0, minute 68");
    list.harness().advance(58'000);
    EXPECT_EQ(list.textOf("clock:1"), "67:59");
    EXPECT_EQ(platform::accessibleRevision(), drawn + 1);
}

} // namespace
} // namespace velmora
