// SPDX-License-Identifier: MIT
#pragma once

#include "app/fixture_updates.h"
#include "app/scene_id.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget_button.h"
#include "screens/list_scene.h"
#include "screens/matches/list/match_clock.h"
#include "screens/matches/list/match_list_state.h"
#include "screens/matches/list/match_row.h"
#include "screens/near_view_rows.h"
#include "screens/screen_context.h"
#include "shell/ui_button.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::matches {

// The match list scene (`SceneId::Matches`): the fixtures of both competitions day by day and stage
// by stage, one row per match, with running clocks for matches in play. It holds no football data
// of its own and is built afresh from the feed's lists every time it is created. Every entry's
// place is worked out up front, but only the entries near the view are built, about a screen either
// side; the rest are built as the list scrolls to them and let go once it has scrolled well past.
class Partidos : public screens::ListScene, public app::FixtureListener {
public:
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

    // Redraws the built rows of the changed fixtures where they are; the others are drawn from
    // the new values when the list reaches them.
    void fixturesChanged(const app::FixtureChanges& changes) override;

    // The list as drawn, for the screens' own checks.
    platform::ScrollView* scrollView() const { return scrollView_main_.get(); }

private:
    // One entry of the list, top to bottom: the load-more button, a day header, a stage header
    // or a match row.
    struct Entry {
        enum class Kind { LoadMore, Day, Stage, Match };
        Kind kind;
        // The entry's day in the feed's day list, and but for a day header its stage in that day.
        std::size_t day = 0;
        std::size_t stage = 0;
        // A match row's place in the feed's match list.
        std::size_t position = 0;
    };
    // What a built match row keeps: its button and running clock.
    struct BuiltRow {
        std::shared_ptr<platform::WidgetButton> button;
        std::optional<platform::TimerId> timer;
    };

    // Off while another screen covers the list: the scroll view locked, rows and button deaf.
    void listen(bool on) override;
    platform::TimerId restarFechas(const feed::Partido& partido, int index,
                                   SpokenClockListener spoken);
    void abrirPartido(const platform::TouchEvent& event, platform::WidgetButton& entry);
    static void actualizarApp(screens::ScreenContext& context, MatchListState& estado);

    void addLoadMoreButton(platform::Group& content);
    // Works out every entry and its place; returns the opening scroll's target, if any.
    std::optional<double> layOutEntries(const platform::Device& device);
    // Draws `entry` into its slot. A clock built while scrolling shows its time at once; those
    // of the first build start as "--".
    bool build(std::size_t entry, platform::Group& slot);
    // A day header's caption, as of the build: the day list stands still while the list shows.
    std::string dayCaption(const feed::DiaPartidos& day) const;
    void letGo(std::size_t entry);
    // The entries below `entry` moved by `delta` after it changed height.
    void moveEntriesBelow(std::size_t entry, double delta, double oldTop);

    screens::ScreenContext& context_;
    MatchListState& state_;
    // Outlives every scene; the clocks' timers are cancelled through it when the list goes.
    platform::Runtime& runtime_;
    std::optional<MatchClock> clock_;
    std::optional<ListCanvas> canvas_;

    std::shared_ptr<platform::ScrollView> scrollView_main_;
    std::shared_ptr<shell::UiButton> loadMoreButton_;
    std::vector<Entry> entries_;
    // The local dates of the build's today and tomorrow, whose headers are words.
    std::string today_;
    std::string tomorrow_;
    // The entries near the view, built under the scroll view's content after the button.
    std::optional<screens::NearViewRows> rows_;
    // The entry of each match row by its place in the feed's match list.
    std::vector<std::size_t> entryOfPosition_;
    // The built match rows by entry.
    std::map<std::size_t, BuiltRow> builtRows_;
    std::map<int, std::shared_ptr<platform::TextNode>> clocks_;
    bool clocksNow_ = false;
    bool listening_ = true;
};

} // namespace velmora::matches
