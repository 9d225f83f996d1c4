// SPDX-License-Identifier: MIT
#pragma once

#include "app/fixture_updates.h"
#include "feed/records.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget_button.h"
#include "screens/matches/detail_frame.h"
#include "screens/matches/painter.h"
#include "screens/screen_context.h"
#include "shell/ui_button.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velmora::matches {

class LineupView;

// The match detail (`Detalles`): one display group laid over the match list, built afresh at
// every opening from the match the list names by its index, and destroyed by its back button.
// It holds a header, a strip of two tabs and the two views behind them: the match view (shoot-
// out, possession, the timeline, the information block) and the line-up view. While open it
// hears the quiet refresh, and a change to its match redraws the header's date, score and
// marker and the match view where they stand; the line-ups wait for the next opening.
// One class in three files: `detalles.cpp` opens, refreshes and closes it, `detalles_header.cpp`
// draws its header and `detalles_match_view.cpp` fills its match view.
class Detalles : public app::FixtureListener {
public:
    explicit Detalles(screens::ScreenContext& context);
    Detalles(const Detalles&) = delete;
    Detalles& operator=(const Detalles&) = delete;

    // The match index as decimal text, 1-based in the match list. `onClosed`, when given, is the
    // return of the detail screen it opens over; otherwise the match list gets the touches back.
    void crearDetalles(const std::string& index, std::function<void()> onClosed = {});
    void crearMatch();
    void mostrarMatch();
    void mostrarFormacion();
    void cerrarPlantilla();
    void destroyInterface();

    bool isOpen() const { return frame_.isOpen(); }

    void fixturesChanged(const app::FixtureChanges& changes) override;
    // The line-up view of the open detail, or null.
    LineupView* lineupView() const { return lineupView_.get(); }

private:
    void returnTouches();
    // The detail has gone: its parts go with it and the list listens again.
    void afterClosing();
    // Each returns the bottom edge of what it drew.
    double buildHeader();
    // The live or final marker under the score, in its place among the header's nodes.
    void drawMarker();
    void updateHeader();
    double crearTabs(double top);
    // The match view's blocks, from the top of its content.
    void fillMatchView();
    void buildEventsBand();
    void selectTab(bool match);
    Painter& painter() { return *painter_; }

    screens::ScreenContext& context_;
    DetailFrame frame_;
    std::uint64_t opening_ = 0;
    std::function<void()> onClosed_;
    std::optional<feed::Partido> match_;
    std::size_t position_ = 0;
    bool matchTab_ = true;
    std::string stadium_;
    std::unique_ptr<Painter> painter_;
    double bottomTabs_ = 0;

    std::shared_ptr<shell::UiButton> btnMatch_;
    std::shared_ptr<shell::UiButton> lineupButton_;
    std::shared_ptr<platform::TextNode> dateCaption_;
    std::shared_ptr<platform::TextNode> scoreCaption_;
    std::shared_ptr<platform::Node> marker_;
    std::size_t markerSlot_ = 0;
    std::shared_ptr<platform::ImageNode> iconMatch_;
    std::shared_ptr<platform::ImageNode> iconField_;
    std::shared_ptr<platform::Group> eventsBand_;
    std::shared_ptr<platform::ScrollView> matchView_;
    std::shared_ptr<LineupView> lineupView_;
};

} // namespace velmora::matches
