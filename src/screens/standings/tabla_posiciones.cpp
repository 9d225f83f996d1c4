/*
 * Runs one standings screen from opening to teardown. crearTabla builds the bar, the tabs and the
 * contents of each tab at once, so changing tabs only shows one group and hides the others.
 * Releasing a row locks the tabs, the back button and that row's list before a detail opens; the
 * detail's closing callback unlocks them and selects the tab again. Closing first slides the frame
 * out, and afterClosing then drops the parts so that the next opening starts empty.
 */
#include "screens/standings/tabla_posiciones.h"

#include "text/display_names.h"
#include "platform/log/console_log.h"
#include "screens/standings/competiciones.h"
#include "screens/standings/filtro_equipo.h"

#include <cmath>

namespace velmora::standings {
namespace {

constexpr double kAltoBarraSuperior = 125;
constexpr double kAltoTira = 84;
// The tab buttons are one unit taller than their strip; the tabs' contents begin below them.
constexpr double kTabHeight = 85;
constexpr int kEntranceMs = 700;

} // namespace

// frame_ takes its name from variante_.modulo, not from the moved-from parameter, so variante_
// must stay declared before frame_ in the class.
TablaPosiciones::TablaPosiciones(screens::ScreenContext& ctx, VarianteTabla variante)
    : ctx_(ctx), variante_(std::move(variante)), frame_(ctx.app.platform(), ctx.app.limites(),
                                                        {.name = variante_.modulo,
                                                         .backdropCatchesTouches = true,
                                                         .slideInMs = kEntranceMs,
                                                         .fadeOut = true}) {}

// Needs painter_, which exists only from crearTabla until afterClosing.
double TablaPosiciones::barraAbajo() const {
    return painter_->topLeft.y() + kAltoBarraSuperior;
}

// The order matters: the painter comes first because the building steps dereference it, the frame
// must be open before mostrarTabla will act, and the tabs and contents must exist before one is
// selected.
void TablaPosiciones::crearTabla(const std::string& nombre,
                                 const std::optional<std::string>& imagen) {
    if (abierta()) {
        platform::logLine(variante_.modulo + " is already open");
        return;
    }
    app::App& app = ctx_.app;
    painter_.emplace(Painter::de(app));
    app.shell().publicidad.crearBanner();
    frame_.open([this] { cerrarPlantilla(); }, [this] { afterClosing(); });
    crearMarco(nombre);
    crearPestanas();
    crearContenidos(imagen);
    removeListeners();
    mostrarTabla(1);
    frame_.slideIn();
}

void TablaPosiciones::crearMarco(const std::string& nombre) {
    const Painter& d = *painter_;
    if (auto bar = d.imagen(&frame_.group(), "images/navbar.png", platform::Canvas::kWidth / 2,
                              d.topLeft.y() + kAltoBarraSuperior / 2)) {
        bar->setSize(platform::Canvas::kWidth, kAltoBarraSuperior);
    }
    // Level with the bar's bottom edge, flush with the visible left.
    platform::Group& back = frame_.addBackButton("volver", {}).group();
    // The button is placed by its centre, so its size is read first. With the bar's bottom at 125
    // and a button 60 high, the centre is at 95; the title then takes its height from the button
    // and must be drawn after this move.
    const QRectF bounds = back.localBounds();
    back.setPosition(d.topLeft.x() + bounds.width() / 2, barraAbajo() - bounds.height() / 2);
    d.caption(&frame_.group(), d.traducir(text::replaceCharsB(nombre)), platform::Canvas::kWidth / 2,
            back.y(), {kFuente, 22, 0, platform::TextAlign::Left, color(style::kWhite)});
}

void TablaPosiciones::crearPestanas() {
    const Painter& d = *painter_;
    platform::ScrollViewOptions options;
    options.left = d.topLeft.x();
    options.top = barraAbajo();
    options.width = d.anchoVisible();
    options.height = kAltoTira;
    options.direction = platform::ScrollDirection::Horizontal;
    options.bounce = false;
    options.background = color(style::kBarSlate);
    tira_ = platform::ScrollView::create(d.platform.widgets(), &frame_.group(), options);

    // The tabs share the visible width equally: 600 units and three tabs give a width of 200 and
    // centres at 100, 300 and 500.
    const double width = d.anchoVisible() / variante_.pestanas.size();
    for (std::size_t i = 0; i < variante_.pestanas.size(); ++i) {
        platform::WidgetButtonOptions tab;
        tab.id = std::to_string(i + 1);
        tab.defaultFile = "images/tab.png";
        tab.overFile = "images/tab_over.png";
        tab.x = (i + 0.5) * width;
        tab.y = kTabHeight / 2;
        tab.width = width;
        tab.height = kTabHeight;
        // A drag that starts on a tab has to reach the strip, or the button would keep the touch.
        tab.onTouch = [this](const platform::TouchEvent& event, platform::WidgetButton&) {
            cambiarTab(event);
        };
        tab.onRelease = [this](const platform::TouchEvent&, platform::WidgetButton& button) {
            mostrarTabla(std::stoi(button.id()));
        };
        tabs_.push_back(
            platform::WidgetButton::create(d.platform.widgets(), &tira_->content(), tab));
    }
    barra_indicadora_ =
        d.imagen(&tira_->content(), "images/tab_barra_over.png", width / 2, kTabHeight / 2);
    if (barra_indicadora_) {
        // Only the width is fitted to the tab; the picture keeps its own height.
        barra_indicadora_->setSize(width, barra_indicadora_->height());
    }
    for (std::size_t i = 0; i < variante_.pestanas.size(); ++i) {
        etiquetas_.push_back(
            d.caption(&tira_->content(), d.traducir(variante_.pestanas[i].clave), (i + 0.5) * width,
                    kTabHeight / 2,
                    {kFuente, 21, 163, platform::TextAlign::Center, color(style::kLightGrey)}));
    }
}

// Groups are keyed from 1, like the tab ids. The returned reference stays good because tablaGroup_
// shares ownership until afterClosing clears it.
platform::Group& TablaPosiciones::crearGrupo(int n) {
    auto group = painter_->platform.display().newGroup(&frame_.group());
    group->setName(variante_.modulo + " tab " + std::to_string(n));
    tablaGroup_[n] = group;
    return *group;
}

void TablaPosiciones::crearContenidos(const std::optional<std::string>& imagen) {
    const Painter& d = *painter_;
    const double arriba = barraAbajo() + kTabHeight;
    for (std::size_t i = 0; i < variante_.pestanas.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        platform::Group& tab = crearGrupo(n);
        switch (variante_.pestanas[i].contenido) {
        case ContenidoPestana::Posiciones:
            general_ =
                crearTablaGeneral(d, tab, variante_, variante_.posiciones(ctx_.feed), arriba,
                                  [this](const std::string& club) { abrirDetalleEquipo(club); });
            break;
        case ContenidoPestana::Llaves:
            // Without a picture the tab keeps an empty group, so it can still be selected.
            if (imagen) {
                llaves_ = copaFinales(d, tab, *imagen, arriba);
            }
            break;
        case ContenidoPestana::Goleadores:
            scorers_ =
                tablaGoleadores(d, tab, variante_.goleadores(ctx_.feed), arriba,
                                [this](const std::string& posicion) { abrirGoleador(posicion); });
            break;
        }
    }
}

// Relies on tabs_, etiquetas_ and tablaGroup_ matching: index i goes with group i + 1, and at()
// throws if that group was not built. The current tab's button is disabled and the others are
// enabled, which also undoes removeListeners.
void TablaPosiciones::mostrarTabla(int n) {
    if (!abierta()) {
        return;
    }
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        const bool actual = static_cast<int>(i) + 1 == n;
        tabs_[i]->setEnabled(!actual);
        etiquetas_[i]->setColor(color(actual ? style::kTabGreen : style::kLightGrey));
        if (actual && barra_indicadora_) {
            barra_indicadora_->setX(tabs_[i]->group().x());
        }
        tablaGroup_.at(static_cast<int>(i) + 1)->setAlpha(actual ? 1 : 0);
    }
}

// Does not change the tab: it hands a sideways drag to the strip. With a slop of 10, a touch that
// began at 100 is passed on at 111 or 89, but not at 110.
void TablaPosiciones::cambiarTab(const platform::TouchEvent& event) {
    if (event.phase == platform::TouchPhase::Moved &&
        std::abs(event.pos.x() - event.start.x()) > platform::ScrollView::kTouchSlop) {
        tira_->takeFocus(event);
    }
}

void TablaPosiciones::removeListeners() {
    for (auto& tab : tabs_) {
        tab->setEnabled(false);
    }
}

// The list is null and the rows are empty when the variant has no such tab or the screen has
// closed; then only the back button changes.
void TablaPosiciones::listen(FilasTabla& rows, bool activas) {
    frame_.setBackEnabled(activas);
    if (rows.list) {
        rows.list->setLocked(!activas);
    }
    for (auto& entry : rows.rows) {
        entry->setEnabled(activas);
    }
}

void TablaPosiciones::removeListenersTabla() {
    listen(general_, false);
}

void TablaPosiciones::removeListenersGoleadores() {
    listen(scorers_, false);
}

void TablaPosiciones::addListenersTabla(int tab) {
    volverDeDetalle(general_, tab);
}

void TablaPosiciones::addListenersGoleadores(int tab) {
    volverDeDetalle(scorers_, tab);
}

// The screen may have closed before the detail's callback runs, and then there is nothing left to
// unlock. Otherwise listen restores the rows and the back button, and mostrarTabla the tabs.
void TablaPosiciones::volverDeDetalle(FilasTabla& rows, int tab) {
    if (!abierta()) {
        return;
    }
    listen(rows, true);
    mostrarTabla(tab);
}

void TablaPosiciones::abrirDetalleEquipo(const std::string& club) {
    removeListeners();
    removeListenersTabla();
    auto matches =
        partidosDelEquipo(club, ctx_.feed.retornarPartidos().partido, variante_.etiquetaFiltro);
    // Worked out now and captured by value, because the callback runs after this method has
    // returned.
    const int tab = variante_.tabDe(ContenidoPestana::Posiciones);
    ctx_.openers.abrirDetalleEquipo(club, matches, [this, tab] { addListenersTabla(tab); });
}

void TablaPosiciones::abrirGoleador(const std::string& posicion) {
    removeListeners();
    removeListenersGoleadores();
    ctx_.app.shell().publicidad.cancelarAds();
    const int tab = variante_.tabDe(ContenidoPestana::Goleadores);
    ctx_.openers.abrirGoleador(std::stoi(posicion), variante_.goleadores(ctx_.feed),
                               [this, tab] { addListenersGoleadores(tab); });
}

// Only starts the exit; the parts must last until the frame calls afterClosing.
void TablaPosiciones::cerrarPlantilla() {
    frame_.slideOut();
}

// The containers are filled with push_back, so they must be emptied before another opening. If
// tabs_ kept three old tabs, the next opening would hold six, and mostrarTabla would fail looking
// for group 4.
void TablaPosiciones::afterClosing() {
    tablaGroup_.clear();
    tira_.reset();
    tabs_.clear();
    etiquetas_.clear();
    barra_indicadora_.reset();
    general_ = {};
    scorers_ = {};
    llaves_.reset();
    painter_.reset();

    app::App& app = ctx_.app;
    app::closeOverlay(app.platform().scenes(), app.shell(), std::string(kEscenaTabla));
}

} // namespace velmora::standings
