// SPDX-License-Identifier: MIT
#pragma once

#include "app/fixture_updates.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget_button.h"
#include "screens/follow_star.h"
#include "screens/matches/detail_frame.h"
#include "screens/matches/list/match_clock.h"
#include "screens/near_view_rows.h"
#include "screens/screen_context.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::matches {

// The team detail (`DetalleEquipo`): one club's fixtures of one competition, handed over by the
// standings screen that was tapped, under a header with the club's picture and name and the
// star that follows the club. It opens on the club's next match, each row opens that match's
// detail over it, and the back button slides the screen away and runs the caller's return.
// Only the rows near the view are built, as the list scrolls, from the screen's own copy of the
// fixtures; a quiet refresh rewrites that copy and redraws the built rows it changed in place.
class DetalleEquipo : public app::FixtureListener {
public:
    explicit DetalleEquipo(screens::ScreenContext& context);
    DetalleEquipo(const DetalleEquipo&) = delete;
    DetalleEquipo& operator=(const DetalleEquipo&) = delete;

    // `club` as its standings row holds it (lower case); `matches` in match-list order;
    // `onClosed` runs once the screen has gone: the caller's `addListenersTabla(1)`.
    void crearDetalles(const std::string& club, const std::vector<screens::PartidoEquipo>& matches,
                       std::function<void()> onClosed);
    // The back button's release: slides the screen out.
    void cerrarPlantilla();
    // The end of the slide: removes the screen, then runs the caller's return.
    void destroyInterface();

    void fixturesChanged(const app::FixtureChanges& changes) override;

    // The list of matches as drawn, for the screens' own checks; none while the screen is closed.
    platform::ScrollView* scrollView() const { return view_.get(); }

private:
    void drawHeader(platform::Group& screen, const std::string& club,
                    const std::vector<screens::PartidoEquipo>& matches);
    void drawRows(platform::Group& screen);
    // Match `entry`'s round band and row, with the band's top at the slot's origin.
    void drawRow(std::size_t entry, platform::Group& slot);
    // A row's release: the match detail opens over this screen, which stays deaf meanwhile.
    void openMatch(std::size_t matchIndex);
    void setListening(bool listening);
    // The rows go before the view does, which must not call back into them.
    void dropRows();

    screens::ScreenContext& context_;
    DetailFrame frame_;
    screens::FollowStar star_;
    MatchClock clock_;
    std::vector<screens::PartidoEquipo> matches_;
    std::shared_ptr<platform::ScrollView> view_;
    std::optional<screens::NearViewRows> rows_;
    // The built rows' buttons, by match.
    std::map<std::size_t, std::shared_ptr<platform::WidgetButton>> buttons_;
    bool listening_ = true;
};

} // namespace velmora::matches
