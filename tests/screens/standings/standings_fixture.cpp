// SPDX-License-Identifier: MIT
#include "screens/standings/standings_fixture.h"

#include "platform/host/driver.h"
#include "text/ascii_case.h"
#include "tools/feed/cup_groups.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>

namespace velmora::standings::testing {
namespace {

// The index is the rank, so league(3) holds liverpool, manchester city and tottenham hotspur.
constexpr std::array<const char*, 20> kLeagueStage{"liverpool",
                                                   "manchester city",
                                                   "tottenham hotspur",
                                                   "chelsea",
                                                   "arsenal",
                                                   "manchester united",
                                                   "everton",
                                                   "leicester city",
                                                   "wolverhampton",
                                                   "watford",
                                                   "west ham united",
                                                   "bournemouth",
                                                   "brighton and hove",
                                                   "crystal palace",
                                                   "newcastle",
                                                   "burnley",
                                                   "southampton",
                                                   "cardiff city",
                                                   "fulham",
                                                   "huddersfield town"};

} // namespace

// Every club has played 16 matches; fields not set here keep the record's defaults.
feed::FilaPosicion entry(std::string equipo, int goles_favor, int goles_contra, int puntos) {
    feed::FilaPosicion f;
    f.equipos = std::move(equipo);
    f.partidos_jugados = 16;
    f.goles_favor = goles_favor;
    f.goles_contra = goles_contra;
    f.puntos = puntos;
    return f;
}

feed::GroupTable league(int rows) {
    feed::GroupTable group;
    // Goals for and points drop by 2 per row and goals against rise by 1: the first row has 40, 10
    // and 45 points, the twentieth 2, 29 and 7. No two rows tie. More than 20 rows make at()
    // throw.
    for (int i = 0; i < rows; ++i) {
        group.push_back(entry(kLeagueStage.at(i), 40 - 2 * i, 10 + i, 45 - 2 * i));
    }
    return group;
}

std::pmr::vector<feed::GroupTable> eightGroups() {
    std::pmr::vector<feed::GroupTable> groups;
    // The groups the feed tool plays, with the names lowered as the decoder lowers them.
    for (const auto& clubs : feedgen::kCupGroups) {
        feed::GroupTable group;
        // Points run 13, 10, 7, 4 and goals for 12, 10, 8, 6, so the order within a group is clear
        // without a tie-break.
        for (int i = 0; i < 4; ++i) {
            group.push_back(entry(text::toLowerAscii(clubs[i]), 12 - 2 * i, 4 + i, 13 - 3 * i));
        }
        groups.push_back(group);
    }
    return groups;
}

std::pmr::vector<feed::Goleador> scorers(int count) {
    static constexpr std::array<std::pair<const char*, const char*>, 5> kPlayers{{
        {"Aubameyang", "arsenal"},
        {"Kane", "tottenham hotspur"},
        {"Salah", "liverpool"},
        {"Hazard", "chelsea"},
        {"Agüero", "manchester city"},
    }};
    std::pmr::vector<feed::Goleador> list;
    // Players repeat after five, but goals fall by one each time, so the sixth entry is Aubameyang
    // again with 7. Up to a count of 12 each scorer has at least one goal.
    for (int i = 0; i < count; ++i) {
        const auto& [jugador, equipo] = kPlayers.at(i % kPlayers.size());
        list.push_back({jugador, equipo, 12 - i, 3, "1200", 30, 15});
    }
    return list;
}

feed::Partido partido(std::string local, std::string away, std::string fase, std::string fecha,
                      std::optional<int> homeGoals, std::optional<int> awayGoals) {
    feed::Partido p;
    // The home score decides estado by being present, not by its value, so a 0 still gives
    // "Final". The detail date is the plain date with a space in front, which tests may overwrite.
    p.write({.eq_local = local,
             .eq_visitante = away,
             .fecha = fecha,
             .estado = homeGoals ? "Final" : "Pendiente",
             .fase = fase,
             .fecha_detalles = " " + fecha});
    p.hora = "20:45:00";
    p.resul_local = homeGoals;
    p.resul_visit = awayGoals;
    return p;
}

StandingsApp::StandingsApp(std::string lang, std::function<void(app::AppSettings&)> settings,
                           Shell shell, screens::DetailOpeners* openers)
    : harness_([&] {
          velmora::testing::HarnessOptions options;
          options.lang = std::move(lang);
          options.settings = std::move(settings);
          options.standIns = shell == Shell::Recorded ? shell_.all() : shell_.chainOnly();
          options.standIns.openers = openers;
          return options;
      }()) {
    harness_.start();
    harness_.advance(6000);
}

void StandingsApp::showPicker() {
    auto& scenes = harness_.platform().scenes();
    // Removing the scene first forces a new one; going to a scene that still exists could show
    // rows built from older lists.
    scenes.removeScene("Tabla");
    scenes.gotoScene("Tabla");
    settle();
}

void StandingsApp::settle() {
    // The driver is given a callback that pumps Qt's event queue, so queued Qt events are handled
    // while it waits.
    platform::Driver driver(harness_.platform(), [] { QCoreApplication::processEvents(); });
    driver.settle(5000);
}

void StandingsApp::tapAndSettle(const std::string& text) {
    harness_.tapText(text);
    settle();
}

void StandingsApp::drag(QPointF from, QPointF to) {
    platform::Driver driver(harness_.platform(), [] { QCoreApplication::processEvents(); });
    driver.drag(from, to);
    settle();
}

void StandingsApp::scrollBy(QPointF at, double by) {
    auto& input = harness_.platform().input();
    // Up means a smaller y: from y 700, scrolling by 300 ends at y 400.
    const QPointF to = at - QPointF(0, by);
    input.touch(platform::TouchPhase::Began, at);
    constexpr int kSteps = 30;
    // One move per frame, starting at 1 because the touch already began at `at`; a scroll by 300
    // advances 10 units a step and the last step lands exactly on `to`. Without the cast, integer
    // division would give 0 until the last step.
    for (int i = 1; i <= kSteps; ++i) {
        harness_.advance(platform::Runtime::kFrameMs);
        input.touch(platform::TouchPhase::Moved, at + (to - at) * (double(i) / kSteps));
    }
    // Held still before lifting, so the list does not fling on.
    for (int i = 0; i < 12; ++i) {
        harness_.advance(platform::Runtime::kFrameMs);
        input.touch(platform::TouchPhase::Moved, to);
    }
    input.touch(platform::TouchPhase::Ended, to);
    settle();
}

void StandingsApp::back() {
    platform::Driver driver(harness_.platform(), [] { QCoreApplication::processEvents(); });
    driver.tapImage("images/btn_volver_white.png");
    settle();
}

// Looks only at direct children of the root and returns the first match, or null. The stage owns
// the group, so the pointer must not be kept past the screen's removal.
platform::Group* StandingsApp::screen(const std::string& name) {
    for (const auto& child : harness_.platform().display().root().children()) {
        if (child->name() == name && child->kind() == platform::NodeKind::Group) {
            return static_cast<platform::Group*>(child.get());
        }
    }
    return nullptr;
}

// Keep the returned reference and read the log through it; a second call would empty what has been
// recorded since.
velmora::testing::RecordingShell& StandingsApp::recordShell() {
    shell_.calls.clear();
    return shell_;
}

// The texts, rects and listening queries all go through here, so they agree on what counts as
// drawn within the canvas's visible area.
void StandingsApp::forEachDrawn(
    const std::function<void(const platform::DrawnNode&)>& visit) const {
    const platform::Display& display = harness_.platform().display();
    platform::forEachDrawn(display.root(), display.canvas().visibleArea(), visit);
}

std::vector<DrawnText> StandingsApp::texts() const {
    std::vector<DrawnText> out;
    forEachDrawn([&](const platform::DrawnNode& drawn) {
        if (drawn.node.kind() == platform::NodeKind::Text) {
            const auto& node = static_cast<const platform::TextNode&>(drawn.node);
            out.push_back({node.text(), drawn.bounds, node.style().color, node.style()});
        }
    });
    return out;
}

// Runs through the whole list without stopping, so of several equal texts the one visited last is
// returned.
std::optional<DrawnText> StandingsApp::text(const std::string& wanted) const {
    std::optional<DrawnText> found;
    for (auto& t : texts()) {
        if (t.text == wanted) {
            found = t;
        }
    }
    return found;
}

std::vector<DrawnText> StandingsApp::textsOnLine(double y) const {
    std::vector<DrawnText> out;
    for (auto& t : texts()) {
        // Centres are compared, so texts of different sizes on one row still belong together; for
        // y 200 a centre from 199 to 201 counts.
        if (std::abs(t.bounds.center().y() - y) <= 1) {
            out.push_back(t);
        }
    }
    // The walk follows the display tree, not the reading order, so columns have to be sorted by
    // their left edge.
    std::sort(out.begin(), out.end(), [](const DrawnText& a, const DrawnText& b) {
        return a.bounds.left() < b.bounds.left();
    });
    return out;
}

std::vector<DrawnRect> StandingsApp::rects() const {
    std::vector<DrawnRect> out;
    forEachDrawn([&](const platform::DrawnNode& drawn) {
        if (drawn.node.kind() == platform::NodeKind::Rect) {
            out.push_back(
                {static_cast<const platform::RectNode&>(drawn.node).fill(), drawn.bounds});
        }
    });
    return out;
}

// True as soon as one drawn copy of the picture listens. False also covers a picture that is not
// drawn at all.
bool StandingsApp::imageListening(const std::string& file) const {
    bool listening = false;
    forEachDrawn([&](const platform::DrawnNode& drawn) {
        if (drawn.node.kind() == platform::NodeKind::Image &&
            static_cast<const platform::ImageNode&>(drawn.node).file() == file) {
            listening = listening || drawn.listening;
        }
    });
    return listening;
}

namespace {

// Counts the node itself and everything below it, drawn or not, so a bare stage gives 1 and hidden
// leftovers show up in the total.
std::size_t countNodes(const platform::Node& node) {
    std::size_t n = 1;
    if (node.kind() == platform::NodeKind::Group) {
        for (const auto& child : static_cast<const platform::Group&>(node).children()) {
            n += countNodes(*child);
        }
    }
    return n;
}

} // namespace

std::size_t StandingsApp::nodeCount() const {
    return countNodes(harness_.platform().display().root());
}

std::size_t StandingsApp::timerCount() {
    return harness_.platform().runtime().pendingTimers();
}

} // namespace velmora::standings::testing
