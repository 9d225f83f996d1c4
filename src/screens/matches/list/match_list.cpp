/*
 * Builds the scrolling list of matches as a scene and takes it down again when it is hidden.
 * create() either starts a download, when the store has no data yet, or lets graficarDatos() lay
 * everything out from the feed, day by day and stage by stage, along one running height. A drawn
 * row leaves its button in filas_, and a row with a clock also leaves a label and a timer, which
 * the destructor ends. The choice of the wide window has to outlive a build, so it sits in
 * EstadoPartidos, where the next build reads it after actualizarApp() has dropped this one.
 */
#include "screens/matches/list/match_list.h"

#include "text/ascii_case.h"
#include "platform/log/console_log.h"
#include "screens/matches/list/date_window.h"
#include "screens/matches/list/match_row.h"

#include <cmath>
#include <unordered_map>

namespace velmora::matches {
namespace {

constexpr std::int64_t kUnDia = 86'400;
// The opening scroll is immediate in effect: one millisecond.
constexpr int kAperturaMs = 1;

} // namespace

Partidos::Partidos(screens::ScreenContext& context, EstadoPartidos& estado)
    : ListScene(context, kSceneName), context_(context), estado_(estado),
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
    // create() answers a 0 by taking the tabs' listeners off for the download, so only the case
    // with data is handled here.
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

// The scroll view and the button are null when create() stopped at the download, and the button is
// also missing from a wide list, hence the two tests.
void Partidos::listen(bool on) {
    if (scrollView_main_) {
        scrollView_main_->setLocked(!on);
    }
    for (const auto& entry : filas_) {
        entry->setEnabled(on);
    }
    if (btn_cargar_mas_) {
        if (on) {
            btn_cargar_mas_->addListener();
        } else {
            btn_cargar_mas_->removeListener();
        }
    }
}

void Partidos::graficarDatos(platform::Group& view) {
    app::App& app = context_.app;
    platform::Platform& platform = app.platform();
    const platform::Device& device = platform.device();
    const QPointF topLeft = app.limites().topLeft();
    const QPointF bottomRight = app.limites().bottomRight();
    const LienzoLista lienzo{platform, topLeft, bottomRight, [this, &app](std::string_view text) {
                                 return app.traductor().traducir(text);
                             }};
    // Made before the first row is drawn, because restarFechas() uses it as soon as a row comes
    // back with a clock.
    reloj_.emplace(platform.runtime(), device, app.traductor());

    const auto [cat_fecha, partido] = context_.feed.retornarPartidos();
    const std::int64_t now = device.nowSeconds();
    // Only the presence of a value counts, not the number stored.
    const bool ancha = estado_.carga_partidos.has_value();
    const VentanaFechas ventana = ventanaFechas(device, now, ancha);
    const std::string hoy = fechaLocal(device, now);
    const std::string manana = fechaLocal(device, now + kUnDia);

    platform::ScrollViewOptions vista;
    vista.left = 0;
    vista.top = kTopeLista;
    vista.width = platform::Canvas::kWidth;
    vista.height = (bottomRight.y() - topLeft.y()) - kTopeLista;
    vista.direction = platform::ScrollDirection::Vertical;
    vista.bounce = false;
    scrollView_main_ = platform::ScrollView::create(platform.widgets(), &view, std::move(vista));
    scrollView_main_->group().setName("scrollView_main");
    platform::Group& content = scrollView_main_->content();

    double y = 0;
    if (!ancha) {
        // The button's handler holds the state and the context directly and not the list, since
        // actualizarApp() removes the list while the handler is still running.
        EstadoPartidos& estado = estado_;
        screens::ScreenContext& context = context_;
        btn_cargar_mas_ = shell::UiButton::create(
            platform, &content,
            {"images/btn_cargar_mas_" + app.traductor().language() + ".png",
             "images/btn_cargar_mas_over_" + app.traductor().language() + ".png",
             [&context, &estado](const platform::TouchEvent&) {
                 actualizarApp(context, estado);
                 return true;
             }});
        btn_cargar_mas_->group().setName("btn_cargar_mas");
        const QRectF size = btn_cargar_mas_->group().localBounds();
        // Placed by its centre: a button 60 high sits at 30, covers 0 to 60, and the first day
        // header starts at 60.
        btn_cargar_mas_->group().setPosition(platform::Canvas::kWidth / 2, size.height() / 2);
        y += size.height();
    }

    // The matches of each day in list order, found once instead of once per stage.
    std::unordered_map<std::string, std::vector<std::size_t>> porDia;
    // The entries are positions in the whole `partido` array, so they stay usable as match numbers
    // below.
    for (std::size_t i = 0; i < partido.size(); ++i) {
        if (ventana.contiene(partido[i].fecha)) {
            porDia[partido[i].fecha].push_back(i);
        }
    }

    const auto onTouch = [this](const platform::TouchEvent& event, platform::WidgetButton& entry) {
        abrirPartido(event, entry);
    };
    // Stays empty until the first drawn match of today or later; the days before it only add to y.
    std::optional<double> destino;
    for (const feed::DiaPartidos& dia : cat_fecha) {
        if (!ventana.contiene(dia.fecha)) {
            continue;
        }
        const std::string cabecera = dia.fecha == hoy      ? lienzo.traducir("HOY")
                                     : dia.fecha == manana ? lienzo.traducir("MAÑANA")
                                                           : text::toUpperAscii(dia.fecha_formato);
        y += dibujarCabeceraDia(lienzo, content, y, cabecera);
        // A day without matches gets an empty list here, so its headers are drawn with no rows
        // under them.
        const auto& delDia = porDia[dia.fecha];
        for (const feed::FaseDia& fase : dia.fase) {
            y += dibujarCabeceraFase(lienzo, content, y, fase.stage);
            for (std::size_t i : delDia) {
                const feed::Partido& p = partido[i];
                // The stages come from the day's own record, so a match gets a row only under a
                // stage listed there with the same text.
                if (p.fase != fase.stage) {
                    continue;
                }
                // Numbered from 1 over the whole download: the match at position 4 is number 5,
                // however many matches the window leaves out. abrirPartido() passes this number on
                // as the button's id.
                const int indice = static_cast<int>(i) + 1;
                FilaPartido entry = dibujarFila(lienzo, content, y, p, indice, onTouch);
                filas_.push_back(entry.boton);
                if (entry.reloj) {
                    // The label must be stored before the next call, which looks it up by this
                    // index.
                    relojes_[indice] = entry.reloj;
                    restarFechas(p, indice);
                }
                // Both dates are YYYY-MM-DD, so comparing the texts compares the days. The target
                // is taken before y moves on to the next row.
                if (!destino && p.fecha >= hoy) {
                    destino = y + kAltoFila / 2 + kAnclaFila;
                }
                y += kAltoFila;
            }
        }
    }

    // With no match from today on, the list opens at its top.
    scrollView_main_->scrollTo(destino ? *destino - kPosicionApertura : 0, kAperturaMs);
    app.shell().navbar.addListeners();
}

// Keeps the timer's id for the destructor. An index without a stored label makes at() throw.
void Partidos::restarFechas(const feed::Partido& partido, int indice) {
    timers_.push_back(reloj_->restarFechas(partido, relojes_.at(indice)));
}

void Partidos::abrirPartido(const platform::TouchEvent& event, platform::WidgetButton& entry) {
    switch (event.phase) {
    case platform::TouchPhase::Moved:
        // Measured from where the touch began and not from the previous event, so a slow drag also
        // passes the slop in the end; the scroll view then takes the touch over.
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

void Partidos::actualizarApp(screens::ScreenContext& context, EstadoPartidos& estado) {
    app::App& app = context.app;
    platform::SceneManager& scenes = app.platform().scenes();
    // Set before the scene is entered again: graficarDatos() then finds a value, picks the wide
    // window and leaves the load-more button out.
    estado.carga_partidos = 1;
    // The listeners come off while the scene's module can still be found, ahead of the removals
    // below.
    if (auto* list = app::sceneModule(scenes, kSceneName)) {
        list->removeListeners();
    }
    app.shell().navbar.removeListeners();
    // From here on the list that held the button is gone; only the context is used.
    scenes.removeScene(scenes.currentName());
    scenes.removeScene(kSceneName);
    // The parameter table is rewritten before gotoScene(), since create() reads it to choose
    // between downloading and drawing.
    app.store().updateTablaParametros(0, 1);
    app.shell().chain.resetArrays();
    scenes.gotoScene(kSceneName);
}

} // namespace velmora::matches
