// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"
#include "platform/display/drawn.h"
#include "support/app_harness.h"
#include "support/recording_shell.h"

#include <QPointF>
#include <QRectF>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::standings::testing {

feed::FilaPosicion entry(std::string equipo, int goles_favor, int goles_contra, int puntos);
// `rows` clubs of the league in standings order, each with real pictures.
feed::GroupTable league(int rows);
// The feed tool's eight groups of four, in feed order, each ranked in the tool's order.
std::pmr::vector<feed::GroupTable> eightGroups();
std::pmr::vector<feed::Goleador> scorers(int count);
feed::Partido partido(std::string local, std::string away, std::string fase, std::string fecha,
                      std::optional<int> homeGoals = {}, std::optional<int> awayGoals = {});

// A text as it is drawn now.
struct DrawnText {
    std::string text;
    QRectF bounds;
    platform::Color color;
    platform::TextStyle style;
};
struct DrawnRect {
    platform::Color fill;
    QRectF bounds;
};

// The shell's modules the standings screens talk to: the app's own, or the recording ones.
enum class Shell { Own, Recorded };

// The whole app with its splash gone, on the standings picker, with the feed's lists filled
// by the test. No download runs. `openers`, when given, stand in for the team detail and the
// scorer card.
class StandingsApp {
public:
    explicit StandingsApp(std::string lang = "en",
                          std::function<void(app::AppSettings&)> settings = {},
                          Shell shell = Shell::Own, screens::DetailOpeners* openers = nullptr);

    velmora::testing::AppHarness& harness() { return harness_; }
    feed::FeedLists& feed() { return harness_.velmora().feed(); }

    // Shows the picker (again), built from the lists as they are now.
    void showPicker();
    // Taps a drawn text and lets every transition finish.
    void tapAndSettle(const std::string& text);
    void drag(QPointF from, QPointF to);
    // Drags the list under `at` up by `by` units, slowly enough that it stops where it is let go.
    void scrollBy(QPointF at, double by);
    // Taps the back button of the screen on top and lets it slide away.
    void back();
    // The recording shell (with `Shell::Recorded`), its log emptied.
    velmora::testing::RecordingShell& recordShell();
    void settle();

    // The group of a detail screen on the stage, by the name it goes by.
    platform::Group* screen(const std::string& name);

    std::vector<DrawnText> texts() const;
    std::optional<DrawnText> text(const std::string& text) const;
    // The drawn texts whose vertical centre lies within a unit of `y`, left to right.
    std::vector<DrawnText> textsOnLine(double y) const;
    std::vector<DrawnRect> rects() const;
    bool imageListening(const std::string& file) const;

    // Every node of the display tree, and the timers pending now.
    std::size_t nodeCount() const;
    std::size_t timerCount();

private:
    void forEachDrawn(const std::function<void(const platform::DrawnNode&)>& visit) const;

    velmora::testing::RecordingShell shell_;
    mutable velmora::testing::AppHarness harness_;
};

} // namespace velmora::standings::testing
