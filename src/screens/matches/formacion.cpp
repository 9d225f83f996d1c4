/*
 * Builds the line-up view of a match in a scroll view and shares a picture of it. Both teams are
 * drawn once, on top of each other over the pitch, and switching changes which group is opaque,
 * which tab listens and whether the share button shows. `crearFormacion` fixes the order: the tabs
 * give the height that places the pitch, and the pitch's bottom edge places the crests and the
 * share button. Sharing shows the crests, captures `formacionGroup_` to a file, passes the file to
 * the platform's popup and then puts the view back.
 */
#include "screens/matches/formacion.h"

#include "text/display_names.h"
#include "platform/display/capture.h"
#include "platform/log/console_log.h"
#include "screens/matches/formacion_equipo.h"
#include "screens/matches/lookups/escudo.h"

namespace velmora::matches {
namespace {

constexpr double kCentro = platform::Canvas::kWidth / 2;
constexpr double kSolape = 12;
// Stands in when a tab reports no bounds, as the pitch size below does when its picture gives no
// node, so the rest of the layout still has numbers to work from.
constexpr double kAltoTab = 76;
constexpr double kAnchoCampo = 560;
constexpr double kAltoCampo = 720;
constexpr double kEscalaEscudo = 0.65;
constexpr double kAlfaEscudo = 0.6;
constexpr double kLadoEscudo = 100;

using platform::TextAlign;

} // namespace

// Creation takes two steps because the tab and share callbacks capture `weak_from_this()`, which
// is empty until a shared_ptr owns the object. Built from the constructor, the buttons would never
// reach the view.
std::shared_ptr<Formacion> Formacion::crear(screens::ScreenContext& context,
                                            platform::Group& parent, const feed::Partido& partido,
                                            const Dibujo& dibujo, double bottomTabs) {
    std::shared_ptr<Formacion> formacion(new Formacion(context, partido, dibujo));
    formacion->crearFormacion(parent, bottomTabs);
    return formacion;
}

// The match and the painter are kept as copies but the context as a reference, so the context must
// outlive the view.
Formacion::Formacion(screens::ScreenContext& context, const feed::Partido& partido,
                     const Dibujo& dibujo)
    : context_(context), partido_(partido), dibujo_(dibujo) {}

void Formacion::crearFormacion(platform::Group& parent, double bottomTabs) {
    Dibujo& d = dibujo_;
    platform::ScrollViewOptions options;
    options.top = bottomTabs - kSolape;
    options.height = d.bottomRight().y() - options.top;
    options.bounce = false;
    options.bottomPadding = 40;
    scrollviewFormacion_ =
        platform::ScrollView::create(context_.app.platform().widgets(), &parent, options);
    scrollviewFormacion_->group().setName("scrollview_formacion");
    platform::Group* g = &scrollviewFormacion_->content();

    // Only the home line-up is tested. Without it there are no tabs, pitch or share button, and
    // `formacionGroup_` stays null, which `seleccionar` checks for. A missing away line-up still
    // gets its group, with the notice drawn in it.
    if (!partido_.formacion_local) {
        avisoSinFormacion(d, g, 100);
        return;
    }
    crearTabs(g);

    formacionGroup_ = d.display().newGroup(g);
    formacionGroup_->setName("formacionGroup");
    topCampo_ = altoTab_ / 2 + 65;
    auto campo = d.imagen(formacionGroup_.get(), "images/campo.png", kCentro, topCampo_, kArriba);
    anchoCampo_ = campo ? campo->width() : kAnchoCampo;
    bottomCampo_ = topCampo_ + (campo ? campo->height() : kAltoCampo);
    formacionLocal(partido_.formacion_local, partido_.eq_local);
    formacionVisitante(partido_.formacion_visitante, partido_.eq_visitante);

    crearEscudos();
    crearCompartir(g);
    // Comes last because the selection touches both tabs, names and groups as well as the share
    // button, without checking them for null.
    mostrarFormacionLocal();
}

// The crests go into the captured group so that they appear in the shared picture, and stay hidden
// the rest of the time. `vs_` is made even if neither crest loads, since `mostrarEscudos` uses it
// unchecked.
void Formacion::crearEscudos() {
    Dibujo& d = dibujo_;
    platform::Group* g = formacionGroup_.get();
    const ImageLoadable cargable = [&d](const std::string& file) { return d.cargable(file); };
    auto escudo = [&](const std::string& equipo, Anclaje anclaje) {
        auto node = d.imagen(g, teamPicturePath(equipo, text::ImageNameForm::Form1, cargable), 0, 0,
                             anclaje);
        if (node) {
            node->setScale(kEscalaEscudo, kEscalaEscudo);
            node->setAlpha(kAlfaEscudo);
        }
        return node;
    };
    local_.escudo = escudo(partido_.eq_local, {});
    visitante_.escudo = escudo(partido_.eq_visitante, kIzquierda);
    const double ancho = local_.escudo ? local_.escudo->width() : kLadoEscudo;
    const double alto = local_.escudo ? local_.escudo->height() : kLadoEscudo;
    // Home crest, "VS." and away crest in a row in the pitch's bottom-right corner; the row may
    // run past the screen's edge, which the capture includes.
    const double medio = bottomCampo_ - 5 - alto * kEscalaEscudo / 2;
    // With a crest of 100 by 100, the home crest is placed at the canvas width less 150, and "VS."
    // starts 32.5 + 10 further right, half the drawn crest plus a gap. A missing crest still takes
    // its room.
    double x = platform::Canvas::kWidth - (ancho + 50);
    if (local_.escudo) {
        local_.escudo->setPosition(x, medio);
    }
    x += ancho * kEscalaEscudo / 2 + 10;
    vs_ = d.caption(g, "VS.", x, medio,
                  {"Helvetica-Bold", 20, 0, TextAlign::Left, color(style::kWhite)}, kIzquierda);
    x += vs_->width() + 10;
    if (visitante_.escudo) {
        visitante_.escudo->setPosition(x, medio);
    }
    mostrarEscudos(false);
}

void Formacion::crearTabs(platform::Group* g) {
    Dibujo& d = dibujo_;
    auto tab = [&](Equipo& equipo, const char* normal, const char* pulsado, int lado,
                   void (Formacion::*accion)(), const std::string& nombre) {
        // The view owns the button and the button owns this callback, so a shared pointer here
        // would form a cycle and the view would never be freed.
        std::weak_ptr<Formacion> weak = weak_from_this();
        equipo.tab = shell::UiButton::create(context_.app.platform(), g,
                                           {normal, pulsado, [weak, accion](const auto&) {
                                                if (auto self = weak.lock()) {
                                                    (self.get()->*accion)();
                                                }
                                                return true;
                                            }});
        const QRectF caja = equipo.tab->group().localBounds();
        altoTab_ = caja.isNull() ? kAltoTab : caja.height();
        // `lado` is -1 for the left tab and 1 for the right. A tab 280 wide is centred 140 from
        // the middle, so the two meet there.
        const double x = kCentro + lado * (caja.isNull() ? 280 : caja.width()) / 2;
        equipo.tab->group().setPosition(x, altoTab_ / 2);
        // Created without a parent, because the name can only be put in its layer once the marker
        // exists.
        equipo.nombre = d.caption(nullptr, d.tr(text::replaceCharsA(nombre)), x, altoTab_ / 2,
                                {"Helvetica", 17, 300, TextAlign::Center, color(style::kWhite)});
    };
    tab(local_, "images/tab_formacion.png", "images/tab_formacion_over.png", -1,
        &Formacion::mostrarFormacionLocal, partido_.eq_local);
    tab(visitante_, "images/tab_formacion_visitante.png", "images/tab_formacion_visitante_over.png",
        1, &Formacion::mostrarFormacionVisitante, partido_.eq_visitante);
    // The x of 0 is provisional: `seleccionar` moves the marker onto the chosen tab.
    marcador_ = d.imagen(g, "images/tab_formacion_over.png", 0, altoTab_ / 2);
    // The names lie above the marker, which lies above the tabs.
    g->insert(local_.nombre);
    g->insert(visitante_.nombre);
}

void Formacion::crearCompartir(platform::Group* g) {
    std::weak_ptr<Formacion> weak = weak_from_this();
    const std::string& language = context_.app.traductor().language();
    // The button is a child of the scroll content, not of `formacionGroup_`, which keeps it out of
    // the captured picture.
    btnCompartir_ = shell::UiButton::create(
        context_.app.platform(), g,
        {"images/btn_compartir_formacion_" + language + ".png",
         "images/btn_compartir_formacion_over_" + language + ".png", [weak](const auto&) {
             if (auto self = weak.lock()) {
                 self->compartirFormacion();
             }
             return true;
         }});
    btnCompartir_->group().setName("btn_compartir_formacion");
    const QRectF caja = btnCompartir_->group().localBounds();
    // Half the button's height is added so that its top edge, not its centre, lies 24 under the
    // pitch.
    btnCompartir_->group().setPosition(kCentro, bottomCampo_ + 24 + caja.height() / 2);
}

// Needs `topCampo_` and `anchoCampo_` to be set. The result kept in `dibujable` later decides
// whether the share button shows for this team.
void Formacion::formacionLocal(const std::optional<std::string>& alineacion,
                               const std::string& equipo) {
    local_.grupo = dibujo_.display().newGroup(formacionGroup_.get());
    local_.grupo->setName("formacionLocalGroup");
    local_.dibujable = dibujarFormacion(dibujo_, local_.grupo.get(), alineacion, equipo, true,
                                        {topCampo_, anchoCampo_});
}

void Formacion::formacionVisitante(const std::optional<std::string>& alineacion,
                                   const std::string& equipo) {
    visitante_.grupo = dibujo_.display().newGroup(formacionGroup_.get());
    visitante_.grupo->setName("formacionVisitanteGroup");
    visitante_.dibujable = dibujarFormacion(dibujo_, visitante_.grupo.get(), alineacion, equipo,
                                            false, {topCampo_, anchoCampo_});
}

void Formacion::mostrarFormacionLocal() {
    seleccionar(true);
}

void Formacion::mostrarFormacionVisitante() {
    seleccionar(false);
}

void Formacion::seleccionar(bool local) {
    if (!formacionGroup_) {
        return;
    }
    Equipo& elegido = local ? local_ : visitante_;
    Equipo& otro = local ? visitante_ : local_;
    // The chosen tab stops listening, so tapping it again does nothing, while the other one can be
    // tapped to switch.
    elegido.tab->removeListener();
    otro.tab->addListener();
    elegido.nombre->setColor(color(style::kWhite));
    otro.nombre->setColor(color(style::kLightBlue));
    // Both groups stay in the captured group; the zero alpha is what leaves the other team out of
    // the picture.
    elegido.grupo->setAlpha(1);
    otro.grupo->setAlpha(0);
    if (marcador_) {
        marcador_->setPosition(elegido.tab->group().x(), elegido.tab->group().y());
        marcador_->setRotation(local ? 0 : 180);
    }
    // A team without a usable line-up has nothing to share.
    btnCompartir_->group().setVisible(elegido.dibujable);
}

void Formacion::mostrarEscudos(bool visibles) {
    for (auto* escudo : {local_.escudo.get(), visitante_.escudo.get()}) {
        if (escudo) {
            escudo->setVisible(visibles);
        }
    }
    vs_->setVisible(visibles);
}

// Undoes the first two steps of `compartirFormacion`. Each way out of sharing has to come through
// here, or the button stays deaf and the crests stay on screen.
void Formacion::volverANormal() {
    btnCompartir_->addListener();
    mostrarEscudos(false);
}

void Formacion::compartirFormacion() {
    platform::Platform& platform = context_.app.platform();
    // Silenced before anything else, so a second tap cannot start another share while this one is
    // open.
    btnCompartir_->removeListener();
    // Must come before the capture, which takes the group as it is at that moment.
    mostrarEscudos(true);
    const auto archivo = platform.display().documents() / kArchivoCompartido;
    if (!platform::captureGroupToJpeg(*formacionGroup_, archivo,
                                      platform.display().canvas().scale())) {
        platform::logLine("No se pudo guardar la formación");
        volverANormal();
        return;
    }
    const std::string servicio =
        platform.device().profile() == platform::PlatformProfile::Android ? "share" : "facebook";
    std::weak_ptr<Formacion> weak = weak_from_this();
    const bool mostrada =
        platform.share().canShowPopup(servicio) &&
        platform.share().showPopup(
            {servicio, "", kArchivoCompartido}, [weak](const platform::ShareEvent& event) {
                // The popup may outlast the view; the weak pointer then gives null and nothing is
                // restored.
                auto self = weak.lock();
                if (self && (event.action == "sent" || event.action == "cancelled")) {
                    self->volverANormal();
                }
            });
    // Reached both when the service is unavailable and when the popup fails to open. No event is
    // waited for then, so the view is restored at once.
    if (!mostrada) {
        volverANormal();
        platform.alerts().show(
            {"Cannot send " + servicio + " message.",
             "Please setup your " + servicio + " account or check your network connection.",
             {"OK"}},
            {});
    }
}

} // namespace velmora::matches
