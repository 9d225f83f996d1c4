#pragma once

#include "feed/records.h"
#include "i18n/frases.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget_button.h"
#include "screens/squads/partido_plantilla.h"

#include <cstddef>
#include <functional>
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
};

// A page of match rows and the rows, which live as long as the page.
struct MatchPage {
    std::shared_ptr<platform::ScrollView> view;
    std::vector<std::shared_ptr<platform::WidgetButton>> rows;
};

// The centre text of each match row a page drew, in the order of its games: what a quiet
// refresh rewrites.
using MatchCentres = std::vector<std::shared_ptr<platform::TextNode>>;

// A match row's centre: the score of a finished match, else its time, or the notice that the
// time is to be defined; `size` is set to its font size.
std::string matchCentreText(const i18n::Frases& texts, const PartidoPlantilla& game, double& size);

// A club's matches of one competition: a date band (with the stage's second part) over each
// match row. It opens on the next match (or the last one played).
MatchPage buildCompetitionPage(const PageFrame& frame, platform::Group* parent,
                               const std::vector<PartidoPlantilla>& games,
                               MatchCentres* centres = nullptr);

// The national team's matches: a date band and a stage band over each row. It opens on the next
// match (or the last one played).
MatchPage buildNationalTeamPage(const PageFrame& frame, platform::Group* parent,
                                const std::vector<PartidoPlantilla>& games,
                                MatchCentres* centres = nullptr);

// The squad by position with a shirt per player, or the notice that no squad is published
// (no record, or no goalkeepers in it).
std::shared_ptr<platform::ScrollView>
buildSquadPage(const PageFrame& frame, platform::Group* parent, const std::string& equipo,
               const std::optional<feed::PlantillaEquipo>& squad);

} // namespace velmora::squads
