#pragma once

#include "feed/records.h"
#include "i18n/frases.h"
#include "platform/widgets/scroll_view.h"
#include "screens/squads/partido_plantilla.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::squads {

// Where the squad detail's pages go and what they are written with: the visible width from
// `left`, from `top` (under the tab strip) to `bottom` (the visible bottom edge).
struct PageFrame {
    platform::WidgetContext widgets;
    i18n::Frases texts;
    double left = 0, width = 0, top = 0, bottom = 0;
};

// The centre text of each match row a page drew, in the order of its games: what a quiet
// refresh rewrites.
using MatchCentres = std::vector<std::shared_ptr<platform::TextNode>>;

// A match row's centre: the score of a finished match, else its time, or the notice that the
// time is to be defined; `size` is set to its font size.
std::string matchCentreText(const i18n::Frases& texts, const PartidoPlantilla& game, double& size);

// A club's matches of one competition: a date band (with the stage's second part) over each
// match row.
std::shared_ptr<platform::ScrollView>
buildCompetitionPage(const PageFrame& frame, platform::Group* parent,
                     const std::vector<PartidoPlantilla>& games, MatchCentres* centres = nullptr);

// The national team's matches: a date band and a stage band over each row; the page opens
// scrolled to its end, where the latest matches are.
std::shared_ptr<platform::ScrollView>
buildNationalTeamPage(const PageFrame& frame, platform::Group* parent,
                      const std::vector<PartidoPlantilla>& games, MatchCentres* centres = nullptr);

// The squad by position with a shirt per player, or the notice that no squad is published
// (no record, or no goalkeepers in it).
std::shared_ptr<platform::ScrollView>
buildSquadPage(const PageFrame& frame, platform::Group* parent, const std::string& equipo,
               const std::optional<feed::PlantillaEquipo>& squad);

} // namespace velmora::squads
