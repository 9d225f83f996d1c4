#pragma once

#include "app/fixture_updates.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget_button.h"
#include "screens/list_scene.h"
#include "screens/matches/list/match_clock.h"
#include "screens/matches/list/match_list_state.h"
#include "screens/matches/list/match_row.h"
#include "screens/screen_context.h"
#include "shell/ui_button.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::matches {

// The scene "Partidos": the fixtures of both competitions day by day and stage by stage, one row
// per match, with running clocks for matches in play. It holds no football data of its own and
// is built afresh from the feed's lists every time it is created. A quiet refresh redraws the
// rows of the fixtures it changed where they stand.
class Partidos : public screens::ListScene, public app::FixtureListener {
public:
    static constexpr const char* kSceneName = "Partidos";
    // Where the list starts below the top of the canvas, under the top bar and the tab bar.
    static constexpr double kListTop = 200;
    // How far below the list's top edge the opening scroll puts the first match of today on.
    static constexpr double kOpeningOffset = 182;

    Partidos(screens::ScreenContext& context, MatchListState& estado);
    ~Partidos() override;

    void create(platform::Group& view) override;
    void show(platform::Group& view, platform::ScenePhase phase) override;
    void hide(platform::Group& view, platform::ScenePhase phase) override;
    void destroy(platform::Group& view) override;

    void graficarDatos(platform::Group& view);

    // Each changed fixture's row is drawn again in its place; the rows keep their height, so
    // nothing else moves.
    void fixturesChanged(const app::FixtureChanges& changes) override;

    // The list as drawn, for the screens' own checks.
    platform::ScrollView* scrollView() const { return scrollView_main_.get(); }

private:
    // Off while another screen covers the list: the scroll view locked, rows and button deaf.
    void listen(bool on) override;
    ListCanvas canvas();
    void restarFechas(const feed::Partido& partido, int index);
    void redrawRow(std::size_t position);
    void abrirPartido(const platform::TouchEvent& event, platform::WidgetButton& entry);
    static void actualizarApp(screens::ScreenContext& context, MatchListState& estado);

    screens::ScreenContext& context_;
    MatchListState& state_;
    // Outlives every scene; the clocks' timers are cancelled through it when the list goes.
    platform::Runtime& runtime_;
    std::optional<MatchClock> clock_;

    std::shared_ptr<platform::ScrollView> scrollView_main_;
    std::shared_ptr<shell::UiButton> loadMoreButton_;
    std::vector<std::shared_ptr<platform::WidgetButton>> rows_;
    // Where each drawn match's row is in `rows_`, by match index.
    std::map<int, std::size_t> rowOf_;
    std::map<int, std::shared_ptr<platform::TextNode>> clocks_;
    std::map<int, platform::TimerId> timers_;
    bool listening_ = true;
};

} // namespace velmora::matches
