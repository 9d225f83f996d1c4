#include "screens/matches/list/partidos.h"

#include "platform/log/console_log.h"
#include "screens/matches/list/date_window.h"
#include "screens/matches/list/match_row.h"
#include "text/ascii_case.h"

#include <cmath>
#include <unordered_map>

namespace velmora::matches {
namespace {

constexpr std::int64_t kOneDay = 86'400;
// The opening scroll is immediate in effect: one millisecond.
constexpr int kOpeningScrollMs = 1;

} // namespace

Partidos::Partidos(screens::ScreenContext& context, MatchListState& estado)
    : ListScene(context, kSceneName), context_(context), state_(estado),
      runtime_(context.app.platform().runtime()) {}

Partidos::~Partidos() {
    // The labels go with the list; their timers are ended here rather than at their next due
    // time, so the runtime never holds a clock of a list that is gone.
    for (platform::TimerId id : timers_) {
        runtime_.cancelTimer(id);
    }
}

void Partidos::create(platform::Group& view) {
    app::App& app = context_.app;
    if (app.store().consultarTablaParametros(1) == 0) {
        // Nothing to draw yet: the end of the download removes and recreates this scene.
        app.shell().tabs.removeListeners();
        app.shell().chain.obtenerDatos();
        return;
    }
    graficarDatos(view);
}

void Partidos::show(platform::Group& /*view*/, platform::ScenePhase phase) {
    if (phase != platform::ScenePhase::Did) {
        return;
    }
    app::App& app = context_.app;
    app.shell().publicidad.crearBanner();
    if (app.store().consultarTablaParametros(1) == 1) {
        app.shell().tabs.removerListenerTab(kSceneName);
    }
}

void Partidos::hide(platform::Group& /*view*/, platform::ScenePhase phase) {
    if (phase != platform::ScenePhase::Will) {
        return;
    }
    // The list is rebuilt from the feed whenever it shows again. This removes this very scene:
    // nothing of it may be touched after the call.
    platform::SceneManager& scenes = context_.app.platform().scenes();
    scenes.removeScene(scenes.currentName());
}

void Partidos::destroy(platform::Group& /*view*/) {
    context_.app.shell().tabs.removeListeners();
}

void Partidos::listen(bool on) {
    if (scrollView_main_) {
        scrollView_main_->setLocked(!on);
    }
    for (const auto& entry : rows_) {
        entry->setEnabled(on);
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
    app::App& app = context_.app;
    platform::Platform& platform = app.platform();
    const platform::Device& device = platform.device();
    const QPointF topLeft = app.limites().topLeft();
    const QPointF bottomRight = app.limites().bottomRight();
    const ListCanvas canvas{platform, topLeft, bottomRight, [this, &app](std::string_view text) {
                                return app.traductor().traducir(text);
                            }};
    clock_.emplace(platform.runtime(), device, app.traductor());

    const auto [cat_fecha, partido] = context_.feed.retornarPartidos();
    const std::int64_t now = device.nowSeconds();
    const bool wide = state_.carga_partidos.has_value();
    const DateWindow window = dateWindow(device, now, wide);
    const std::string today = localDate(device, now);
    const std::string tomorrow = localDate(device, now + kOneDay);

    platform::ScrollViewOptions pane;
    pane.left = 0;
    pane.top = kListTop;
    pane.width = platform::Canvas::kWidth;
    pane.height = (bottomRight.y() - topLeft.y()) - kListTop;
    pane.direction = platform::ScrollDirection::Vertical;
    pane.bounce = false;
    scrollView_main_ = platform::ScrollView::create(platform.widgets(), &view, std::move(pane));
    scrollView_main_->group().setName("scrollView_main");
    platform::Group& content = scrollView_main_->content();

    double y = 0;
    if (!wide) {
        MatchListState& estado = state_;
        screens::ScreenContext& context = context_;
        loadMoreButton_ = shell::UiButton::create(
            platform, &content,
            {"images/btn_cargar_mas_" + app.traductor().consultarIdioma() + ".png",
             "images/btn_cargar_mas_over_" + app.traductor().consultarIdioma() + ".png",
             [&context, &estado](const platform::TouchEvent&) {
                 actualizarApp(context, estado);
                 return true;
             }});
        loadMoreButton_->group().setName("btn_cargar_mas");
        const QRectF size = loadMoreButton_->group().localBounds();
        loadMoreButton_->group().setPosition(platform::Canvas::kWidth / 2, size.height() / 2);
        y += size.height();
    }

    // The matches of each day in list order, found once instead of once per stage.
    std::unordered_map<std::string, std::vector<std::size_t>> byDay;
    for (std::size_t i = 0; i < partido.size(); ++i) {
        if (window.contains(std::string(partido[i].fecha))) {
            byDay[std::string(partido[i].fecha)].push_back(i);
        }
    }

    const auto onTouch = [this](const platform::TouchEvent& event, platform::WidgetButton& entry) {
        abrirPartido(event, entry);
    };
    std::optional<double> scrollTarget;
    for (const feed::DiaPartidos& day : cat_fecha) {
        if (!window.contains(std::string(day.fecha))) {
            continue;
        }
        const std::string header = std::string_view(day.fecha) == today ? canvas.traducir("HOY")
                                   : std::string_view(day.fecha) == tomorrow
                                       ? canvas.traducir("MAÑANA")
                                       : text::toUpperAscii(day.fecha_formato);
        y += drawDayHeader(canvas, content, y, header);
        const auto& dayMatches = byDay[std::string(day.fecha)];
        for (const feed::FaseDia& fase : day.fase) {
            y += drawStageHeader(canvas, content, y, std::string(fase.stage));
            for (std::size_t i : dayMatches) {
                const feed::Partido& p = partido[i];
                if (p.fase != fase.stage) {
                    continue;
                }
                const int index = static_cast<int>(i) + 1;
                MatchRow entry = drawMatchRow(canvas, content, y, p, index, onTouch);
                rows_.push_back(entry.button);
                if (entry.clock) {
                    clocks_[index] = entry.clock;
                    restarFechas(p, index);
                }
                if (!scrollTarget && std::string_view(p.fecha) >= today) {
                    scrollTarget = y + kRowHeight / 2 + kRowAnchor;
                }
                y += kRowHeight;
            }
        }
    }

    scrollView_main_->scrollTo(scrollTarget ? *scrollTarget - kOpeningOffset : 0, kOpeningScrollMs);
    app.shell().navbar.addListeners();
}

void Partidos::restarFechas(const feed::Partido& partido, int index) {
    timers_.push_back(clock_->restarFechas(partido, clocks_.at(index)));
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
    app::App& app = context_.app;
    app::openOverlay(app.platform().scenes(), app.shell());
    context_.openers.abrirPartido(entry.id());
}

void Partidos::actualizarApp(screens::ScreenContext& context, MatchListState& estado) {
    app::App& app = context.app;
    platform::SceneManager& scenes = app.platform().scenes();
    estado.carga_partidos = 1;
    if (auto* list = app::sceneModule(scenes, kSceneName)) {
        list->removeListeners();
    }
    app.shell().navbar.removeListeners();
    // From here on the list that held the button is gone; only the context is used.
    scenes.removeScene(scenes.currentName());
    scenes.removeScene(kSceneName);
    app.store().updateTablaParametros(0, 1);
    app.shell().chain.resetArrays();
    scenes.gotoScene(kSceneName);
}

} // namespace velmora::matches
