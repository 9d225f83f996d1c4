#include "screens/matches/detalles.h"

#include "platform/log/console_log.h"
#include "screens/matches/detalles_eventos.h"
#include "screens/matches/formacion.h"
#include "screens/matches/lookups/estadio.h"

#include <charconv>

namespace velmora::matches {
namespace {

constexpr int kEntradaMs = 700;
constexpr double kAltoTabs = 80;
// Where a view waits while the other tab is current: beyond the right edge, out of sight and
// out of reach of touches.
constexpr double kFueraDeVista = 2 * platform::Canvas::kWidth;

std::optional<std::size_t> posicion(const std::string& index, std::size_t cuantos) {
    std::size_t value = 0;
    const char* end = index.data() + index.size();
    const auto [ptr, ec] = std::from_chars(index.data(), end, value);
    if (index.empty() || ec != std::errc() || ptr != end || value < 1 || value > cuantos) {
        return std::nullopt;
    }
    return value - 1;
}

} // namespace

Detalles::Detalles(screens::ScreenContext& context)
    : context_(context), frame_(context.app.platform(), context.app.limites(),
                                {.name = "detalles", .slideInMs = kEntradaMs}) {}

void Detalles::crearDetalles(const std::string& index) {
    platform::Platform& platform = context_.app.platform();
    if (abierto()) {
        // Only one detail at a time: a second opening replaces the first without animation.
        frame_.takeOffStage();
        formacion_.reset();
    }
    auto& matches = context_.feed.retornarPartidos().partido;
    const auto elegido = posicion(index, matches.size());
    if (!elegido) {
        platform::logLine("Partido no encontrado: " + index);
        devolverToques();
        return;
    }

    context_.app.shell().publicidad.cargarAds();
    partido_ = matches[*elegido];
    estadio_ = partido_->estadio && !partido_->estadio->empty()
                   ? *partido_->estadio
                   : std::string(getEstadio(partido_->eq_local));
    ++apertura_;

    platform::Display& display = platform.display();
    dibujo_ = std::make_unique<Dibujo>(display, [this](std::string_view caption) {
        return context_.app.traductor().traducir(caption);
    });
    frame_.open([this] { cerrarPlantilla(); }, [this] { afterClosing(); });
    bottomTabs_ = crearTabs(crearCabecera());
    crearMatch();
    formacion_ = Formacion::crear(context_, frame_.group(), *partido_, dibujo(), bottomTabs_);
    crearBandaEventos();
    mostrarMatch();
    frame_.slideIn();
}

double Detalles::crearTabs(double top) {
    platform::Platform& platform = context_.app.platform();
    constexpr double kCentro = platform::Canvas::kWidth / 2;
    auto band =
        dibujo().imagen(&frame_.group(), "images/fondo_tabs_partido.png", kCentro, top, kArriba);
    const double medio = top + (band ? band->height() : kAltoTabs) / 2;
    // The two buttons meet at the centre line, each filling its half.
    auto tab = [&](int lado, void (Detalles::*accion)()) {
        auto button =
            shell::UiButton::create(platform, &frame_.group(),
                                    {"images/btn_tab_tabla.png", "images/btn_tab_tabla.png",
                                     [this, accion](const platform::TouchEvent&) {
                                         (this->*accion)();
                                         return true;
                                     }});
        const double ancho = button->group().localBounds().width();
        button->group().setPosition(kCentro + lado * ancho / 2, medio);
        return button;
    };
    btnMatch_ = tab(-1, &Detalles::mostrarMatch);
    btnFormacion_ = tab(1, &Detalles::mostrarFormacion);

    const double cuarto = dibujo().visibleWidth() / 4;
    iconMatch_ = dibujo().imagen(&frame_.group(), "images/icon_match.png", kCentro - cuarto, medio);
    iconField_ = dibujo().imagen(&frame_.group(), "images/icon_field.png", kCentro + cuarto, medio);
    return top + (band ? band->height() : kAltoTabs);
}

void Detalles::crearBandaEventos() {
    platform::Display& display = context_.app.platform().display();
    bandaEventos_ = display.newGroup(&frame_.group());
    dibujo().banda(bandaEventos_.get(), bottomTabs_, dibujo().tr("Eventos"));
}

void Detalles::mostrarMatch() {
    elegirTab(true);
    context_.app.shell().publicidad.crearBanner();
}

void Detalles::mostrarFormacion() {
    elegirTab(false);
    app::Advertising& publicidad = context_.app.shell().publicidad;
    publicidad.cancelarAds();
    publicidad.cargarAds();
}

void Detalles::elegirTab(bool match) {
    // The current tab does not listen, so tapping it does nothing.
    (match ? btnMatch_ : btnFormacion_)->removeListener();
    (match ? btnFormacion_ : btnMatch_)->addListener();
    for (auto& [icon, suyo] :
         {std::pair{iconMatch_.get(), match}, std::pair{iconField_.get(), !match}}) {
        if (icon) {
            icon->setAlpha(suyo ? 1 : 0.3);
        }
    }
    scrollviewDetalles_->group().setX(match ? 0 : kFueraDeVista);
    formacion_->vista().setX(match ? kFueraDeVista : 0);
    bandaEventos_->setVisible(match && partidoConBandaEventos(partido_->estado));
}

void Detalles::cerrarPlantilla() {
    if (!abierto()) {
        return;
    }
    frame_.setBackEnabled(false);
    // The advertising module may call back much later, once its interstitial has shown; by then
    // this detail must still be the one that asked.
    context_.app.shell().publicidad.crearAdsDetalles([this, apertura = apertura_] {
        if (abierto() && apertura_ == apertura) {
            destroyInterface();
        }
    });
}

void Detalles::destroyInterface() {
    frame_.destroy();
}

void Detalles::afterClosing() {
    btnMatch_.reset();
    btnFormacion_.reset();
    iconMatch_.reset();
    iconField_.reset();
    bandaEventos_.reset();
    scrollviewDetalles_.reset();
    formacion_.reset();
    partido_.reset();
    dibujo_.reset();
    devolverToques();
}

void Detalles::devolverToques() {
    app::App& app = context_.app;
    app::closeOverlay(app.platform().scenes(), app.shell(), kEscenaPartidos);
}

} // namespace velmora::matches
