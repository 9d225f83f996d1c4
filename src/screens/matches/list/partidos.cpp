// SPDX-License-Identifier: MIT
#include "screens/matches/list/partidos.h"

#include "platform/log/console_log.h"
#include "screens/matches/list/date_window.h"
#include "screens/matches/list/window_matches.h"
#include "shell/accessible_as.h"
#include "text/ascii_case.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace velmora::matches {
namespace {

// In seconds, to match the clock value it is added to when tomorrow's date is worked out.
constexpr std::int64_t kOneDay = 86'400;
// The opening scroll is immediate in effect: one millisecond.
constexpr int kOpeningScrollMs = 1;
// A match outside the date window has no entry.
constexpr std::size_t kNoEntry = std::numeric_limits<std::size_t>::max();

} // namespace

Partidos::Partidos(screens::ScreenContext& context, MatchListState& estado)
    : ListScene(context, app::sceneName(app::SceneId::Matches)), context_(context), state_(estado),
      runtime_(context.platform.runtime()) {}

Partidos::~Partidos() {
    // The labels go with the list; their timers are ended here rather than at their next due
    // time, so the runtime never holds a clock of a list that is gone.
    for (const auto& [entry, built] : builtRows_) {
        // Only rows drawn with a clock have a timer; the others hold an empty optional.
        if (built.timer) {
            runtime_.cancelTimer(*built.timer);
        }
    }
    if (scrollView_main_) {
        // The view's nodes may outlive this scene by a moment; they must not call back into it.
        scrollView_main_->setPositionListener({});
    }
}

void Partidos::create(platform::Group& view) {
    if (context_.store.consultarTablaParametros(1) == 0) {
        // Nothing to draw yet: the end of the download removes and recreates this scene.
        context_.shell.tabs.removeListeners();
        context_.shell.chain.obtenerDatos();
        return;
    }
    graficarDatos(view);
}

void Partidos::show(platform::Group& /*view*/, platform::ScenePhase phase) {
    if (phase != platform::ScenePhase::Did) {
        return;
    }
    context_.shell.publicidad.crearBanner();
    if (context_.store.consultarTablaParametros(1) == 1) {
        context_.shell.tabs.removerListenerTab(app::sceneName(app::SceneId::Matches));
    }
}

void Partidos::hide(platform::Group& /*view*/, platform::ScenePhase phase) {
    if (phase != platform::ScenePhase::Will) {
        return;
    }
    // The list is rebuilt from the feed whenever it shows again. This removes this very scene:
    // nothing of it may be touched after the call.
    platform::SceneManager& scenes = context_.platform.scenes();
    scenes.removeScene(scenes.currentName());
}

void Partidos::destroy(platform::Group& /*view*/) {
    context_.shell.tabs.removeListeners();
}

// The flag is kept as well as applied, because rows not built yet have no button to switch:
// `build` reads it when it makes them. Both pointers are null-checked since the list may not be
// drawn, or may have no load-more button.
void Partidos::listen(bool on) {
    listening_ = on;
    if (scrollView_main_) {
        scrollView_main_->setLocked(!on);
    }
    for (const auto& [entry, built] : builtRows_) {
        built.button->setEnabled(on);
    }
    if (loadMoreButton_) {
        if (on) {
            loadMoreButton_->addListener();
        } else {
            loadMoreButton_->removeListener();
        }
    }
}

void Partidos::graficarDatos(platform::Group& view) {
    platform::Platform& platform = context_.platform;
    platform::Device& device = platform.device();
    const QPointF topLeft = context_.limites.topLeft();
    const QPointF bottomRight = context_.limites.bottomRight();
    canvas_.emplace(ListCanvas{platform, topLeft, bottomRight,
                               [&traductor = context_.traductor](std::string_view text) {
                                   return traductor.traducir(text);
                               },
                               [&following = context_.following](const feed::Partido& p) {
                                   return following.followsEither(p);
                               },
                               state_.names});
    clock_.emplace(platform.runtime(), device, context_.traductor);

    platform::ScrollViewOptions pane;
    pane.left = 0;
    pane.top = kListTop;
    pane.width = platform::Canvas::kWidth;
    pane.height = (bottomRight.y() - topLeft.y()) - kListTop;
    pane.direction = platform::ScrollDirection::Vertical;
    pane.bounce = false;
    const double viewLength = pane.height;
    scrollView_main_ = platform::ScrollView::create(platform.widgets(), &view, std::move(pane));
    scrollView_main_->group().setName("scrollView_main");
    scrollView_main_->content().setAccessible(shell::accessibleAs(
        platform::AccessibleRole::List, context_.traductor.traducir("Partidos")));

    const bool withButton = !state_.carga_partidos;
    rows_.emplace(
        platform.display(), scrollView_main_->content(), viewLength,
        [this](std::size_t entry, platform::Group& slot) { return build(entry, slot); },
        [this](std::size_t entry) { letGo(entry); }, withButton ? 1 : 0);
    if (withButton) {
        addLoadMoreButton(scrollView_main_->content());
    }
    const std::optional<double> scrollTarget = layOutEntries(device);
    scrollView_main_->setContentLength(rows_->layout().length());

    const double opening = scrollTarget ? *scrollTarget - kOpeningOffset : 0;
    rows_->follow(std::clamp(opening, 0.0, scrollView_main_->maxScrollPosition()));
    clocksNow_ = true;
    scrollView_main_->setPositionListener([this](double position) { rows_->follow(position); });
    scrollView_main_->scrollTo(opening, kOpeningScrollMs);
    context_.shell.navbar.addListeners();
}

void Partidos::addLoadMoreButton(platform::Group& content) {
    MatchListState& estado = state_;
    screens::ScreenContext& context = context_;
    const std::string& language = context_.traductor.consultarIdioma();
    loadMoreButton_ = shell::UiButton::create(context_.platform, &content,
                                              {"images/btn_cargar_mas_" + language + ".png",
                                               "images/btn_cargar_mas_over_" + language + ".png",
                                               [&context, &estado](const platform::TouchEvent&) {
                                                   actualizarApp(context, estado);
                                                   return true;
                                               }});
    loadMoreButton_->group().setName("btn_cargar_mas");
    const QRectF size = loadMoreButton_->group().localBounds();
    loadMoreButton_->group().setPosition(platform::Canvas::kWidth / 2, size.height() / 2);
    entries_.push_back({Entry::Kind::LoadMore});
    rows_->layout().append(size.height());
}

// Walks the window's days, their stages and each stage's matches, adding one entry and one height
// for each. Headers are added even for a stage with no filed matches. The result is empty when no
// match falls today or later.
std::optional<double> Partidos::layOutEntries(const platform::Device& device) {
    const auto [cat_fecha, partido] = context_.feed.retornarPartidos();
    const std::int64_t now = device.nowSeconds();
    const DateWindow window = dateWindow(device, now, state_.carga_partidos.has_value());
    today_ = localDate(device, now);
    tomorrow_ = localDate(device, now + kOneDay);
    const WindowMatches inWindow(cat_fecha, partido, window);

    entryOfPosition_.assign(partido.size(), kNoEntry);
    // Entries already there (the button, if any) plus days, stages and matches: 1 + 3 + 5 + 20
    // reserves 29.
    const std::size_t expected = entries_.size() + inWindow.lastDay() - inWindow.firstDay() +
                                 inWindow.stages() + inWindow.size();
    entries_.reserve(expected);
    rows_->layout().reserve(expected);
    std::optional<double> scrollTarget;
    for (std::size_t d = inWindow.firstDay(); d < inWindow.lastDay(); ++d) {
        entries_.push_back({Entry::Kind::Day, d});
        rows_->layout().append(kHeaderHeight);
        // Every match filed under a day has the day's date.
        const bool todayOrLater = std::string_view(cat_fecha[d].fecha) >= today_;
        for (std::size_t stage = 0; stage < cat_fecha[d].fase.size(); ++stage) {
            entries_.push_back({Entry::Kind::Stage, d, stage});
            rows_->layout().append(kHeaderHeight);
            for (std::size_t i : inWindow.of(d, stage)) {
                // Taken before the push, when the size is the index the new entry is about to get.
                entryOfPosition_[i] = entries_.size();
                entries_.push_back({Entry::Kind::Match, d, stage, i});
                rows_->layout().append(kRowHeight);
                // Only the first such match sets the target. If today has no matches, it is the
                // first one of the next day that has some.
                if (!scrollTarget && todayOrLater) {
                    scrollTarget = rows_->layout().top(rows_->layout().size() - 1) +
                                   kRowHeight / 2 + kRowAnchor;
                }
            }
        }
    }
    return scrollTarget;
}

std::string Partidos::dayCaption(const feed::DiaPartidos& day) const {
    const std::string_view fecha = day.fecha;
    return fecha == today_      ? canvas_->traducir("HOY")
           : fecha == tomorrow_ ? canvas_->traducir("MAÑANA")
                                : text::toUpperAscii(day.fecha_formato);
}

bool Partidos::build(std::size_t entry, platform::Group& slot) {
    const Entry& what = entries_[entry];
    const auto& cat_fecha = context_.feed.retornarPartidos().cat_fecha;
    switch (what.kind) {
    case Entry::Kind::LoadMore:
        return false;
    case Entry::Kind::Day:
        drawDayHeader(*canvas_, slot, 0, dayCaption(cat_fecha[what.day]));
        return true;
    case Entry::Kind::Stage:
        drawStageHeader(*canvas_, slot, 0, std::string(cat_fecha[what.day].fase[what.stage].stage));
        return true;
    case Entry::Kind::Match:
        break;
    }
    const feed::Partido& p = context_.feed.retornarPartidos().partido[what.position];
    const int index = static_cast<int>(what.position) + 1;
    MatchRow row =
        drawMatchRow(*canvas_, slot, 0, p, index,
                     [this](const platform::TouchEvent& event, platform::WidgetButton& button) {
                         abrirPartido(event, button);
                     });
    BuiltRow built{row.button, std::nullopt};
    built.button->setEnabled(listening_);
    if (row.clock) {
        clocks_[index] = row.clock;
        built.timer = restarFechas(p, index, std::move(row.spokenClock));
        if (clocksNow_) {
            clock_->updateTime(p, *row.clock);
        }
    }
    builtRows_[entry] = std::move(built);
    return true;
}

// Undoes `build` for one entry. Headers are not in the map and end at the first check. The timer
// is cancelled before its text node is dropped from `clocks_`.
void Partidos::letGo(std::size_t entry) {
    const auto it = builtRows_.find(entry);
    if (it == builtRows_.end()) {
        return;
    }
    if (it->second.timer) {
        runtime_.cancelTimer(*it->second.timer);
        clocks_.erase(static_cast<int>(entries_[entry].position) + 1);
    }
    builtRows_.erase(it);
}

void Partidos::fixturesChanged(const app::FixtureChanges& changes) {
    if (!scrollView_main_) {
        // Nothing drawn: the list waits for its download and is drawn from the new values.
        return;
    }
    const auto& partido = context_.feed.retornarPartidos().partido;
    for (const app::FixtureChange& change : changes.changed) {
        // The feed's list may differ in length from the one laid out, so the position is checked
        // against both before it is used. Matches outside the date window have no entry and are
        // passed over.
        if (change.position >= std::min(partido.size(), entryOfPosition_.size()) ||
            entryOfPosition_[change.position] == kNoEntry) {
            continue;
        }
        const std::size_t entry = entryOfPosition_[change.position];
        // Read before the resize, so that the later comparison uses the place the row had on
        // screen.
        const double oldTop = rows_->layout().top(entry);
        if (const double delta = rows_->layout().resize(entry, kRowHeight); delta != 0) {
            moveEntriesBelow(entry, delta, oldTop);
        }
        rows_->redraw(entry);
    }
    rows_->refollow(scrollView_main_->scrollPosition());
}

// With the view at 900, a row whose old top was 300 and which grows by 20 shifts the position by
// 20; a row at 1000 leaves it alone.
void Partidos::moveEntriesBelow(std::size_t entry, double delta, double oldTop) {
    rows_->placeBelow(entry);
    scrollView_main_->setContentLength(rows_->layout().length());
    // A row that changed above the view pushes what shows down: the view follows it, so the
    // rows under the finger stay where they are.
    if (oldTop < scrollView_main_->scrollPosition()) {
        scrollView_main_->shiftPosition(delta);
    }
}

platform::TimerId Partidos::restarFechas(const feed::Partido& partido, int index,
                                         SpokenClockListener spoken) {
    return clock_->restarFechas(partido, clocks_.at(index), std::move(spoken));
}

void Partidos::abrirPartido(const platform::TouchEvent& event, platform::WidgetButton& entry) {
    switch (event.phase) {
    case platform::TouchPhase::Moved:
        if (std::abs(event.pos.y() - event.start.y()) > platform::ScrollView::kTouchSlop) {
            scrollView_main_->takeFocus(event);
        }
        return;
    case platform::TouchPhase::Ended:
        break;
    case platform::TouchPhase::Began:
    case platform::TouchPhase::Cancelled:
        return;
    }
    app::openOverlay(context_.platform.scenes(), context_.shell);
    context_.openers.abrirPartido(entry.id());
}

void Partidos::actualizarApp(screens::ScreenContext& context, MatchListState& estado) {
    platform::SceneManager& scenes = context.platform.scenes();
    estado.carga_partidos = 1;
    if (auto* list = app::sceneModule(scenes, app::sceneName(app::SceneId::Matches))) {
        list->removeListeners();
    }
    context.shell.navbar.removeListeners();
    // From here on the list that held the button is gone; only the context is used.
    scenes.removeScene(scenes.currentName());
    scenes.removeScene(app::sceneName(app::SceneId::Matches));
    context.store.updateTablaParametros(0, 1);
    context.shell.chain.resetArrays();
    scenes.gotoScene(app::sceneName(app::SceneId::Matches));
}

} // namespace velmora::matches
