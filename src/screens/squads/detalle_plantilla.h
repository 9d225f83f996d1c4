// SPDX-License-Identifier: MIT
#pragma once

#include "app/fixture_updates.h"
#include "feed/records.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget_button.h"
#include "screens/follow_star.h"
#include "screens/matches/detail_frame.h"
#include "screens/screen_context.h"
#include "screens/squads/partido_plantilla.h"
#include "screens/squads/squad_pages.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::squads {

// The squad detail (`DetallePlantilla`), laid over the teams list: the team's name with the star
// that follows the team, one tab per
// competition with its matches (for the national team: its matches and its squad), and a back
// button that slides it away and gives the touches back to the list. While it shows, a quiet
// refresh rewrites the score or time of the matches it changed on the matches pages.
class DetallePlantilla : public app::FixtureListener {
public:
    explicit DetallePlantilla(screens::ScreenContext& context);
    DetallePlantilla(const DetallePlantilla&) = delete;
    DetallePlantilla& operator=(const DetallePlantilla&) = delete;

    // `returnScene` names the scene that listens again when the detail has closed.
    void crearDetalles(const std::string& equipo, SquadMatches matches,
                       const std::string& returnScene);
    // Shows the page of tab `tab` (1-based) and makes that tab current.
    void mostrarTabla(int tab);
    void cerrarPlantilla();
    // The end of the slide-out: the detail goes and the scene under it listens again.
    void destroyInterface();

    bool isOpen() const { return frame_.isOpen(); }
    // The page of tab `tab` (1-based) as drawn, for the screens' own checks; none past the last.
    platform::ScrollView* page(int tab) const {
        return tab >= 1 && tab <= static_cast<int>(pages_.size()) ? pages_[tab - 1].get() : nullptr;
    }

    void fixturesChanged(const app::FixtureChanges& changes) override;

private:
    void addTitleBand(const std::string& equipo);
    void addTabStrip();
    void addPages(const std::string& equipo, SquadMatches matches);
    // The detail has gone: its widgets go with it and the scene under it listens again.
    void afterClosing();
    // A match row's release: the match detail opens over this one, which stays deaf meanwhile.
    void openMatch(std::size_t matchIndex);
    void setListening(bool listening);

    screens::ScreenContext& context_;
    matches::DetailFrame frame_;
    screens::FollowStar star_;
    std::string returnScene_;
    std::optional<feed::PlantillaEquipo> squad_;
    std::vector<std::string> labels_;
    double tabWidth_ = 0;

    std::shared_ptr<platform::ScrollView> strip_;
    std::vector<std::shared_ptr<platform::WidgetButton>> tabs_;
    std::vector<std::shared_ptr<platform::TextNode>> tabTexts_;
    std::shared_ptr<platform::ImageNode> indicator_;
    std::vector<std::shared_ptr<platform::ScrollView>> pages_;
    // The matches pages, each with its games.
    std::vector<std::unique_ptr<MatchPage>> matchPages_;
    int currentTab_ = 1;
};

} // namespace velmora::squads
