// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"
#include "i18n/frases.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget_button.h"
#include "screens/matches/list/match_clock.h"
#include "screens/near_view_rows.h"
#include "screens/squads/partido_plantilla.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::squads {

// Where the squad detail's pages go and what they are written with: the visible width from
// `left`, from `top` (under the tab strip) to `bottom` (the visible bottom edge).
// `today` (YYYY-MM-DD, local) chooses the match a match page opens on; a match row's release
// calls `openMatch` with the match's 1-based position in the match list.
struct PageFrame {
    platform::WidgetContext widgets;
    i18n::Frases texts;
    double left = 0, width = 0, top = 0, bottom = 0;
    std::string today;
    std::function<void(std::size_t matchIndex)> openMatch;
    // Runs the clocks of the matches in play.
    matches::MatchClock clock;
};

// How a match page heads each of its rows: the date band with the stage's second part, or (the
// national team) a date band and a stage band.
enum class MatchBands { DateAndRound, DateThenStage };

// A team's matches, each row under its bands; it opens on the next match (or the last one
// played), or says that there are none. Nothing is built before its tab first shows; then only
// the rows near the view, as the page scrolls, from the page's own copy of the games, which a
// quiet refresh rewrites.
class MatchPage {
public:
    MatchPage(const PageFrame& frame, platform::Group* parent, std::vector<PartidoPlantilla> games,
              MatchBands bands);
    ~MatchPage();
    MatchPage(const MatchPage&) = delete;
    MatchPage& operator=(const MatchPage&) = delete;

    const std::shared_ptr<platform::ScrollView>& view() const { return view_; }
    const std::vector<PartidoPlantilla>& games() const { return games_; }
    // Game `game` as it stands now: a built row is drawn again at once (a match that kicked off
    // gets its clock), one not built shows it when the page reaches it.
    void update(std::size_t game, PartidoPlantilla fresh);
    // The built rows' buttons and those built later take touches, or none do.
    void setListening(bool listening);
    // The page's tab is current: from now on it builds what lies near its view.
    void show();

private:
    bool buildGame(std::size_t game, platform::Group& slot);
    void matchRow(std::size_t game, platform::Group& slot, double top);
    // Where the page opens: the top of the next match (or the last one played), if any.
    std::optional<double> openingTop() const;

    const PageFrame frame_;
    const MatchBands bands_;
    std::vector<PartidoPlantilla> games_;
    std::shared_ptr<platform::ScrollView> view_;
    std::optional<screens::NearViewRows> rows_;
    // The built rows' buttons, by game.
    std::map<std::size_t, std::shared_ptr<platform::WidgetButton>> buttons_;
    bool listening_ = true;
    bool shown_ = false;
};

// The squad by position with a shirt per player, or the notice that no squad is published
// (no record, or no goalkeepers in it).
std::shared_ptr<platform::ScrollView>
buildSquadPage(const PageFrame& frame, platform::Group* parent, const std::string& equipo,
               const std::optional<feed::PlantillaEquipo>& squad);

} // namespace velmora::squads
